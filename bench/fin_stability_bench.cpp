// The stability of tall fins: the Ritz critical moment in both directions and the
// unrestrained one, as the 2021 fin checks compute it for a fin above 8 m (goal: ≤ 0.5 ms),
// and the whole fin checks of a 14 m fin with and without the stability's inputs.

#include "calc/basis2021/fin_stability.h"

#include "../tests/calc/run_2021.h"

#include <benchmark/benchmark.h>

namespace {

using namespace glassfin;

// The basis's fins sized by JGJ102-2003 7.3.2, G_s 0.5, w = lt, t_s 8, K 1.5.
basis2021::FinStabilityData tallFin(double b, double h, double t1, double t2) {
    basis2021::FinStabilityData d;
    d.b = b;
    d.h = h;
    d.t1 = t1;
    d.t2 = t2;
    d.Wd = 3.0;
    d.w = t1 + t2;
    d.ts = 8;
    d.Gs = 0.5;
    d.fd = 41.3;
    d.K = 1.5;
    return d;
}

void finStability12m(benchmark::State& state) {
    auto d = tallFin(12, 420, 19, 19);
    for (auto _ : state) {
        benchmark::DoNotOptimize(basis2021::finBuckling(d));
    }
}
BENCHMARK(finStability12m)->Unit(benchmark::kMicrosecond);

void finStability15m(benchmark::State& state) {
    auto d = tallFin(15, 520, 19, 19);
    for (auto _ : state) {
        benchmark::DoNotOptimize(basis2021::finBuckling(d));
    }
}
BENCHMARK(finStability15m)->Unit(benchmark::kMicrosecond);

void finStabilityStiffJoint(benchmark::State& state) {
    auto d = tallFin(12, 480, 12, 12);
    d.ts = 6;
    d.Gs = 2.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(basis2021::finBuckling(d));
    }
}
BENCHMARK(finStabilityStiffJoint)->Unit(benchmark::kMicrosecond);

// The fin checks of the calculate command at the chosen depth, the panel and sizing done.
void finChecks14m(benchmark::State& state, bool criterion) {
    Inputs2021 inputs = testing::beijing;
    if (criterion) {
        inputs.conditions.jointThickness = 8;
        inputs.conditions.sealantShearModulus = 0.5;
        inputs.conditions.finStabilityFactor = 1.5;
    }
    auto ran = testing::run2021({{Field::b, "14"},
                                 {Field::finKind, "夹层玻璃"},
                                 {Field::finT1, "19"},
                                 {Field::finT2, "19"}},
                                inputs, 560);
    for (auto _ : state) {
        benchmark::DoNotOptimize(basis2021::finChecks(ran->input, ran->panel, ran->sizing, 560));
    }
}
BENCHMARK_CAPTURE(finChecks14m, withItsCriterion, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(finChecks14m, withoutItsInputs, false)->Unit(benchmark::kMicrosecond);

// The book's working of the section, for a tall fin by the curve.
void finStabilityWorking12m(benchmark::State& state) {
    auto d = tallFin(12, 420, 19, 19);
    d.method = StabilityCriterion::curve;
    d.alpha = 0.26;
    d.lambda0 = 0.2;
    auto f = basis2021::finBuckling(d);
    for (auto _ : state) {
        benchmark::DoNotOptimize(basis2021::finStabilityWorking(f));
    }
}
BENCHMARK(finStabilityWorking12m)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
