// The whole calculate command on a typical two-pane case, without I/O.

#include "calc/calculate_command.h"

#include "allocation_count.h"
#include "typical_case.h"

#include <benchmark/benchmark.h>

namespace {

using namespace glassfin;

// The command alone: a basis's verdict lines are left in its steps until drawn (2003 writes
// its labels as texts as it goes).
void calculateTwoPaneCase(benchmark::State& state, const char* basis) {
    bench::TypicalCase fields(basis);
    ResultsOnRequest panel;
    bench::AnsweringDialogs dialogs;
    WindowState window;
    bench::AllocationCounter counted(state);
    for (auto _ : state) {
        auto outcome = calculate(fields, panel, dialogs, window);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(panel.finLines);
    }
}
BENCHMARK_CAPTURE(calculateTwoPaneCase, basis2003, "2003");
BENCHMARK_CAPTURE(calculateTwoPaneCase, basis2021, "2021");

// As glassfin-cli and a schedule run a case that gives its fin depth: no prompt is written.
void calculateWithGivenDepth(benchmark::State& state, const char* basis) {
    bench::TypicalCase fields(basis);
    ResultsOnRequest panel;
    bench::AnsweringDialogs dialogs;
    WindowState window;
    CaseRunOptions options;
    options.finWidth = 250;
    bench::AllocationCounter counted(state);
    for (auto _ : state) {
        auto outcome = calculate(fields, panel, dialogs, window, options);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(panel.finLines);
    }
}
BENCHMARK_CAPTURE(calculateWithGivenDepth, basis2003, "2003");
BENCHMARK_CAPTURE(calculateWithGivenDepth, basis2021, "2021");

// The command with its labels drawn as texts at once, as ResultTexts shows them.
void calculateAndDrawLines(benchmark::State& state, const char* basis) {
    bench::TypicalCase fields(basis);
    ResultTexts panel;
    bench::AnsweringDialogs dialogs;
    WindowState window;
    bench::AllocationCounter counted(state);
    for (auto _ : state) {
        auto outcome = calculate(fields, panel, dialogs, window);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(panel.finLines);
    }
}
BENCHMARK_CAPTURE(calculateAndDrawLines, basis2003, "2003");
BENCHMARK_CAPTURE(calculateAndDrawLines, basis2021, "2021");

} // namespace

BENCHMARK_MAIN();
