// The whole report of a typical two-pane case, built and written as a .docx, in one process.

#include "report/command/output_command.h"
#include "report/document_report_writer.h"
#include "report/docx/book_docx_export.h"
#include "report/docx/docx_export.h"

#include "typical_case.h"

#include <benchmark/benchmark.h>

namespace {

using namespace glassfin;

class DocxBytes : public DocumentHandOver {
  public:
    std::size_t size = 0;
    std::optional<Message> handOver(const ReportDocument& document,
                                    const PackageMetadata& metadata) override {
        size = docxBytes(document, metadata).size();
        return std::nullopt;
    }
    std::optional<Message> handOverBook(const book::Book& book,
                                        const PackageMetadata& metadata) override {
        size = book::bookDocxBytes(book, metadata).size();
        return std::nullopt;
    }
};

void reportAsDocx(benchmark::State& state, const char* basis) {
    bench::TypicalCase fields(basis);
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
// The 2003 report, typed paragraph by paragraph; the 2021 book, built and exported whole.
BENCHMARK_CAPTURE(reportAsDocx, report2003, "2003")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reportAsDocx, book2021::bookOf, "2021")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
