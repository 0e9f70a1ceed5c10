#pragma once
// Counts the heap allocations of a benchmark's loop: the global operator new is replaced in
// the benchmark programs that link allocation_count.cpp, and each reports allocations per
// iteration.

#include <benchmark/benchmark.h>

#include <cstddef>

namespace glassfin::bench {

// Allocations made so far by the program (allocation_count.cpp replaces operator new).
std::size_t allocations();

// Allocations per iteration, as the counter "allocs".
class AllocationCounter {
  public:
    explicit AllocationCounter(benchmark::State& state) : state_(state), before_(allocations()) {}
    ~AllocationCounter() {
        auto counted = static_cast<double>(allocations() - before_);
        state_.counters["allocs"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
    }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

  private:
    benchmark::State& state_;
    std::size_t before_;
};

} // namespace glassfin::bench
