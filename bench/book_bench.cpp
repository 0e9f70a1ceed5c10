// A calculation book of about 300 paragraphs and a few tables, built and written as a .docx
// in one process.

#include "report/basis2021/book.h"
#include "report/docx/book_docx_export.h"
#include "report/drawing/sketch_render.h"
#include "report/pdf/book_pdf_export.h"

#include "../tests/report/book_2021_cases.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace glassfin;
using namespace glassfin::book;

Book bookOf300Paragraphs() {
    Book b;
    b.cover.project = "滨江大厦";
    b.cover.site = "上海";
    for (int section = 1; section <= 10; ++section) {
        b.heading1("第" + std::to_string(section) + "节");
        for (int quantity = 1; quantity <= 6; ++quantity) {
            b.heading2(std::to_string(section) + "." + std::to_string(quantity) + " 风荷载标准值");
            b.paragraph("风荷载标准值按下式计算 (GB50009-2012 8.1.1-2):");
            b.paragraph(RichText()
                            .text("w")
                            .sub("k")
                            .text("=β")
                            .sub("gz")
                            .text("μ")
                            .sub("sl")
                            .text("μ")
                            .sub("z")
                            .text("w")
                            .sub("0"));
            b.paragraph(RichText()
                            .text("w")
                            .sub("k")
                            .text("=1.700×1.2×1.000×0.550=1.122")
                            .unit(Unit::KiloNewtonPerSquareMetre));
            b.paragraph(RichText("σ=18.123")
                            .unit(Unit::NewtonPerSquareMillimetre)
                            .text("≤f=84.000")
                            .unit(Unit::NewtonPerSquareMillimetre)
                            .text(",满足,比值 0.216"));
        }
        Table table{{{"项目", "条文", "作用", "抗力", "比值", "结论"}}, {}, {3, 2, 1, 1, 1, 1}};
        for (int row = 0; row < 8; ++row) {
            table.rows.push_back(
                {{"面板强度", "JGJ102-2003 6.1.2", "18.123", "84.000", "0.216", "满足"}, row == 7});
        }
        b.table(std::move(table));
    }
    return b;
}

void bookAsDocx(benchmark::State& state) {
    const PackageMetadata metadata{"滨江大厦全玻幕墙设计计算书", "2021",
                                   "JGJ102-2003, GB50009-2012",
                                   std::string(R"({"projectName": "滨江大厦", "basis": "2021"})")};
    for (auto _ : state) {
        std::string bytes = bookDocxBytes(bookOf300Paragraphs(), metadata);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(bookAsDocx)->Unit(benchmark::kMillisecond);

// The 2021 book of an insulating panel on a laminated fin (the longest of the test cases),
// from the engine's results to the .docx bytes.
void book2021AsDocx(benchmark::State& state) {
    auto named = testing::bookCases2021()[4];
    auto ran = testing::run2021(named.fields, named.inputs, named.hr);
    const std::string caseJson = R"({"projectName": "滨江大厦", "basis": "2021"})";
    for (auto _ : state) {
        std::string bytes = bookDocxBytes(book2021::bookOf(testing::bookCase(*ran)),
                                          book2021::bookMetadata(ran->input, caseJson));
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(book2021AsDocx)->Unit(benchmark::kMillisecond);

// What of that goes to 计算简图 and 目录: the three figures as PNG (300 dpi) and SVG, and the
// page flow that numbers the headings.
void book2021Figures(benchmark::State& state) {
    auto named = testing::bookCases2021()[4];
    auto ran = testing::run2021(named.fields, named.inputs, named.hr);
    Book b = book2021::bookOf(testing::bookCase(*ran));
    for (auto _ : state) {
        for (const Block& block : b.blocks()) {
            if (const auto* figure = std::get_if<Figure>(&block)) {
                std::string png = drawing::pngBytes(figure->sketch, 300);
                std::string svg = drawing::svgText(figure->sketch);
                benchmark::DoNotOptimize(png);
                benchmark::DoNotOptimize(svg);
            }
        }
    }
}
BENCHMARK(book2021Figures)->Unit(benchmark::kMillisecond);

void book2021HeadingPages(benchmark::State& state) {
    auto named = testing::bookCases2021()[4];
    auto ran = testing::run2021(named.fields, named.inputs, named.hr);
    Book b = book2021::bookOf(testing::bookCase(*ran));
    for (auto _ : state) {
        std::vector<int> pages = bookHeadingPages(b);
        benchmark::DoNotOptimize(pages);
    }
}
BENCHMARK(book2021HeadingPages)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
