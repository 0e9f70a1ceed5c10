// Writes sample books into a folder, for the readers tests (python-docx, LibreOffice,
// poppler): each book as .docx, and as .pdf and .txt beside it.

#include "book_2021_cases.h"
#include "calc/program_info.h"
#include "report/basis2021/book.h"
#include "report/book_number.h"
#include "report/docx/book_docx_export.h"
#include "report/pdf/book_pdf_export.h"
#include "report/text/book_text.h"

#include "calc/checks/not_computed.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using namespace glassfin;
using namespace glassfin::book;

Book sampleBook() {
    Book b;
    b.cover.project = "滨江大厦";
    b.cover.site = "上海";
    b.cover.basis = "2021年规范";
    b.cover.codeEditions = {"JGJ102-2003", "GB50009-2012"};
    b.cover.programName = program::name;
    b.cover.programVersion = program::version;
    b.heading1("一、设计依据");
    b.paragraph("《玻璃幕墙工程技术规范》JGJ102-2003");
    b.heading1("二、风荷载");
    b.heading2("1. 风荷载标准值");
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
                    .sub("0")
                    .text("=1.700×1.2×1.000×0.550=1.122")
                    .unit(Unit::KiloNewtonPerSquareMetre));
    b.paragraph(RichText("D=").text("1.234×10").sup("7").unit(Unit::NewtonMillimetre));
    b.table(Table{{{"项目", "比值", "结论"}},
                  {{{"面板强度", "0.500", "满足"}, false}, {{"肋挠度", "1.200", "不满足"}, true}},
                  {3, 1, 1}});
    b.pageBreak();
    b.heading1("三、结论");
    b.paragraph(RichText("A&B <x> 'y' ").bold("粗体").text(" ").append(RichText("红字").red()),
                Alignment::Centre);
    return b;
}

bool write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::cerr << path.string() << " could not be written\n";
    }
    return static_cast<bool>(file);
}

// The book in every format, under `stem` with its extension.
bool writeBook(const std::filesystem::path& stem, const Book& book,
               const PackageMetadata& metadata) {
    auto named = [&](const char* extension) {
        auto path = stem;
        return path.replace_extension(extension);
    };
    return write(named(".docx"), bookDocxBytes(book, metadata)) &&
           write(named(".pdf"), bookPdf(book, metadata).bytes) &&
           write(named(".txt"), bookPlainText(book));
}

// The 2021 books of the test cases, each beside what its 结论 table must hold: the engine's
// records rather than the book's, and the verdicts written by hand with the case.
bool writeBooks2021(const std::filesystem::path& folder) {
    for (const auto& named : glassfin::testing::bookCases2021()) {
        auto ran = glassfin::testing::run2021(named.fields, named.inputs, named.hr);
        nlohmann::json caseJson{
            {"projectName", ran->input.projectName}, {"basis", "2021"}, {"case", named.name}};
        Book book = book2021::bookOf(glassfin::testing::bookCase(*ran));
        nlohmann::json expected{{"passes", allPass(ran->checks.records)},
                                {"Lbxz", constantText(ran->hr)},
                                {"verdicts", named.verdicts},
                                {"records", nlohmann::json::array()},
                                {"undone", nlohmann::json::array()}};
        for (const CheckRecord& r : ran->checks.records) {
            if (isNotComputed(r)) {
                expected["undone"].push_back(r.what);
                continue;
            }
            expected["records"].push_back({{"what", r.what},
                                           {"clause", r.clause},
                                           {"ratio", bookNumber(r.ratio).plain()},
                                           {"passes", r.passes()},
                                           {"advisory", r.advisory()}});
        }
        if (!writeBook(folder / ("book2021_" + named.name), book,
                       book2021::bookMetadata(ran->input, caseJson.dump())) ||
            !write(folder / ("book2021_" + named.name + ".json"), expected.dump())) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: book_sample_writer FOLDER\n";
        return 2;
    }
    std::filesystem::path folder(argv[1]);
    const std::string caseJson = R"({"projectName": "滨江大厦", "basis": "2021", "Lbxz": "250"})";
    const PackageMetadata metadata{"滨江大厦全玻幕墙设计计算书", "2021",
                                   "JGJ102-2003, GB50009-2012", caseJson};
    return writeBook(folder / "sample", sampleBook(), metadata) && writeBooks2021(folder) ? 0 : 2;
}
