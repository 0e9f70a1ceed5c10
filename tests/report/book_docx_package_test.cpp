/*
 * Checks whole .docx packages as bytes, both the report of 2003 made by docxBytes and the 2021
 * book made by bookDocxBytes. The first half follows the input case on its round trip: it goes in
 * through the metadata, is stored as a custom XML part with its hash, and comes back through
 * carriedCase. The second half builds a complete book from a calculated case and checks that
 * figures, relationships, bookmarks and the contents agree with one another across the parts.
 * Packages are opened with zipEntries and their parts searched as text.
 */
#include "book_2021_cases.h"
#include "calc/program_info.h"
#include "report/basis2021/book.h"
#include "report/docx/book_docx_export.h"
#include "report/docx/carried_case.h"
#include "report/docx/docx_export.h"
#include "report/docx/docx_package.h"
#include "report/pdf/book_pdf_export.h"

#include "zip_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace glassfin {
namespace {

using testing::contains;
using testing::zipEntries;

// The project name holds what could upset the XML around it: an ampersand, angle brackets, both
// kinds of quote and the "]]>" that would end a CDATA section.
const std::string aCase =
    R"({"projectName": "A&B <\"工程\"> 'x' ]]>", "city": "上海", "Lbxz": "250", "basis": "2021"})";

// Built afresh on each call, so the test for equal bytes compares two separately made documents.
ReportDocument report2003() {
    ReportDocument d;
    d.type("某大厦全玻幕墙设计计算书\r基本参数:上海地区\r");
    d.format();
    return d;
}

// One heading and neither contents nor figures: the tests also use it as the book in which the
// parts for those must be absent.
book::Book smallBook() {
    book::Book b;
    b.cover.project = "某大厦";
    b.heading1("设计依据");
    return b;
}

// Without a value the package carries no case, which is different from carrying an empty one.
PackageMetadata metadata2021(std::optional<std::string> caseJson) {
    return PackageMetadata{"某大厦全玻幕墙设计计算书", "2021", "JGJ102-2003, GB50009-2012",
                           std::move(caseJson)};
}

