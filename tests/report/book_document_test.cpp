/*
 * Checks the pieces a calculation book is built from before any file format is involved: styled
 * text runs, the ordered list of blocks, the cover lines, the cover date and the escaping of text
 * for XML. RichText calls chain and end in runs() or plain(), and the tests compare whole run
 * lists, so a run too many, a lost style or a wrong join fails. The book tests fill a Book or
 * Cover and read it back through blocks() or coverLines(). The XML tests feed raw bytes to xmlText
 * and appendXmlText and compare the exact output.
 */
#include "report/book_document.h"
#include "report/docx/xml_text.h"

#include "report/basis2021/book_date.h"

#include <gtest/gtest.h>

namespace glassfin::book {
namespace {

TEST(RichText, JoinsNeighbouringRunsOfOneStyle) {
    RichText f;
    // The empty subscript after "gz" must leave no run behind: eight runs come out of nine calls.
    f.text("w").sub("k").text("=β").sub("gz").sub("").text("μ").sub("z").text("w").sub("0");
    EXPECT_EQ(f.runs(), (std::vector<TextRun>{{"w", Baseline::Normal},
                                              {"k", Baseline::Subscript},
                                              {"=β", Baseline::Normal},
                                              {"gz", Baseline::Subscript},
                                              {"μ", Baseline::Normal},
                                              {"z", Baseline::Subscript},
                                              {"w", Baseline::Normal},
                                              {"0", Baseline::Subscript}}));
    // plain() drops the styles and gives the bare characters, so the subscripts stand in line with
    // the rest.
    EXPECT_EQ(f.plain(), "wk=βgzμzw0");
}

// The unit's letters join the number before them when both are on the baseline: "1.000" and "m"
// give the single run "1.000m", while kN/m² gives "1.000kN/m" and a separate superscript "2".
TEST(RichText, UnitsWriteTheirPowersAsSuperscripts) {
    struct Case {
        Unit unit;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {Unit::Metre, {{"1.000m"}}},
        {Unit::Millimetre, {{"1.000mm"}}},
        {Unit::KiloNewtonPerSquareMetre, {{"1.000kN/m"}, {"2", Baseline::Superscript}}},
        {Unit::NewtonPerSquareMetre, {{"1.000N/m"}, {"2", Baseline::Superscript}}},
        {Unit::NewtonPerSquareMillimetre, {{"1.000N/mm"}, {"2", Baseline::Superscript}}},
        {Unit::NewtonMillimetre, {{"1.000N·mm"}}},
    };
    for (const Case& c : cases) {
        // The message prints the unit alone, which tells the failing case apart since every case
        // starts from "1.000".
        EXPECT_EQ(RichText("1.000").unit(c.unit).runs(), c.runs) << RichText().unit(c.unit).plain();
    }
}

TEST(RichText, RedMarksWhatIsThereAndAppendKeepsStyles) {
    RichText verdict("不满足");
    // red() acts on the runs already present, so it must come after the text it is to colour.
    // Called on an empty RichText it would have nothing to mark.
    verdict.red();
    RichText line;
    // The appended run keeps its red, but the colour does not spread: "!" follows as a run of its
    // own without it. In the expected list the last two fields of a run are bold and then red.
    line.text("σ").sub("1").text(" ").append(verdict).text("!").bold("注");
    EXPECT_EQ(line.runs(), (std::vector<TextRun>{{"σ"},
                                                 {"1", Baseline::Subscript},
                                                 {" "},
                                                 {"不满足", Baseline::Normal, false, true},
                                                 {"!"},
                                                 {"注", Baseline::Normal, true}}));
}

TEST(Book, KeepsBlocksInTheirOrder) {
    Book book;
    book.heading1("一、设计依据");
    book.heading2("1. 风荷载");
    book.paragraph(RichText("x").sup("2"), Alignment::Centre);
    book.table(Table{{{"项目", "结果"}}, {{{"a", "b"}, true}}, {}});
    book.pageBreak();
    // An assertion rather than an expectation, because the lines below index up to block 4 and
    // must not run past the end.
    ASSERT_EQ(book.blocks().size(), 5u);
    // std::get throws when the block holds another kind, so these lines check the type of each
    // block as well as its content.
    EXPECT_EQ(std::get<Heading>(book.blocks()[0]).level, HeadingLevel::One);
    EXPECT_EQ(std::get<Heading>(book.blocks()[1]).text.plain(), "1. 风荷载");
    EXPECT_EQ(std::get<Paragraph>(book.blocks()[2]).alignment, Alignment::Centre);
    EXPECT_TRUE(std::get<Table>(book.blocks()[3]).rows.front().red);
    EXPECT_TRUE(std::holds_alternative<PageBreak>(book.blocks()[4]));
}

TEST(Book, CoverLinesHoldEveryFieldAndTheFourSignatureLines) {
    // calculatedBy is the one signatory left unset, which is what puts the row of underscores on
    // the 计算 line.
    Cover cover;
    cover.project = "滨江大厦";
    cover.site = "上海";
    cover.basis = "2021年规范";
    cover.codeEditions = {"JGJ102-2003", "GB50009-2012"};
    cover.programName = "glassfin";
    cover.programVersion = "1.0";
    cover.revision = "A版 2027-01-04";
    cover.checkedBy = "李四";
    cover.reviewedBy = "Li Si";
    cover.approvedBy = "欧阳建国工程师";
    cover.designOrg = "华东建筑设计院";
    cover.projectNumber = "HD-2026-017";
    cover.date = "2026年12月24日";
    // The blank is 12 half-width columns, and a Chinese character or ideographic space takes two.
    // 李四 takes 4 and gets four wide spaces; "Li Si" takes 5 and gets three wide spaces and one
    // narrow one, 5 + 6 + 1 = 12. Four more wide spaces then lead to 年 on every line. The seven
    // characters of 欧阳建国工程师 take 14, so that name gets no padding and its date stands two columns
    // further right.
    auto lines = coverLines(cover);
    // A name not given leaves a blank to sign on; a short name is padded to the blank's width
    // so that the dates, written by hand, stand one under another.
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{
                         {"工程名称", "滨江大厦"},
                         {"工程地点", "上海"},
                         {"设计单位", "华东建筑设计院"},
                         {"工程编号", "HD-2026-017"},
                         {"计算依据", "2021年规范(JGJ102-2003、GB50009-2012)"},
                         {"版次", "A版 2027-01-04"},
                         {"计算", "____________　　　　年　　月　　日"},
                         {"校对", "李四　　　　　　　　年　　月　　日"},
                         {"审核", "Li Si　　　 　　　　年　　月　　日"},
                         {"审定", "欧阳建国工程师　　　　年　　月　　日"},
                         {"日期", "2026年12月24日"},
                         {"计算程序", "glassfin 1.0"},
                     }));
}

