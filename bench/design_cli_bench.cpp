// glassfin-cli design on a file of 500 cases (edges, heights, bases and cities varied), run
// in process on 1, 2, 4 and 8 threads; the output is built but not written.

#include "case/catalogue_file.h"
#include "cli/design_runner.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace glassfin;

std::string fiveHundredCases() {
    const char* cities[] = {"北京", "上海", "广州", "深圳", "杭州"};
    const char* edges[][2] = {
        {"1.2", "2.4"}, {"1.5", "3"}, {"1.8", "4.5"}, {"2.4", "6"}, {"2", "8"}};
    std::string text;
    for (int i = 0; i < 500; ++i) {
        text += "{\"city\": \"" + std::string(cities[i % 5]) + "\", \"a\": \"" +
                edges[(i / 5) % 5][0] + "\", \"b\": \"" + edges[(i / 5) % 5][1] + "\", \"Z\": \"" +
                std::to_string(10 + (i % 9) * 10) + "\", \"basis\": \"" +
                (i % 2 ? "2021" : "2003") + "\"}\n";
    }
    return text;
}

void designFiveHundredCases(benchmark::State& state) {
    CatalogueRead read = readCatalogueFile(GLASSFIN_CATALOGUE);
    if (!read.catalogue) {
        state.SkipWithError(read.problem.c_str());
        return;
    }
    const std::string cases = fiveHundredCases();
    cli::DesignSettings settings{5, static_cast<std::size_t>(state.range(0)), {}};
    cli::CityTable table(GLASSFIN_CITY_TABLE);
    for (auto _ : state) {
        CaseStream stream = caseStreamOf(cases);
        std::string out;
        std::string err;
        auto report = cli::runDesign(stream, table, *read.catalogue, settings, out, err,
                                     [](std::string& lines, std::string& reasons) {
                                         benchmark::DoNotOptimize(lines.data());
                                         lines.clear();
                                         reasons.clear();
                                     });
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(designFiveHundredCases)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
