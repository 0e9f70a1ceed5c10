/*
 * Checks the WordprocessingML written for a Book, mostly by searching for exact fragments in the
 * strings that the document, styles, header and footer functions return. Most tests start from one
 * sample book that holds each feature they look for, and some change its cover first. The last
 * test opens the finished package and ties it to the string tests by requiring its main part to
 * equal bookDocumentXml for the same book. The fragments fix attribute order and spacing too, so a
 * harmless-looking change of markup shows up here.
 */
#include "report/docx/book_docx_export.h"

#include "zip_entries.h"

#include <gtest/gtest.h>

namespace glassfin::book {
namespace {

using glassfin::testing::contains;
using glassfin::testing::count;
using glassfin::testing::zipEntries;

// Several tests depend on the details here: two heading levels, a subscript and a unit with a
// power, one plain and one red table row, a page break in the body, and a last paragraph with XML
// specials, a tab and an invalid byte. The signatures stay unset, so the cover prints blanks for
// them.
Book sampleBook() {
    Book b;
    b.cover.project = "滨江大厦";
    b.cover.site = "上海";
    b.heading1("一、风荷载");
    b.heading2("1. 风荷载标准值");
    b.paragraph(RichText().text("w").sub("k").text("=1.000").unit(Unit::KiloNewtonPerSquareMetre));
    b.table(Table{{{"项目", "比值", "结论"}},
                  {{{"面板强度", "0.500", "满足"}, false}, {{"肋挠度", "1.200", "不满足"}, true}},
                  {3, 1, 1}});
    b.pageBreak();
    b.paragraph("A&B <x>\t'y' \xFF", Alignment::Centre);
    return b;
}

TEST(BookDocx, HeadingsUseTheHeadingStylesWithOutlineLevels) {
    // Headings are bookmarked even though this book has no list of contents. Ids count from 1 and
    // names from _Toc100000, in the order of the headings, so an added heading before these shifts
    // both.
    std::string xml = bookDocumentXml(sampleBook());
    EXPECT_TRUE(contains(
        xml,
        R"(<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:bookmarkStart w:id="1" w:name="_Toc100000"/><w:r><w:t xml:space="preserve">一、风荷载</w:t></w:r><w:bookmarkEnd w:id="1"/></w:p>)"));
    EXPECT_TRUE(contains(
        xml,
        R"(<w:pStyle w:val="Heading2"/></w:pPr><w:bookmarkStart w:id="2" w:name="_Toc100001"/><w:r><w:t xml:space="preserve">1. 风荷载标准值</w:t>)"));
    std::string styles = bookStylesXml();
    struct Style {
        std::string_view id, name, outline;
    };
    // Outline levels count from 0 in the file, so heading 1 has level 0 and heading 2 has level 1.
    for (Style s : {Style{"Heading1", "heading 1", "0"}, Style{"Heading2", "heading 2", "1"}}) {
        auto at = styles.find(std::string(R"(w:styleId=")") + std::string(s.id) + "\"");
        ASSERT_NE(at, std::string::npos) << s.id;
        // Cuts out this one style up to its closing tag, so that a name or level found in another
        // style cannot satisfy the checks. The assertion before it matters: substr would throw on
        // npos.
        std::string style = styles.substr(at, styles.find("</w:style>", at) - at);
        EXPECT_TRUE(
            contains(style, std::string(R"(<w:name w:val=")") + std::string(s.name) + "\""));
        EXPECT_TRUE(contains(style, std::string(R"(<w:outlineLvl w:val=")") +
                                        std::string(s.outline) + "\""));
    }
}

TEST(BookDocx, FontsPageAndTableStyle) {
    std::string styles = bookStylesXml();
    EXPECT_TRUE(contains(
        styles,
        R"(<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体")"));
    auto table = styles.substr(styles.find(R"(w:styleId="BookTable")"));
    for (std::string_view side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        EXPECT_TRUE(contains(table, "<w:" + std::string(side) + R"( w:val="single")")) << side;
    }
    std::string xml = bookDocumentXml(sampleBook());
    // A4 in twips, 1440 to the inch: 210 mm is 11906 and 297 mm is 16838 after rounding.
    EXPECT_TRUE(contains(xml, R"(<w:pgSz w:w="11906" w:h="16838"/>)"));
    EXPECT_TRUE(contains(
        xml,
        R"(<w:headerReference w:type="default" r:id="rId3"/><w:footerReference w:type="default" r:id="rId4"/>)"));
}

TEST(BookDocx, SuperscriptsSubscriptsAndRedRowsAreRunProperties) {
    std::string xml = bookDocumentXml(sampleBook());
    EXPECT_TRUE(contains(
        xml,
        R"(<w:r><w:rPr><w:vertAlign w:val="subscript"/></w:rPr><w:t xml:space="preserve">k</w:t></w:r>)"));
    EXPECT_TRUE(contains(
        xml,
        R"(<w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:t xml:space="preserve">2</w:t></w:r>)"));
    // A red row colours the runs of its cells, so the mark is looked for on the run and not on the
    // row.
    EXPECT_TRUE(contains(
        xml, R"(<w:rPr><w:color w:val="FF0000"/></w:rPr><w:t xml:space="preserve">不满足</w:t>)"));
    // The ">" straight before 满足 keeps the red 不满足 of the other row from matching, so this line
    // really looks at the row that passed.
    EXPECT_FALSE(
        contains(xml, R"(<w:color w:val="FF0000"/></w:rPr><w:t xml:space="preserve">满足</w:t>)"));
    // The header row is bold and repeats on every page the table runs over.
    EXPECT_EQ(count(xml, "<w:tblHeader/>"), 1u);
    EXPECT_TRUE(
        contains(xml, R"(<w:rPr><w:b/><w:bCs/></w:rPr><w:t xml:space="preserve">项目</w:t>)"));
}

TEST(BookDocx, ColumnsFollowTheirWeightsAndShortRowsArePadded) {
    Book b;
    b.table(Table{{{"a", "b"}}, {{{"only one"}, false}, {{"1", "2", "3"}, false}}, {2, 1}});
    // The longest row sets the number of columns. Of the 9026 twips the weight 2 of 4 takes 4513;
    // each remaining quarter would be 2256.5, so one column gets 2256 and the other 2257 and the
    // sum stays exact.
    std::string xml = bookDocumentXml(b);
    // Three columns over the 9026 twips of text: weights 2, 1 and 1 (the unweighted third).
    EXPECT_TRUE(contains(
        xml,
        R"(<w:tblGrid><w:gridCol w:w="4513"/><w:gridCol w:w="2256"/><w:gridCol w:w="2257"/></w:tblGrid>)"));
    // The header, the row of one cell and the row of three all come out with three cells, 3 × 3 =
    // 9.
    EXPECT_EQ(count(xml, "<w:tc>"), 9u);
    // The empty paragraph keeps a table that follows directly from running together with this one
    // in Word.
    EXPECT_TRUE(contains(xml, "</w:tbl><w:p/>"));
}

TEST(BookDocx, EveryTextIsEscapedAndValid) {
    std::string xml = bookDocumentXml(sampleBook());
    // The tab becomes an element between two texts. Left inside the text it would be lost, since
    // xmlText drops tabs by default. The replacement bytes stand in an ordinary literal because a
    // raw one does not read hex escapes.
    EXPECT_TRUE(contains(
        xml,
        R"(<w:t xml:space="preserve">A&amp;B &lt;x&gt;</w:t><w:tab/><w:t xml:space="preserve">&apos;y&apos; )"
        "\xEF\xBF\xBD</w:t>"));
    EXPECT_TRUE(contains(xml, R"(<w:pPr><w:jc w:val="center"/></w:pPr>)"));
}

TEST(BookDocx, CoverComesFirstThenAPageBreak) {
    Book b = sampleBook();
    // Only this signature is filled in, so one run of the test sees both a name and, on the 校对
    // line, the underscores of a blank.
    b.cover.calculatedBy = "张三";
    std::string xml = bookDocumentXml(b);
    auto title = xml.find("全玻幕墙设计计算书");
    auto signature = xml.find("计算：</w:t></w:r><w:r><w:t xml:space=\"preserve\">张三");
    auto blank = xml.find("校对：</w:t></w:r><w:r><w:t xml:space=\"preserve\">____");
    // find gives the first break. The sample has another one in its body after the headings, so if
    // the cover wrote none, that later break would be found and the comparison with the first
    // heading would fail.
    auto pageBreak = xml.find(R"(<w:br w:type="page"/>)");
    auto firstHeading = xml.find("Heading1");
    // npos is the largest position, so a missing text could pass a less-than check; these
    // assertions rule that out first.
    ASSERT_NE(title, std::string::npos);
    ASSERT_NE(signature, std::string::npos);
    ASSERT_NE(blank, std::string::npos);
    EXPECT_LT(title, signature);
    EXPECT_LT(signature, pageBreak);
    EXPECT_LT(pageBreak, firstHeading);
}

TEST(BookDocx, HeaderNamesTheProjectAndFooterCountsPages) {
    Book b = sampleBook();
    EXPECT_TRUE(contains(bookHeaderXml(b), ">滨江大厦</w:t>"));
    // With no project name the header falls back to the title of the book rather than staying
    // empty.
    b.cover.project.clear();
    EXPECT_TRUE(contains(bookHeaderXml(b), ">全玻幕墙设计计算书</w:t>"));
    std::string footer = bookFooterXml();
    auto page = footer.find("<w:instrText xml:space=\"preserve\"> PAGE </w:instrText>");
    auto pages = footer.find("<w:instrText xml:space=\"preserve\"> NUMPAGES </w:instrText>");
    ASSERT_NE(page, std::string::npos);
    ASSERT_NE(pages, std::string::npos);
    // The order checked is 第 PAGE 页 共 NUMPAGES 页. The closing tag straight after the last 页 tells
    // it from the 页 that precedes 共.
    EXPECT_LT(footer.find(">第 </w:t>"), page);
    EXPECT_LT(page, footer.find("> 页 共 </w:t>"));
    EXPECT_LT(footer.find("> 页 共 </w:t>"), pages);
    EXPECT_LT(pages, footer.find("> 页</w:t>"));
}

TEST(BookDocx, PackageHoldsAndDeclaresEveryPart) {
    // The metadata are a title, the basis, an empty list of code editions and no carried case.
    auto parts = zipEntries(bookDocxBytes(sampleBook(), PackageMetadata{"t", "2021", "", {}}));
    // A part has to appear three times to be usable: as an entry of the zip, in the content types
    // under its absolute name, and in the relationships of the main document under a name relative
    // to word/.
    for (std::string_view name : {"styles.xml", "settings.xml", "header1.xml", "footer1.xml"}) {
        EXPECT_TRUE(parts.contains("word/" + std::string(name))) << name;
        EXPECT_TRUE(
            contains(parts["[Content_Types].xml"], "PartName=\"/word/" + std::string(name)));
        EXPECT_TRUE(
            contains(parts["word/_rels/document.xml.rels"], "Target=\"" + std::string(name)));
    }
    EXPECT_EQ(parts["word/document.xml"], bookDocumentXml(sampleBook()));
}

} // namespace
} // namespace glassfin::book