// The 64-bit FNV-1a hash in 16 lower-case hex digits. The empty text gives the hash's starting
// value, and "a" and "foobar" are known test values, so the result can be compared with other
// implementations.
TEST(CaseHash, IsTheFnv1aHashOfTheText) {
    EXPECT_EQ(caseHash(""), "cbf29ce484222325");
    EXPECT_EQ(caseHash("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(caseHash("foobar"), "85944171f73967e8");
    EXPECT_EQ(caseHash(aCase), caseHash(std::string(aCase)));
    // One space more is another case: the hash covers the raw text and not the JSON values in it.
    EXPECT_NE(caseHash(aCase), caseHash(aCase + " "));
}

TEST(DocxPackage, BothDocumentsGiveTheCaseBack) {
    const std::string books[] = {docxBytes(report2003(), reportMetadata(aCase)),
                                 book::bookDocxBytes(smallBook(), metadata2021(aCase))};
    for (const std::string& bytes : books) {
        EXPECT_EQ(carriedCase(bytes).json, aCase);
    }
}

TEST(DocxPackage, NoCaseWhereThereIsNone) {
    // The ways to have no case all give an empty optional and no exception: a document written
    // without one, no bytes, a zip signature with nothing usable behind it, and a file cut off.
    EXPECT_EQ(carriedCase(docxBytes(report2003())).json, std::nullopt);
    EXPECT_EQ(carriedCase(book::bookDocxBytes(smallBook(), metadata2021(std::nullopt))).json,
              std::nullopt);
    EXPECT_EQ(carriedCase("").json, std::nullopt);
    EXPECT_EQ(carriedCase("PK\x03\x04 not a zip at all").json, std::nullopt);
    // A zip keeps its central directory at the end, so half a file has lost the list of its
    // entries.
    std::string cut = docxBytes(report2003(), reportMetadata(aCase));
    EXPECT_EQ(carriedCase(cut.substr(0, cut.size() / 2)).json, std::nullopt);
}

// The same hash stands in the keywords, where a reader sees it in the file's properties, and in a
// custom property that a program can look up by name. Both must equal caseHash of the text passed
// in.
TEST(DocxPackage, PropertiesNameTheProgramTheBasisAndTheCase) {
    auto parts = zipEntries(book::bookDocxBytes(smallBook(), metadata2021(aCase)));
    const std::string& core = parts["docProps/core.xml"];
    EXPECT_TRUE(contains(core, "<dc:title>某大厦全玻幕墙设计计算书</dc:title>")) << core;
    EXPECT_TRUE(contains(core, "<dc:creator>glassfin</dc:creator>")) << core;
    EXPECT_TRUE(contains(core, "<cp:keywords>glassfin; basis 2021; case " + caseHash(aCase) +
                                   "</cp:keywords>"))
        << core;
    EXPECT_TRUE(contains(core, "<dc:description>JGJ102-2003, GB50009-2012</dc:description>"));
    const std::string& app = parts["docProps/app.xml"];
    EXPECT_TRUE(contains(app, "<Application>glassfin</Application>")) << app;
    // Word's form of a version: major.minor, the minor number in four digits.
    EXPECT_TRUE(std::regex_search(app, std::regex("<AppVersion>[0-9]+\\.[0-9]{4}</AppVersion>")))
        << app;
    const std::string& custom = parts["docProps/custom.xml"];
    EXPECT_TRUE(contains(custom, R"(name="glassfinCaseHash"><vt:lpwstr>)" + caseHash(aCase)));
    EXPECT_TRUE(contains(custom, std::string(R"(name="glassfinVersion"><vt:lpwstr>)") +
                                     program::version + "<"));
    // The custom XML part is tied to the main document and declared.
    EXPECT_TRUE(
        contains(parts["word/_rels/document.xml.rels"], R"(Target="../customXml/item1.xml")"));
    EXPECT_TRUE(contains(parts["[Content_Types].xml"], R"(PartName="/customXml/itemProps1.xml")"));
    EXPECT_TRUE(contains(parts["customXml/_rels/item1.xml.rels"], R"(Target="itemProps1.xml")"));
    // Two layers of escaping lie over each other: the backslash belongs to the JSON text and stays
    // as it is, while the quote after it becomes an XML entity.
    EXPECT_TRUE(contains(parts["customXml/item1.xml"], R"(&lt;\&quot;工程\&quot;&gt;)"));
}

TEST(DocxPackage, TheReportOf2003KeepsItsMainPartAndNamesItsBasis) {
    ReportDocument d = report2003();
    // Called without metadata, docxBytes falls back to a default title and the basis 2003, and
    // leaves the case out of the keywords.
    auto parts = zipEntries(docxBytes(d));
    EXPECT_EQ(parts["word/document.xml"], documentXml(d));
    // The list of relationships is compared whole and must be empty, so a part newly tied to the
    // main document of this report fails here even when no case is carried.
    EXPECT_EQ(
        parts["word/_rels/document.xml.rels"],
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)");
    EXPECT_TRUE(
        contains(parts["docProps/core.xml"], "<cp:keywords>glassfin; basis 2003</cp:keywords>"));
    EXPECT_TRUE(contains(parts["docProps/core.xml"], "<dc:title>全玻幕墙设计计算书</dc:title>"));
    EXPECT_FALSE(parts.contains("customXml/item1.xml"));
}

// Nothing that differs between two runs may enter the package, such as a time stamp in a zip entry
// or in the properties, or a random id.
TEST(DocxPackage, SameInputsGiveTheSameBytes) {
    EXPECT_EQ(docxBytes(report2003(), reportMetadata(aCase)),
              docxBytes(report2003(), reportMetadata(aCase)));
    EXPECT_EQ(book::bookDocxBytes(smallBook(), metadata2021(aCase)),
              book::bookDocxBytes(smallBook(), metadata2021(aCase)));
}

TEST(DocxPackage, InvalidBytesInTheCaseNeverReachTheFile) {
    // The literal is split because the "b" would otherwise be read as another digit of the hex
    // escape.
    std::string odd = "{\"projectName\": \"a\xFF\x01"
                      "b\"}";
    auto parts = zipEntries(docxBytes(report2003(), reportMetadata(odd)));
    EXPECT_TRUE(contains(parts["customXml/item1.xml"], "a\xEF\xBF\xBD"
                                                       "b"));
    // What comes back is the cleaned text: 0xFF has become U+FFFD and 0x01 is gone. Reading back
    // byte for byte therefore holds for valid text without such characters.
    EXPECT_EQ(carriedCase(docxBytes(report2003(), reportMetadata(odd))).json,
              "{\"projectName\": \"a\xEF\xBF\xBD"
              "b\"}");
}

// The case a report carries must read back byte for byte: its hash and the report made
// again from it depend on that.
TEST(DocxPackage, TheCaseReadsBackByteForByte) {
    // The line ends and the tab are the hard part. xmlText drops them by default, and an XML
    // parser turns a plain "\r\n" into "\n", so a case written like any other text would come back
    // changed.
    const std::string written = "{\n  \"projectName\": \"x\",\r\n\t\"Z\": \"15\"\n}";
    for (const std::string& bytes : {docxBytes(report2003(), reportMetadata(written)),
                                     book::bookDocxBytes(smallBook(), metadata2021(written))}) {
        EXPECT_EQ(carriedCase(bytes).json, written);
        // The stored hash is that of the case as passed in, not of its escaped form, so it can be
        // checked against the text that was read back.
        EXPECT_TRUE(contains(zipEntries(bytes)["customXml/item1.xml"],
                             "hash=\"" + caseHash(written) + "\""));
    }
}

TEST(DocxPackage, ADocxIsAZipWithAMainDocument) {
    EXPECT_TRUE(isDocx(docxBytes(report2003())));
    EXPECT_TRUE(isDocx(book::bookDocxBytes(smallBook(), metadata2021(std::nullopt))));
    EXPECT_FALSE(isDocx(""));
    EXPECT_FALSE(isDocx("{\"Z\": \"15\"}"));
    // The start of a zip is not enough: half a package still begins like one and must be refused.
    std::string whole = docxBytes(report2003());
    EXPECT_FALSE(isDocx(whole.substr(0, whole.size() / 2)));
}

} // namespace
} // namespace glassfin

