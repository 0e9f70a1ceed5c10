// The 2021 calculation of the typical two-pane case: panel, fin sizing and the checks of the
// chosen depth, then the verdict lines, without I/O.

#include "calc/basis2021/calculation.h"
#include "calc/basis2021/result_lines.h"

#include "../tests/calc/run_2021.h"
#include "allocation_count.h"
#include "typical_case.h"

#include <benchmark/benchmark.h>

namespace {

using namespace glassfin;

// The typical case stands in 北京 as the window opens.
const Inputs2021& typicalInputs = testing::beijing;

DesignInput typicalInput() {
    bench::TypicalCase fields;
    DesignInput input;
    readPanelPart(fields, false, input);
    readFinPart(fields, input);
    input.inputs2021 = typicalInputs;
    return input;
}

// Panel, fin sizing and the checks of the chosen depth, as the calculate command runs them.
auto checksOf(const DesignInput& input) {
    auto panel = basis2021::calculatePanel(input);
    const basis2021::Panel& p = std::get<basis2021::Panel>(panel);
    auto sizing = basis2021::finSizing(input, p);
    return basis2021::finChecks(input, p, std::get<basis2021::FinSizing>(sizing), 250);
}

void calculate2021TwoPaneCase(benchmark::State& state) {
    DesignInput input = typicalInput();
    bench::AllocationCounter counted(state);
    for (auto _ : state) {
        auto checks = checksOf(input);
        benchmark::DoNotOptimize(checks);
    }
}
BENCHMARK(calculate2021TwoPaneCase);

void calculate2021WithResultLines(benchmark::State& state) {
    DesignInput input = typicalInput();
    bench::AllocationCounter counted(state);
    for (auto _ : state) {
        auto checks = checksOf(input);
        const basis2021::FinChecks& c = std::get<basis2021::FinChecks>(checks);
        auto lines = basis2021::resultLines(c.panelRecords(), c.finAndSealantRecords());
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(calculate2021WithResultLines);

} // namespace

BENCHMARK_MAIN();
