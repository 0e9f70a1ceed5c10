// The whole calculate command on a typical two-pane case, without I/O.

#include "calc/calculate_command.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace glassfin;

class TypicalCase : public FieldSource {
  public:
    std::string text(Field field) const override {
        static const std::array<const char*, fieldCount> texts{
            "某工程",   "北京",     "0.45", "8", "B类地区", "30",
            "中空玻璃", "钢化玻璃", "10",   "8", "1.5",     "2.4",
            "钢化玻璃", "钢化玻璃", "15",   "6", "单肋",    "平齐或突出式"};
        return texts[static_cast<std::size_t>(field)];
    }
};

class NoPanel : public ResultPanel {
  public:
    std::string label33, label34;
    void replace(ResultLabel l, const std::string& s) override {
        (l == ResultLabel::Label33 ? label33 : label34) = s;
    }
    void append(ResultLabel l, const std::string& s) override {
        (l == ResultLabel::Label33 ? label33 : label34) += s;
    }
};

class Answering : public Dialogs {
  public:
    void showMessage(const Message&) override {}
    std::optional<std::string> prompt(const Prompt&) override { return "250"; }
};

void calculateTwoPaneCase(benchmark::State& state) {
    TypicalCase fields;
    NoPanel panel;
    Answering dialogs;
    WindowState window;
    for (auto _ : state) {
        auto outcome = calculate(fields, panel, dialogs, window);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(panel.label34);
    }
}
BENCHMARK(calculateTwoPaneCase);

} // namespace

BENCHMARK_MAIN();
