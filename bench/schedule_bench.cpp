// Schedules in process: a 10,000-row CSV through glassfin-cli's calc to its results CSV, and
// a 50-row schedule's book as a .docx.

#include "case/schedule_csv.h"
#include "case/schedule_results.h"
#include "cli/schedule_calc.h"
#include "report/command/schedule_book.h"
#include "report/docx/book_docx_export.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace glassfin;

// Panel types as a façade has them: a few widths, heights and build-ups, every elevation.
std::string scheduleCsv(int rows) {
    const char* widths[] = {"1.2", "1.5", "1.8", "2.0"};
    const char* heights[] = {"3.0", "3.6", "4.2", "6.0"};
    const char* panes[] = {"10", "12", "15"};
    const char* fins[] = {"12", "15", "19"};
    std::string csv = "label,玻璃短边,玻璃长边,地面标高,t1,finT1\r\n";
    for (int i = 0; i < rows; ++i) {
        csv += "P" + std::to_string(i) + " 标准层," + widths[i % 4] + "," + heights[(i / 4) % 4] +
               "," + std::to_string(5 + i % 120) + "," + panes[i % 3] + "," + fins[(i / 3) % 3] +
               "\r\n";
    }
    return csv;
}

CaseFields base2021() {
    CaseFields base;
    base.text(Field::basis) = "2021";
    base.text(Field::city) = "北京";
    base.text(Field::W0) = "0.45";
    base.text(Field::intensity) = "8";
    base.text(Field::acceleration) = "0.20g";
    return base;
}

void BM_TenThousandRowsCsvToResultsCsv(benchmark::State& state) {
    std::string csv = scheduleCsv(10000);
    CaseFields base = base2021();
    cli::CityTable table("fy.txt"); // every row has its city's values: never read
    for (auto _ : state) {
        ScheduleRead read = readScheduleCsv(csv);
        cli::RunReport report;
        std::string err;
        auto runs = cli::runSchedule(*read.schedule, base, table, report, err);
        std::string out = csvText(resultTable(*read.schedule, runs));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_TenThousandRowsCsvToResultsCsv)->Unit(benchmark::kMillisecond);

void BM_FiftyRowScheduleBook(benchmark::State& state) {
    ScheduleRead read = readScheduleCsv(scheduleCsv(50));
    CaseFields base = base2021();
    cli::CityTable table("fy.txt");
    cli::RunReport report;
    std::string err;
    std::vector<CaseFields> rowCases;
    auto runs = cli::runSchedule(*read.schedule, base, table, report, err, &rowCases);
    for (auto _ : state) {
        book::Book book = scheduleBook(base, *read.schedule, rowCases, runs);
        std::string docx = book::bookDocxBytes(book, scheduleBookMetadata(base, *read.schedule));
        benchmark::DoNotOptimize(docx.data());
    }
}
BENCHMARK(BM_FiftyRowScheduleBook)->Unit(benchmark::kMillisecond);

// The book with its rows calculated, as glassfin-cli report runs it.
void BM_FiftyRowScheduleBookWithTheRuns(benchmark::State& state) {
    ScheduleRead read = readScheduleCsv(scheduleCsv(50));
    CaseFields base = base2021();
    cli::CityTable table("fy.txt");
    for (auto _ : state) {
        cli::RunReport report;
        std::string err;
        std::vector<CaseFields> rowCases;
        auto runs = cli::runSchedule(*read.schedule, base, table, report, err, &rowCases);
        book::Book book = scheduleBook(base, *read.schedule, rowCases, runs);
        std::string docx = book::bookDocxBytes(book, scheduleBookMetadata(base, *read.schedule));
        benchmark::DoNotOptimize(docx.data());
    }
}
BENCHMARK(BM_FiftyRowScheduleBookWithTheRuns)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
