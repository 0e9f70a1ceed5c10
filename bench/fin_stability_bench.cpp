// The stability of tall fins: the Ritz critical moment in both directions and the
// unrestrained one, as the 2021 fin checks compute it for a fin above 8 m (goal: ≤ 0.5 ms).

#include "calc/basis2021/fin_stability.h"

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

} // namespace

BENCHMARK_MAIN();
