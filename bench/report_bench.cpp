// The whole report of a typical two-pane case, built and written as a .docx, in one process.

#include "report/document_report_writer.h"
#include "report/docx_export.h"
#include "report/output_command.h"

#include "typical_case.h"

#include <benchmark/benchmark.h>

namespace {

using namespace glassfin;

class DocxBytes : public DocumentHandOver {
  public:
    std::size_t size = 0;
    std::optional<Message> handOver(const ReportDocument& document) override {
        size = docxBytes(document).size();
        return std::nullopt;
    }
};

void reportAsDocx(benchmark::State& state) {
    bench::TypicalCase fields;
    bench::AnsweringDialogs dialogs;
    DocxBytes handOver;
    for (auto _ : state) {
        WindowState window{250, true};
        DocumentReportWriter writer(handOver);
        auto outcome = writeReport(fields, dialogs, window, writer);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(handOver.size);
    }
}
BENCHMARK(reportAsDocx)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
