// The whole report of a typical two-pane case, built and written as a .docx, in one process.

#include "report/document_report_writer.h"
#include "report/docx_export.h"
#include "report/output_command.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace glassfin;

class TypicalCase : public FieldSource {
  public:
    std::string text(Field field) const override {
        static const std::array<const char*, fieldCount> texts{
            "某工程",   "北京",     "0.45", "8",  "B类地区", "30",
            "中空玻璃", "钢化玻璃", "10",   "8",  "1.5",     "2.4",
            "夹层玻璃", "钢化玻璃", "10",   "10", "双肋",    "平齐或突出式"};
        return texts[static_cast<std::size_t>(field)];
    }
};

class Silent : public Dialogs {
  public:
    void showMessage(const Message&) override {}
    std::optional<std::string> prompt(const Prompt&) override { return "250"; }
};

class DocxBytes : public DocumentHandOver {
  public:
    std::size_t size = 0;
    std::optional<Message> handOver(const ReportDocument& document) override {
        size = docxBytes(document).size();
        return std::nullopt;
    }
};

void reportAsDocx(benchmark::State& state) {
    TypicalCase fields;
    Silent dialogs;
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
