#include "report/docx/docx_export.h"
#include "report/report_document.h"

#include <gtest/gtest.h>

namespace glassfin {
namespace {

TEST(ReportDocument, PiecesRunOnUntilACarriageReturn) {
    ReportDocument d;
    d.type(" 本工程选用大片玻璃种类为:");
    d.type("10.000mm");
    d.type("钢化玻璃\r");
    d.type("  two  blanks  \r\r");
    d.type("open");
    EXPECT_EQ(d.paragraphs(),
              (std::vector<std::string>{" 本工程选用大片玻璃种类为:10.000mm钢化玻璃",
                                        "  two  blanks  ", "", "open"}));
    EXPECT_EQ(d.plainText(),
              " 本工程选用大片玻璃种类为:10.000mm钢化玻璃\n  two  blanks  \n\nopen\n");
    EXPECT_FALSE(d.formatted());
}

TEST(ReportDocument, KeepsTabsAndLeavesOutWhatNoDocumentHolds) {
    ReportDocument d;
    d.type(std::string("a\tb\x01\x1f\nc\xEF\xBF\xBE") + "d\r");
    EXPECT_EQ(d.paragraphs().front(), "a\tbcd");
}

TEST(ReportDocument, TypesIllFormedUtf8AsReplacementCharacters) {
    // A city name from a damaged table: surrogate, overlong form, lead byte F5, cut sequence.
    ReportDocument d;
    d.type("城\xED\xA0\x80|\xC0\xAF|\xF5|\xE5\x8C\r");
    EXPECT_EQ(d.paragraphs().front(), "城\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD|\uFFFD|\uFFFD");
}

TEST(DocxExport, EscapesEveryTextAndKeepsBlanks) {
    ReportDocument d;
    d.type(" A&B <\"x\"> 'y'\tz \r");
    std::string xml = documentXml(d);
    EXPECT_NE(
        xml.find(
            R"(<w:t xml:space="preserve"> A&amp;B &lt;&quot;x&quot;&gt; &apos;y&apos;</w:t><w:tab/><w:t xml:space="preserve">z </w:t>)"),
        std::string::npos)
        << xml;
    EXPECT_EQ(xml.find("w:rFonts"), std::string::npos); // the word processor's defaults
    d.format();
    xml = documentXml(d);
    EXPECT_NE(xml.find(R"(<w:jc w:val="left"/>)"), std::string::npos);
    EXPECT_NE(xml.find(R"(w:eastAsia="宋体")"), std::string::npos);
    EXPECT_NE(xml.find(R"(<w:sz w:val="22"/>)"), std::string::npos);
}

TEST(DocxExport, SameDocumentGivesTheSameBytes) {
    ReportDocument d;
    d.type("全玻幕墙设计计算书\r");
    std::string bytes = docxBytes(d);
    EXPECT_EQ(bytes.substr(0, 2), "PK");
    EXPECT_EQ(bytes, docxBytes(d));
}

} // namespace
} // namespace glassfin