// The day is counted in UTC: 1798070400 is exactly 20811 days of 86400 seconds, and one second
// less still belongs to the 23rd. Local time would move that boundary. Month and day carry no
// leading zero.
TEST(Book, TheCoverIsDatedTheDayTheBookIsWritten) {
    EXPECT_EQ(book2021::bookDateOf(0), "1970年1月1日");
    EXPECT_EQ(book2021::bookDateOf(1798070400), "2026年12月24日");
    EXPECT_EQ(book2021::bookDateOf(1798070399), "2026年12月23日");
}

TEST(XmlText, EscapesSpecialsAndWritesOnlyValidUtf8) {
    struct Case {
        std::string text;
        std::string xml;
    };
    // Ill-formed bytes turn into U+FFFD, one for each longest part that could still have begun a
    // character. E5 85 is a proper start cut short and gives one; after ED the byte A0 cannot
    // follow, so ED A0 80 gives three. Control characters and non-characters are well formed and
    // vanish without a mark. Some literals are split because a following "b" or "c" would be read
    // as part of the hex escape.
    const Case cases[] = {
        {"A&B <\"x\"> 'y'", "A&amp;B &lt;&quot;x&quot;&gt; &apos;y&apos;"},
        {"全玻 μ σ ² — 𝛼", "全玻 μ σ ² — 𝛼"},
        {"a\tb\x01\x1f\n\r\x7f"
         "c",
         "abc"},                                        // control characters, the tab too
        {"x\xC2\x85y\xEF\xBF\xBEz\xEF\xBF\xBF", "xyz"}, // C1 control, non-characters
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},                                                    // a byte that starts nothing
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong '/'
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate
        {"\xE5\x85", "\xEF\xBF\xBD"}, // cut off at the end: one maximal ill-formed part
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // > U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(xmlText(c.text), c.xml) << c.text;
    }
}

// DEL and U+0085 are legal in XML 1.0 but dropped by default; LegalControls::Keep lets them
// through. 0x01 is not legal there and goes in both modes, and "<" is escaped in both.
TEST(XmlText, TheReportOf2003KeepsWhatXmlCanHold) {
    EXPECT_EQ(xmlText("a\x7f\xC2\x85\x01<"), "a&lt;");
    std::string xml;
    appendXmlText(xml, "a\x7f\xC2\x85\x01<", LegalControls::Keep);
    EXPECT_EQ(xml, "a\x7f\xC2\x85&lt;");
}

} // namespace
} // namespace glassfin::book