namespace glassfin {
namespace {

using testing::contains;
using testing::zipEntries;

// Searches on from one character after each hit, so overlapping hits count too: "aa" occurs twice
// in "aaa".
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Gives the first capture group of each match, in the order of the text. The pattern needs such a
// group; without one each match would yield an empty string. The regex has a name of its own
// because the iterators refer to it for the whole loop.
std::vector<std::string> matches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it) {
        found.push_back((*it)[1].str());
    }
    return found;
}

// A complete book from the first of the shared 2021 cases, run through the real calculation.
// Unlike smallBook it has figures and a list of contents, so the tests below depend on what that
// case yields, such as its three figures.
book::Book caseBook() {
    auto ran = testing::run2021(testing::bookCases2021().front().fields);
    return book2021::bookOf(testing::bookCase(*ran));
}

TEST(BookDocxFigures, EachFigureIsAPngWithItsSvgAndEveryReferenceResolves) {
    auto entries = zipEntries(book::bookDocxBytes(caseBook(), metadata2021(std::nullopt)));
    for (int i = 1; i <= 3; ++i) {
        std::string name = "word/media/figure" + std::to_string(i);
        ASSERT_TRUE(entries.contains(name + ".png")) << name;
        EXPECT_TRUE(entries[name + ".png"].starts_with("\x89PNG"));
        ASSERT_TRUE(entries.contains(name + ".svg")) << name;
        EXPECT_TRUE(contains(entries[name + ".svg"], "<svg xmlns=\"http://www.w3.org/2000/svg\""));
    }
    // Together with the loop above this fixes the number of figures at three, numbered from 1
    // without a gap.
    EXPECT_FALSE(entries.contains("word/media/figure4.png"));
    const std::string& types = entries["[Content_Types].xml"];
    EXPECT_TRUE(contains(types, R"(<Default Extension="png" ContentType="image/png"/>)"));
    EXPECT_TRUE(contains(types, R"(<Default Extension="svg" ContentType="image/svg+xml"/>)"));
    const std::string& document = entries["word/document.xml"];
    const std::string& rels = entries["word/_rels/document.xml.rels"];
    std::vector<std::string> ids = matches(rels, R"re(Id="([^"]+)")re");
    // The inner group is non-capturing so that group 1 stays the id, whichever of the two
    // attributes matched. This takes in the header and footer references along with the pictures.
    std::vector<std::string> embedded = matches(document, R"re(r:(?:embed|id)="([^"]+)")re");
    // Three figures refer to two images each, the PNG and its SVG: 3 × 2 = 6.
    EXPECT_EQ(count(document, "r:embed=\""), 6);
    for (const std::string& id : embedded) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    }
    EXPECT_TRUE(contains(
        rels,
        R"(<Relationship Id="rIdFigure2svg" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/figure2.svg"/>)"));
    EXPECT_EQ(count(document, "<asvg:svgBlip "), 3);
    // Word refuses a document whose drawings share an id.
    std::vector<std::string> docPr = matches(document, R"re(<wp:docPr id="(\d+)")re");
    // adjacent_find sees only neighbours, so the ids are sorted first to bring equal ones
    // together. The size check then makes sure there were three to compare.
    std::sort(docPr.begin(), docPr.end());
    EXPECT_EQ(std::adjacent_find(docPr.begin(), docPr.end()), docPr.end());
    EXPECT_EQ(docPr.size(), 3u);
}

TEST(BookDocxContents, ATocFieldOverEveryHeadingWithTheBooksPages) {
    book::Book b = caseBook();
    auto entries = zipEntries(book::bookDocxBytes(b, metadata2021(std::nullopt)));
    const std::string& document = entries["word/document.xml"];
    EXPECT_EQ(count(document,
                    R"(<w:instrText xml:space="preserve"> TOC \o "1-3" \h \z \u </w:instrText>)"),
              1);
    // Each contents entry holds a page field inside the large contents field. A begin without its
    // end would upset all that follows it, so the two counts must agree over the whole document.
    EXPECT_EQ(count(document, R"(w:fldCharType="begin")"),
              count(document, R"(w:fldCharType="end")"));
    int level1 = 0;
    int level2 = 0;
    // The expected numbers come from the blocks of the book itself, so a heading added to the book
    // needs no change here.
    for (const book::Block& block : b.blocks()) {
        if (const auto* h = std::get_if<book::Heading>(&block)) {
            (h->level == book::HeadingLevel::One ? level1 : level2) += 1;
        }
    }
    EXPECT_EQ(count(document, R"(<w:pStyle w:val="TOC1"/>)"), level1);
    EXPECT_EQ(count(document, R"(<w:pStyle w:val="TOC2"/>)"), level2);
    // Each entry links a bookmark of its heading, and shows that heading's page.
    std::vector<std::string> anchors = matches(document, R"re(<w:hyperlink w:anchor="([^"]+)")re");
    std::vector<std::string> marks =
        matches(document, R"re(<w:bookmarkStart w:id="\d+" w:name="([^"]+)")re");
    // Equal lists mean that each heading has exactly one entry, in the order of the book, and that
    // no other bookmark of this form exists.
    EXPECT_EQ(anchors, marks);
    // Picks out the page number stored as the result of each PAGEREF field, which is what a reader
    // sees until the fields are updated.
    std::vector<std::string> shown = matches(
        document,
        R"re(PAGEREF _Toc\d+ \\h </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>(\d+)</w:t>)re");
    std::vector<int> pages = book::bookHeadingPages(b);
    // Both sizes are settled before the loop, which indexes the two lists side by side.
    ASSERT_EQ(shown.size(), pages.size());
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(level1 + level2));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(shown[i], std::to_string(pages[i])) << i;
    }
    // Sorted, not strictly rising: several headings may share a page, but none may stand before
    // its predecessor.
    EXPECT_TRUE(std::is_sorted(pages.begin(), pages.end()));
    EXPECT_GE(pages.front(), 3) << "the cover and 目录 come first";
    // Asks Word to refresh the fields on opening, so the stored page numbers can give way to those
    // of Word's own layout.
    EXPECT_TRUE(contains(entries["word/settings.xml"], R"(<w:updateFields w:val="true"/>)"));
    EXPECT_TRUE(contains(book::bookStylesXml(), R"(w:styleId="TOC2"><w:name w:val="toc 2"/>)"));
}

// The request to update fields goes with the contents and the PNG content type with the figures; a
// book that has neither must declare neither, even though it does have a heading.
TEST(BookDocxContents, ABookWithoutContentsAsksNoUpdate) {
    auto entries = zipEntries(book::bookDocxBytes(smallBook(), metadata2021(std::nullopt)));
    EXPECT_FALSE(contains(entries["word/settings.xml"], "updateFields"));
    EXPECT_FALSE(contains(entries["word/document.xml"], " TOC "));
    EXPECT_FALSE(contains(entries["[Content_Types].xml"], "image/png"));
}

} // namespace
} // namespace glassfin
