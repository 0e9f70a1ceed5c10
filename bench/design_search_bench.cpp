// Design mode: one case searched over the default catalogue (100 panels × 44 fins), each
// combination through the basis's steps, without I/O.

#include "calc/design/design_search.h"
#include "case/catalogue_file.h"

#include "typical_case.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace glassfin;

const Catalogue& defaultCatalogue() {
    static const Catalogue catalogue = [] {
        CatalogueRead read = readCatalogueFile(GLASSFIN_CATALOGUE);
        if (!read.catalogue) {
            std::fprintf(stderr, "%s\n", read.problem.c_str());
            std::exit(1);
        }
        return *read.catalogue;
    }();
    return catalogue;
}

// The typical case with its edges changed: a small panel lets every panel pass, so that
// every fin of every panel is run.
class SizedCase : public bench::TypicalCase {
  public:
    SizedCase(std::string_view basis, std::string_view a, std::string_view b, std::string_view Z)
        : TypicalCase(basis), a_(a), b_(b), Z_(Z) {}
    std::string_view text(Field field) const override {
        switch (field) {
        case Field::a:
            return a_;
        case Field::b:
            return b_;
        case Field::Z:
            return Z_;
        default:
            return TypicalCase::text(field);
        }
    }

  private:
    std::string_view a_, b_, Z_;
};

void search(benchmark::State& state, const SizedCase& fields) {
    const Catalogue& catalogue = defaultCatalogue();
    for (auto _ : state) {
        DesignSearch found = searchDesigns(fields, catalogue, 5);
        benchmark::DoNotOptimize(found);
    }
    state.counters["combinations"] = static_cast<double>(catalogue.combinations());
}

void designTypicalCase2003(benchmark::State& state) {
    search(state, SizedCase("2003", "1.5", "2.4", "30"));
}
BENCHMARK(designTypicalCase2003)->Unit(benchmark::kMicrosecond);

void designTypicalCase2021(benchmark::State& state) {
    search(state, SizedCase("2021", "1.5", "2.4", "30"));
}
BENCHMARK(designTypicalCase2021)->Unit(benchmark::kMicrosecond);

// Every panel passes: all 4,400 combinations run.
void designSmallPanel2003(benchmark::State& state) {
    search(state, SizedCase("2003", "0.6", "1.2", "10"));
}
BENCHMARK(designSmallPanel2003)->Unit(benchmark::kMicrosecond);

void designSmallPanel2021(benchmark::State& state) {
    search(state, SizedCase("2021", "0.6", "1.2", "10"));
}
BENCHMARK(designSmallPanel2021)->Unit(benchmark::kMicrosecond);

// The README's wall: 2.4 × 6 m at 60 m.
void designTallWall2021(benchmark::State& state) {
    search(state, SizedCase("2021", "2.4", "6", "60"));
}
BENCHMARK(designTallWall2021)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
