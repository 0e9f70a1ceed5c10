// The 2021 book of the longest test case as a PDF in one process, beside its .docx: Pango's
// layout, Cairo's drawing and the font subsets included.

#include "report/basis2021/book.h"
#include "report/docx/book_docx_export.h"
#include "report/pdf/book_pdf_export.h"

#include "../tests/report/book_2021_cases.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace glassfin;
using namespace glassfin::book;

const std::string caseJson = R"({"projectName": "滨江大厦", "basis": "2021"})";

void book2021AsPdf(benchmark::State& state) {
    auto named = testing::bookCases2021()[4];
    auto ran = testing::run2021(named.fields, named.inputs, named.hr);
    for (auto _ : state) {
        pdf::PdfFile file = bookPdf(book2021::bookOf(testing::bookCase(*ran)),
                                    book2021::bookMetadata(ran->input, caseJson));
        benchmark::DoNotOptimize(file.bytes);
    }
}
BENCHMARK(book2021AsPdf)->Unit(benchmark::kMillisecond);

void book2021AsDocxBeside(benchmark::State& state) {
    auto named = testing::bookCases2021()[4];
    auto ran = testing::run2021(named.fields, named.inputs, named.hr);
    for (auto _ : state) {
        std::string bytes = bookDocxBytes(book2021::bookOf(testing::bookCase(*ran)),
                                          book2021::bookMetadata(ran->input, caseJson));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(book2021AsDocxBeside)->Unit(benchmark::kMillisecond);

// One paragraph of n characters: a word with no break in it (the worst for line breaking),
// Han characters (a break anywhere), and Latin and Han run on together. Linear in n, or a long name
// stalls the book.
void longTextAsPdf(benchmark::State& state, std::string unit) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string text;
    for (std::size_t characters = 0; characters < n;) {
        for (std::size_t i = 0; i < unit.size() && characters < n; ++characters) {
            std::size_t length = (static_cast<unsigned char>(unit[i]) < 0x80) ? 1 : 3;
            text += unit.substr(i, length);
            i += length;
        }
    }
    Book book;
    book.paragraph(RichText(text));
    PackageMetadata metadata{"长文字", "2021", "", std::nullopt};
    for (auto _ : state) {
        pdf::PdfFile file = bookPdf(book, metadata);
        benchmark::DoNotOptimize(file.bytes);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(longTextAsPdf, oneWord, std::string("a"))
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longTextAsPdf, han, std::string("幕"))
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
// Latin and Han with no space between, as a pasted path or part number runs on.
BENCHMARK_CAPTURE(longTextAsPdf, mixed, std::string("GB50009幕墙"))
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
