/*
 * Checks the finished docx packages of both writers, the report of 2003 and the book of 2021, and
 * above all the JSON case they can carry inside. The case goes in through the metadata, is written
 * as a custom XML part with its hash, and is read back by carriedCase. Other tests unzip the
 * package to look at its properties and relationships, or pass damaged bytes to the readers. The
 * small builders at the top make fresh input on each call, which also lets two exports be compared
 * byte for byte.
 */
#include "calc/program_info.h"
#include "report/docx/book_docx_export.h"
#include "report/docx/carried_case.h"
#include "report/docx/docx_export.h"
#include "report/docx/docx_package.h"

#include "zip_entries.h"

#include <gtest/gtest.h>

#include <regex>

namespace glassfin {
namespace {

using testing::contains;
using testing::zipEntries;

// The project name is chosen to be hard to store in XML: it has the special characters, both kinds
// of quote, Chinese text, and "]]>", which would end a CDATA section. In this raw string the
// backslashes are real characters of the JSON.
const std::string aCase =
    R"({"projectName": "A&B <\"工程\"> 'x' ]]>", "city": "上海", "Lbxz": "250", "basis": "2021"})";

ReportDocument report2003() {
    ReportDocument d;
    d.type("某大厦全玻幕墙设计计算书\r基本参数:上海地区\r");
    d.format();
    return d;
}

book::Book smallBook() {
    book::Book b;
    b.cover.project = "某大厦";
    b.heading1("设计依据");
    return b;
}

// The values are the title, the basis, the description and the case, in that order. Passing
// nullopt makes a package that carries no case.
PackageMetadata metadata2021(std::optional<std::string> caseJson) {
    return PackageMetadata{"某大厦全玻幕墙设计计算书", "2021", "JGJ102-2003, GB50009-2012",
                           std::move(caseJson)};
}

TEST(CaseHash, IsTheFnv1aHashOfTheText) {
    // Empty text gives the 64-bit FNV-1a starting value unchanged. The hash is written as 16
    // lower-case hex digits.
    EXPECT_EQ(caseHash(""), "cbf29ce484222325");
    EXPECT_EQ(caseHash("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(caseHash("foobar"), "85944171f73967e8");
    EXPECT_EQ(caseHash(aCase), caseHash(std::string(aCase)));
    // The hash covers the text itself, not the JSON it means, so one added space changes it.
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
    EXPECT_EQ(carriedCase(docxBytes(report2003())).json, std::nullopt);
    EXPECT_EQ(carriedCase(book::bookDocxBytes(smallBook(), metadata2021(std::nullopt))).json,
              std::nullopt);
    // Input that is no package must give an empty result instead of an exception. The next line
    // begins with a real zip signature, so checking the first four bytes would not be enough.
    EXPECT_EQ(carriedCase("").json, std::nullopt);
    EXPECT_EQ(carriedCase("PK\x03\x04 not a zip at all").json, std::nullopt);
    std::string cut = docxBytes(report2003(), reportMetadata(aCase));
    // A zip keeps its directory at the end, so the first half of the file has lost the list of its
    // entries.
    EXPECT_EQ(carriedCase(cut.substr(0, cut.size() / 2)).json, std::nullopt);
}

TEST(DocxPackage, PropertiesNameTheProgramTheBasisAndTheCase) {
    auto parts = zipEntries(book::bookDocxBytes(smallBook(), metadata2021(aCase)));
    const std::string& core = parts["docProps/core.xml"];
    EXPECT_TRUE(contains(core, "<dc:title>某大厦全玻幕墙设计计算书</dc:title>")) << core;
    EXPECT_TRUE(contains(core, "<dc:creator>glassfin</dc:creator>")) << core;
    // The hash is in the keywords too, so the case can be identified from the file's properties
    // without opening the custom part.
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
    // The closing "<" makes the stored version match as a whole: a longer one that merely starts
    // the same way would fail.
    EXPECT_TRUE(contains(custom, std::string(R"(name="glassfinVersion"><vt:lpwstr>)") +
                                     program::version + "<"));
    // The custom XML part is tied to the main document and declared.
    EXPECT_TRUE(
        contains(parts["word/_rels/document.xml.rels"], R"(Target="../customXml/item1.xml")"));
    EXPECT_TRUE(contains(parts["[Content_Types].xml"], R"(PartName="/customXml/itemProps1.xml")"));
    EXPECT_TRUE(contains(parts["customXml/_rels/item1.xml.rels"], R"(Target="itemProps1.xml")"));
    // Escaping for XML works on top of the JSON's own: the backslash stays and the quote after it
    // becomes &quot;, so <\"工程\"> is stored as &lt;\&quot;工程\&quot;&gt;.
    EXPECT_TRUE(contains(parts["customXml/item1.xml"], R"(&lt;\&quot;工程\&quot;&gt;)"));
}

TEST(DocxPackage, TheReportOf2003KeepsItsMainPartAndNamesItsBasis) {
    ReportDocument d = report2003();
    // Called without metadata, docxBytes uses its defaults: basis 2003, the general title and no
    // case. The keywords then end after the basis, and the main document's relationships are an
    // empty element.
    auto parts = zipEntries(docxBytes(d));
    EXPECT_EQ(parts["word/document.xml"], documentXml(d));
    EXPECT_EQ(
        parts["word/_rels/document.xml.rels"],
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)");
    EXPECT_TRUE(
        contains(parts["docProps/core.xml"], "<cp:keywords>glassfin; basis 2003</cp:keywords>"));
    EXPECT_TRUE(contains(parts["docProps/core.xml"], "<dc:title>全玻幕墙设计计算书</dc:title>"));
    EXPECT_FALSE(parts.contains("customXml/item1.xml"));
}

TEST(DocxPackage, SameInputsGiveTheSameBytes) {
    // A clock time or a random id written anywhere in the package could break this equality.
    EXPECT_EQ(docxBytes(report2003(), reportMetadata(aCase)),
              docxBytes(report2003(), reportMetadata(aCase)));
    EXPECT_EQ(book::bookDocxBytes(smallBook(), metadata2021(aCase)),
              book::bookDocxBytes(smallBook(), metadata2021(aCase)));
}

TEST(DocxPackage, InvalidBytesInTheCaseNeverReachTheFile) {
    std::string odd = "{\"projectName\": \"a\xFF\x01"
                      "b\"}";
    // FF becomes U+FFFD and the control character 01 disappears. What reads back is therefore the
    // cleaned text, not the input; byte-for-byte return holds for cases that are valid to begin
    // with.
    auto parts = zipEntries(docxBytes(report2003(), reportMetadata(odd)));
    EXPECT_TRUE(contains(parts["customXml/item1.xml"], "a\xEF\xBF\xBD"
                                                       "b"));
    EXPECT_EQ(carriedCase(docxBytes(report2003(), reportMetadata(odd))).json,
              "{\"projectName\": \"a\xEF\xBF\xBD"
              "b\"}");
}

// The case a report carries must read back byte for byte: its hash and the report made
// again from it depend on that.
TEST(DocxPackage, TheCaseReadsBackByteForByte) {
    // This text mixes LF, CR LF and a tab on purpose. The default xmlText drops all three, and an
    // XML parser turns a literal CR LF into LF, so the case needs its own way of writing them.
    const std::string written = "{\n  \"projectName\": \"x\",\r\n\t\"Z\": \"15\"\n}";
    for (const std::string& bytes : {docxBytes(report2003(), reportMetadata(written)),
                                     book::bookDocxBytes(smallBook(), metadata2021(written))}) {
        EXPECT_EQ(carriedCase(bytes).json, written);
        // The stored hash is that of the case as given, before any escaping.
        EXPECT_TRUE(contains(zipEntries(bytes)["customXml/item1.xml"],
                             "hash=\"" + caseHash(written) + "\""));
    }
}

TEST(DocxPackage, ADocxIsAZipWithAMainDocument) {
    EXPECT_TRUE(isDocx(docxBytes(report2003())));
    // A package without a case is still a docx, so the check cannot depend on the custom part.
    EXPECT_TRUE(isDocx(book::bookDocxBytes(smallBook(), metadata2021(std::nullopt))));
    EXPECT_FALSE(isDocx(""));
    // A bare JSON case must be told apart from a report that carries one.
    EXPECT_FALSE(isDocx("{\"Z\": \"15\"}"));
    std::string whole = docxBytes(report2003());
    EXPECT_FALSE(isDocx(whole.substr(0, whole.size() / 2)));
}

} // namespace
} // namespace glassfin
