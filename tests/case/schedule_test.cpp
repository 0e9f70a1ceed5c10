// Schedules read from CSV and .xlsx as spreadsheets save them, and written back.

#include "calc/input/text_limits.h"
#include "calc/text/numbers.h"
#include "case/case_field_source.h"
#include "case/case_json.h"
#include "case/case_schedule.h"
#include "case/schedule.h"
#include "case/schedule_csv.h"
#include "case/schedule_results.h"
#include "case/schedule_run.h"
#include "case/schedule_xlsx.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <zip.h>

#include <functional>
#include <memory>

namespace glassfin {
namespace {

// Turns UTF-8 test text into the bytes of a GB18030 file. iconv advances the two pointers and
// counts down the bytes left, so the result's length is known only after the call.
std::string gb18030(const std::string& utf8) {
    iconv_t converter = iconv_open("GB18030", "UTF-8");
    // A copy, because iconv takes its input through a pointer to non-const char.
    std::string in = utf8;
    // No character needs more than twice its UTF-8 length in GB18030, so double the input is
    // enough, with 8 bytes over.
    std::string out(in.size() * 2 + 8, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    // Cuts the buffer to what was written. For one 幕, 3 bytes in UTF-8 and 2 in GB18030, the
    // buffer has 14 bytes, 12 are left, and 2 remain.
    out.resize(out.size() - outLeft);
    return out;
}

// Reads a CSV that must be accepted. A helper that returns a value can't use ASSERT, so a refusal
// is recorded as a failure and an empty schedule goes back; callers check the sizes before they
// index.
Schedule scheduleOf(std::string bytes) {
    ScheduleRead read = readScheduleCsv(std::move(bytes));
    EXPECT_TRUE(read.schedule) << read.problem;
    return read.schedule.value_or(Schedule{});
}

// `n` Han characters.
std::string han(std::size_t n) {
    // Each 幕 takes 3 bytes in UTF-8, so han(200) is 600 bytes: a limit counted in bytes instead of
    // characters would give itself away.
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += "幕";
    }
    return text;
}

// The counterpart of scheduleOf: the CSV must be refused, and the message is returned for the
// caller to search.
std::string problemOf(std::string bytes) {
    ScheduleRead read = readScheduleCsv(std::move(bytes));
    EXPECT_FALSE(read.schedule);
    return read.problem;
}

// Mixes a key (b) with captions (玻璃短边 for a, 地面标高 for Z) and leaves b empty in its second row. No
// cell holds a comma or a quote, so the test below can swap separators by plain replacement.
const std::string plainCsv = "label,玻璃短边,b,地面标高\n"
                             "A1 首层大堂,2.0,6.0,6\n"
                             "B1 标准层,1.5,,45\n";

TEST(ScheduleCsv, ReadsEachEncodingSeparatorAndLineEnd) {
    // Replaces every comma, which is right only because plainCsv has none inside a cell.
    auto semicolons = [](std::string text) {
        for (char& c : text) {
            c = c == ',' ? ';' : c;
        }
        return text;
    };
    // Writes each line feed as CR LF, as spreadsheets on Windows save a CSV.
    auto crlf = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        return out;
    };
    struct Saved {
        const char* what;
        std::string bytes;
    };
    // Each entry is the same table in other bytes, so one set of expectations serves them all. The
    // last one drops the final line feed: the last row must be read without it.
    const Saved saved[] = {
        {"UTF-8", plainCsv},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + plainCsv},
        {"GB18030", gb18030(plainCsv)},
        {"semicolons, CRLF", crlf(semicolons(plainCsv))},
        {"GBK, semicolons, CRLF", gb18030(crlf(semicolons(plainCsv)))},
        {"no line end at the end", plainCsv.substr(0, plainCsv.size() - 1)},
    };
    for (const Saved& s : saved) {
        // Puts the variant's name into every failure below, which would otherwise look the same
        // for all of them.
        SCOPED_TRACE(s.what);
        Schedule schedule = scheduleOf(s.bytes);
        // Stops before the indexing below if a separator was missed: the header would then be a
        // single column.
        ASSERT_EQ(schedule.columns.size(), 4u);
        EXPECT_EQ(columnKey(schedule.columns[1]), "a");
        EXPECT_EQ(columnKey(schedule.columns[3]), "Z");
        ASSERT_EQ(schedule.rows.size(), 2u);
        EXPECT_EQ(schedule.rows[0].label(), "A1 首层大堂");
        // Rows are counted from 1 and the header isn't one of them.
        EXPECT_EQ(schedule.rows[0].line, 1);
        EXPECT_EQ(schedule.rows[0].fields.text(Field::a), "2.0");
        EXPECT_EQ(schedule.rows[1].fields.text(Field::Z), "45");
        // An empty cell leaves the key to the base case.
        EXPECT_FALSE(schedule.rows[1].fields.text(Field::b));
    }
}

TEST(ScheduleCsv, QuotedLabelsHoldSeparatorsQuotesAndLineBreaks) {
    // The labels hold, in turn, a separator, doubled quotes that stand for one quote each, and a
    // line break. The break inside the quotes stays CR LF as written and doesn't end the row.
    Schedule schedule = scheduleOf("label,a\r\n"
                                   "\"C2 顶层,雨篷\",1.2\r\n"
                                   "\"说 \"\"北\"\" 面\",1.3\r\n"
                                   "\"两行\r\n的名字\",1.4\r\n"
                                   "D1,1.5\r\n");
    ASSERT_EQ(schedule.rows.size(), 4u);
    EXPECT_EQ(schedule.rows[0].label(), "C2 顶层,雨篷");
    EXPECT_EQ(schedule.rows[1].label(), "说 \"北\" 面");
    EXPECT_EQ(schedule.rows[2].label(), "两行\r\n的名字");
    // Rows are counted, not lines: the row after a label of two lines is still row 4.
    EXPECT_EQ(schedule.rows[3].line, 4);
    EXPECT_EQ(schedule.rows[3].fields.text(Field::a), "1.5");
}

TEST(ScheduleCsv, HeadersAreKeysOrCaptions) {
    // Headers may be captions or keys, in any mix, and the blanks around finT1 don't count. The
    // order is that of the file, not of the fields.
    Schedule schedule =
        scheduleOf("玻璃厚度 外片, finT1 ,计算依据,Lbxz,风压分区\n12,15,2021,200,墙角区\n");
    ASSERT_EQ(schedule.columns.size(), 5u);
    const ScheduleRow& row = schedule.rows.at(0);
    EXPECT_EQ(row.fields.text(Field::t1), "12");
    EXPECT_EQ(row.fields.text(Field::finT1), "15");
    EXPECT_EQ(row.fields.text(Field::basis), "2021");
    // The fin depth Lbxz isn't one of the Field values; it has its own accessor, hr().
    EXPECT_EQ(row.fields.hr(), "200");
    EXPECT_EQ(row.fields.text(Field::windZone), "墙角区");
}

TEST(ScheduleCsv, RefusesWhatIsNoSchedule) {
    struct Refused {
        std::string bytes;
        std::string named; // what the message must name
    };
    // The bytes after the byte order mark aren't UTF-8. Without the mark a file may be read as
    // GB18030, but the mark settles the encoding, so this one is refused. The NUL entry passes its
    // length, 10, because the literal would otherwise end at the zero byte.
    const Refused refused[] = {
        {"label,a,宽度\n1,2,3\n", "宽度"},
        {"a,玻璃短边\n1,2\n", "a"},
        {"", "列名"},
        {"label,a\n\"open,1\n", "第1行"},
        {"\xEF\xBB\xBF"
         "label\n\xB1\xEA\n",
         "UTF-8"},
        {std::string("label\nA\0B\n", 10), "NUL"},
        // A label the book's chapter heading can't hold.
        {"label,a\nA1,1.2\n" + han(201) + ",1.5\n", "第2行 名称超过 200 个字符"},
    };
    for (const Refused& r : refused) {
        std::string problem = problemOf(r.bytes);
        // Only the telling part of the message is searched for, so its wording can change around
        // it; the whole message is printed on failure.
        EXPECT_NE(problem.find(r.named), std::string::npos) << problem;
    }
}

// A label of as many characters as the book lays out reads, in a CSV and in a case file.
TEST(ScheduleCsv, ALabelAtTheBookLimitReads) {
    // Built from the constant, so it stays exactly at the limit if that changes; the messages
    // looked for in these tests name 200.
    std::string label = han(bookTextLimit);
    EXPECT_EQ(scheduleOf("label,a\n" + label + ",1.2\n").rows.at(0).label(), label);
    // The same label through the case file's reader, which has to draw the line at the same length
    // as the CSV's.
    CaseScheduleRead read =
        scheduleOfCase(R"({"version": 2, "schedule": [{"label": ")" + label + R"("}]})");
    ASSERT_TRUE(read.schedule) << read.problem;
    EXPECT_EQ(read.schedule->rows.at(0).label(), label);
    // One more 幕 is added before the closing quote, so the label is one character over the limit
    // and the whole schedule is refused, with the row and field named.
    read = scheduleOfCase(R"({"version": 2, "schedule": [{"label": ")" + label + R"(幕"}]})");
    EXPECT_FALSE(read.schedule);
    EXPECT_NE(read.problem.find("schedule row 1: field label is longer than 200"),
              std::string::npos)
        << read.problem;
}

TEST(ScheduleCsv, ARowBeyondTheHeaderKeepsItsProblemAndTheOthersRead) {
    // Two columns are declared. B's 9 stands in a third one, so B keeps a problem; C's third cell
    // is empty and does no harm; the last line has only empty cells and gives no row. Four lines
    // therefore make three rows.
    Schedule schedule = scheduleOf("label,a\nA,1.2\nB,1.3,9\nC,1.4,\n,\n");
    ASSERT_EQ(schedule.rows.size(), 3u); // the empty row is passed over
    EXPECT_TRUE(schedule.rows[0].problem().empty());
    EXPECT_NE(schedule.rows[1].problem().find("第3列"), std::string::npos);
    EXPECT_TRUE(schedule.rows[2].problem().empty()); // an empty cell beyond is no text
}

TEST(ScheduleCsv, AnExportedScheduleReadsBackAsItsInputs) {
    // Seven columns are written but only label and a are inputs. The row number, the check's ratio
    // and the verdict are results, recognised by their headers and passed over, so an exported
    // file can be read again.
    Schedule schedule = scheduleOf("line,label,a,panel_strength,governing,governing_ratio,verdict\n"
                                   "1,A,1.2,0.3,panel_strength,0.3,满足\n");
    ASSERT_EQ(schedule.columns.size(), 2u);
    EXPECT_EQ(schedule.rows.at(0).fields.text(Field::a), "1.2");
}

TEST(ScheduleCsv, WrittenTextsReadBackUnchanged) {
    OutputTable table;
    table.header = {"label", "a"};
    // Covers what needs quoting, what a spreadsheet would take for a formula, and labels that
    // begin with an apostrophe themselves. The writer marks a formula-like text with an
    // apostrophe, so writer and reader together must tell a mark that was added from one that
    // belongs to the label.
    const std::vector<std::string> labels = {
        "C2 顶层,雨篷", "说 \"北\"", "两行\r\n名字", "=HYPERLINK(\"x\")",
        "-5",           " 空格 ",    "@家",          "'+1",
        "\t=1+1",       "\r=1+1",    "'\t=2"};
    for (const auto& label : labels) {
        // The label stands first in its row, so the searches below can find it right after a line
        // end.
        table.rows.push_back({TableCell{label, std::nullopt, false, false, false},
                              TableCell{"1.2", std::nullopt, false, false, false}});
    }
    std::string csv = csvText(table);
    // The byte order mark is what lets a spreadsheet recognise the file as UTF-8 instead of the
    // system's own encoding.
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFlabel,a\r\n"));
    // A formula-like text is no formula for a spreadsheet; a negative number stays one.
    EXPECT_NE(csv.find("\"'=HYPERLINK"), std::string::npos);
    // The cell is neither quoted nor marked: it begins straight after the line end and the comma
    // follows the digit.
    EXPECT_NE(csv.find("\r\n-5,"), std::string::npos);
    // A TAB or CR first is a blank a spreadsheet skips before a formula: marked as = is.
    EXPECT_NE(csv.find("\r\n'\t=1+1,"), std::string::npos);
    // This label is quoted as well, because it holds a CR, and the mark goes inside the quotes.
    EXPECT_NE(csv.find("\r\n\"'\r=1+1\","), std::string::npos);
    // Compares the cells of the plain text table, so that quoting and marking are tested apart
    // from what a schedule makes of the cells.
    TextTableRead read = readCsvTable(csv);
    ASSERT_TRUE(read.table);
    ASSERT_EQ(read.table->rows.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(read.table->rows[i].cells.at(0), labels[i]);
    }
}

TEST(ScheduleRows, ARowOverTheBaseCase) {
    CaseFields base;
    base.text(Field::city) = "北京";
    base.text(Field::W0) = "0.45";
    base.text(Field::intensity) = "8";
    base.text(Field::a) = "1.5";
    base.text(Field::b) = "3.0";
    // Row A leaves city empty and so stays in the base's city; row B leaves a empty and names
    // another city.
    Schedule schedule = scheduleOf("label,a,city\nA,2.0,\nB,,上海\n");
    // A filled cell replaces the base's value, an empty one keeps it: a becomes 2.0 while b stays
    // 3.0.
    CaseFields same = rowCase(base, schedule.rows[0]);
    EXPECT_EQ(same.text(Field::a), "2.0");
    EXPECT_EQ(same.text(Field::b), "3.0");
    EXPECT_EQ(same.text(Field::W0), "0.45");
    // Another city brings its own climate.
    CaseFields moved = rowCase(base, schedule.rows[1]);
    // W0 and intensity were given for 北京. Row B gives neither, yet they must be dropped and not
    // inherited, or 上海 would be calculated with the wind load and intensity of another place.
    EXPECT_EQ(moved.text(Field::city), "上海");
    EXPECT_FALSE(moved.text(Field::W0));
    EXPECT_FALSE(moved.text(Field::intensity));
}

// A package of parts, zipped as a spreadsheet would.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& parts) {
    // libzip writes the archive into a buffer in memory, which is then read back as a string, so
    // no test needs a file on disk.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The archive takes over the source and frees it when it is closed. This extra reference keeps
    // the buffer alive so that it can be read afterwards.
    zip_source_keep(buffer);
    // ZIP_TRUNCATE starts an empty archive in place of reading the still empty buffer as one.
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : parts) {
        // The last argument, 0, leaves the memory with the caller and libzip doesn't copy it: the
        // contents must stay in place until zip_close. They belong to parts, which outlives the
        // call.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    // Only here are the parts read, compressed and written into the buffer; before it the buffer
    // holds no archive.
    zip_close(archive);
    zip_source_open(buffer);
    // The position at the end is the archive's size; the source then goes back to the start to be
    // read.
    zip_source_seek(buffer, 0, SEEK_END);
    auto size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    // Gives back the reference kept above, which frees the buffer.
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

// The first sheet in the book's order is 立面 with the relation rId7; its file name is found only
// through the relations.
const std::string workbookXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="立面" sheetId="1" r:id="rId7"/><sheet name="2" sheetId="2" r:id="rId8"/></sheets></workbook>)";
// Arranged so that a shortcut fails: the first sheet's relation comes second, its file isn't
// called sheet1.xml, and its target is an absolute path while the other is relative to xl/.
const std::string relationsXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId8" Type="x" Target="worksheets/sheet2.xml"/>
<Relationship Id="rId7" Type="x" Target="/xl/worksheets/first.xml"/></Relationships>)";
// The entries are numbered from 0: label, 玻璃短边, then a text in two runs. The second run begins
// with a blank that must be kept, and the phonetic guide after it is no part of the text.
const std::string sharedXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<si><t>label</t></si><si><t>玻璃短边</t></si>
<si><r><t>A1 首层</t></r><r><rPr><b/></rPr><t xml:space="preserve"> 大堂</t></r><rPh><t>ダ</t></rPh></si>
</sst>)";

// Wraps the given row elements as a worksheet. They go in unescaped, so a test can also pass
// broken XML.
std::string sheetXml(const std::string& rows) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

// A complete workbook with these rows in the first sheet. The second sheet is empty, so a reader
// that opened the wrong one would find no header.
std::string workbookWith(const std::string& rows) {
    return zipOf({{"xl/workbook.xml", workbookXml},
                  {"xl/_rels/workbook.xml.rels", relationsXml},
                  {"xl/sharedStrings.xml", sharedXml},
                  {"xl/worksheets/first.xml", sheetXml(rows)},
                  {"xl/worksheets/sheet2.xml", sheetXml("")}});
}

TEST(ScheduleXlsx, ReadsSharedAndInlineStringsAndNumbersOfTheFirstSheet) {
    // The header stands in sheet row 2, row 4 is missing, and row 5 has no cell for B. Rows and
    // cells must be placed by their references, not by how many came before.
    std::string bytes = workbookWith(
        R"(<row r="2"><c r="A2" t="s"><v>0</v></c><c r="B2" t="s"><v>1</v></c>)"
        R"(<c r="C2" t="inlineStr"><is><t>地面标高</t></is></c></row>)"
        R"(<row r="3"><c r="A3" t="s"><v>2</v></c><c r="B3"><v>1.2000000000000002</v></c>)"
        R"(<c r="C3" t="str"><f>1+5</f><v>6</v></c></row>)"
        R"(<row r="5"><c r="A5" t="inlineStr"><is><t>两行&#10;名_x000D_字</t></is></c>)"
        R"(<c r="C5"><v>45</v></c></row>)");
    ScheduleRead read = readScheduleXlsx(bytes);
    ASSERT_TRUE(read.schedule) << read.problem;
    const Schedule& s = *read.schedule;
    ASSERT_EQ(s.columns.size(), 3u);
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].label(), "A1 首层 大堂"); // rich text runs, not the phonetic guide
    // Counted from the header: it is in sheet row 2, so sheet row 3 is row 1 of the schedule.
    EXPECT_EQ(s.rows[0].line, 1);
    // A number as the spreadsheet shows it: 1.2, as its CSV would hold it.
    EXPECT_EQ(s.rows[0].fields.text(Field::a), "1.2");
    // The cell has a formula and its stored result; the result is what is read.
    EXPECT_EQ(s.rows[0].fields.text(Field::Z), "6");
    // Two ways to write a control character: &#10; is resolved by XML itself, while _x000D_ is the
    // workbook format's own escape and stands for a carriage return.
    EXPECT_EQ(s.rows[1].label(), "两行\n名\r字");
    // The missing sheet row 4 still counts, so row 5 is row 3 of the schedule, and a message about
    // it points to the place the user sees.
    EXPECT_EQ(s.rows[1].line, 3);
    // C5 must not slide into the place of the B5 that isn't there.
    EXPECT_FALSE(s.rows[1].fields.text(Field::a));
}

TEST(ScheduleXlsx, RefusesWhatIsNoWorkbook) {
    // Works on the text table, below the schedule, so each refusal here concerns the workbook
    // itself and not its headers.
    auto refused = [](const std::string& bytes) {
        TextTableRead read = readXlsxTable(bytes);
        EXPECT_FALSE(read.table);
        return read.problem;
    };
    EXPECT_NE(refused("label,a\n").find("zip"), std::string::npos);
    // A sound zip archive, but without the workbook part that makes it a spreadsheet.
    EXPECT_NE(refused(zipOf({{"x", "y"}})).find("workbook"), std::string::npos);
    // The shared strings end at index 2, so index 9 refers to nothing.
    EXPECT_NE(refused(workbookWith("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>9</v></c></row>"))
                  .find("shared string"),
              std::string::npos);
    // Rows must come in ascending order; here row 2 is followed by row 1.
    EXPECT_NE(refused(workbookWith("<row r=\"2\"/><row r=\"1\"/>")).find("order"),
              std::string::npos);
    // The cell calls itself A2 but stands in row 1. The contradiction is refused, not settled in
    // favour of one of the two.
    EXPECT_NE(refused(workbookWith("<row r=\"1\"><c r=\"A2\"><v>1</v></c></row>")).find("A2"),
              std::string::npos);
    EXPECT_NE(refused(workbookWith("<row><c>")).find("XML"), std::string::npos);
    // A document type can declare entities that expand to far more than the file's size. It is
    // refused as such, whatever it declares.
    std::string dtd = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaa\">]><workbook/>";
    EXPECT_NE(refused(zipOf({{"xl/workbook.xml", dtd}})).find("document type"), std::string::npos);
    std::string outside = relationsXml;
    // 24 is the length of the replaced target. The new one is relative to xl/ and climbs two
    // levels, which leads out of the package.
    outside.replace(outside.find("/xl/worksheets/first.xml"), 24, "../../etc/passwd");
    EXPECT_NE(
        refused(zipOf({{"xl/workbook.xml", workbookXml}, {"xl/_rels/workbook.xml.rels", outside}}))
            .find("outside"),
        std::string::npos);
}

// Tables beyond what a schedule reads are refused with the limit they pass, before they are
// held: each would otherwise take gigabytes, or abort.
TEST(ScheduleLimits, ATableBeyondALimitIsRefusedNamingIt) {
    // The loop includes its upper bound, so there is one row more than the limit. The message
    // names 1048575 rows: the 1048576 of a sheet less the header.
    std::string tooManyRows = "label,a\n";
    for (std::size_t i = 0; i <= scheduleRowLimit; ++i) {
        tooManyRows += "P,1\n";
    }
    // One comma for each column of the limit, after the label: 16384 commas separate 16385
    // columns, one too many.
    std::string tooManyColumns = "label";
    for (std::size_t i = 0; i < scheduleColumnLimit; ++i) {
        tooManyColumns += ",";
    }
    struct Case {
        const char* what;
        // A function, not a result, so each table is read only when its turn comes in the loop.
        // The lambdas refer to the strings above, which outlive them.
        std::function<ScheduleRead()> read;
        const char* said;
    };
    const Case cases[] = {
        {"a CSV of more rows than a sheet holds", [&] { return readScheduleCsv(tooManyRows); },
         "多于1048575行"},
        {"a CSV header wider than a sheet",
         [&] { return readScheduleCsv(tooManyColumns + "\nP\n"); }, "多于一个工作表的16384列"},
        {"a workbook row beyond a sheet's last",
         [] {
             // The file has only two rows, but the second is numbered 1048580, past the last row
             // 1048576. The number must be checked, since a count of the rows would find nothing
             // wrong.
             return readScheduleXlsx(
                 workbookWith(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)"
                              R"(<row r="1048580"><c t="s"><v>0</v></c></row>)"));
         },
         "beyond the last row of a sheet (1048576)"},
    };
    for (const Case& c : cases) {
        ScheduleRead read = c.read();
        EXPECT_FALSE(read.schedule) << c.what;
        EXPECT_NE(read.problem.find(c.said), std::string::npos) << c.what << ": " << read.problem;
    }
}

// One shared string of 4 MB in 20,000 cells: read once, never copied into a row.
TEST(ScheduleLimits, ALongSharedStringInManyCellsIsEachRowsProblemAndHeldOnce) {
    // 4u << 20 is 4,194,304 bytes. Copied into each of the 20,000 rows, that would come to about
    // 80 GB.
    std::string shared =
        R"(<sst><si><t>label</t></si><si><t>)" + std::string(4u << 20, 'x') + R"(</t></si></sst>)";
    std::string rows = R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)";
    // Rows 2 to 20001 make 20,000 below the header. The cells carry no reference, so their place
    // follows from their order: the first cell is column A, the label.
    for (int r = 2; r <= 20001; ++r) {
        rows += "<row r=\"" + std::to_string(r) + "\"><c t=\"s\"><v>1</v></c></row>";
    }
    ScheduleRead read = readScheduleXlsx(zipOf({{"xl/workbook.xml", workbookXml},
                                                {"xl/_rels/workbook.xml.rels", relationsXml},
                                                {"xl/sharedStrings.xml", shared},
                                                {"xl/worksheets/first.xml", sheetXml(rows)}}));
    ASSERT_TRUE(read.schedule) << read.problem;
    ASSERT_EQ(read.schedule->rows.size(), 20000u);
    for (const ScheduleRow& row : read.schedule->rows) {
        // The text is over the 4096 bytes a cell may have. That is a problem of the row and not of
        // the file, so the schedule is still read.
        ASSERT_NE(row.problem().find("长于4096字节"), std::string::npos) << row.problem();
        // Counts the row and what its fields hold outside it. A bound of 1024 bytes leaves no room
        // for any copy of the long text.
        ASSERT_LT(sizeof row + row.fields.heldBytes(), 1024u);
    }
}

// A row holds the keys it gives and nothing else: a million rows fit in memory.
TEST(ScheduleLimits, ARowHoldsWhatItGivesInLittleMemory) {
    ScheduleRow row;
    row.setLabel("P123456 标准层 北立面");
    // Fills every field, the largest row there can be. The cast needs the Field values to run from
    // 0 to fieldCount - 1 without a gap.
    for (int i = 0; i < fieldCount; ++i) {
        row.fields.set(static_cast<Field>(i), "12.5");
    }
    row.fields.setHr("300");
    row.fields.set(Field::a, "1.8");        // replaced, not added
    row.fields.set(Field::b, std::nullopt); // left to the base case
    row.setProblem("第3列“x”超出了表头的2列");
    // Everything is read back after the changes, so neither the replaced a nor the removed b may
    // have disturbed the values around them.
    EXPECT_EQ(row.label(), "P123456 标准层 北立面");
    EXPECT_EQ(row.fields.text(Field::a), "1.8");
    EXPECT_FALSE(row.fields.text(Field::b));
    EXPECT_EQ(row.fields.text(Field::Z), "12.5");
    EXPECT_EQ(row.fields.hr(), "300");
    EXPECT_EQ(row.problem(), "第3列“x”超出了表头的2列");
    // Even a full row with a label, a depth and a problem stays under 1 KiB, so a schedule at the
    // row limit stays under about 1 GiB.
    EXPECT_LT(sizeof row + row.fields.heldBytes(), 1024u);
    // A typical row of six keys: some 100 bytes.
    ScheduleRow typical;
    typical.setLabel("P123456 标准层");
    for (Field field : {Field::a, Field::b, Field::Z, Field::t1, Field::finT1}) {
        typical.fields.set(field, "12");
    }
    // The label and five fields. At 128 bytes a row, the 1,048,575 rows of the limit take about
    // 128 MiB.
    EXPECT_LE(sizeof typical + typical.fields.heldBytes(), 128u);
}

TEST(ScheduleXlsx, WrittenTablesReadBack) {
    OutputTable table;
    table.header = {"line", "label", "a", "panel_strength", "verdict"};
    // The fourth cell shows 1.217 but holds the number 1.2171, so the test can tell which of the
    // two the workbook stores.
    table.rows.push_back({{"1", 1.0, false, false, true},
                          {"C2 顶层,雨篷\n北面", std::nullopt, false, false, false},
                          {"1.2", std::nullopt, false, false, false},
                          {"1.217", 1.2171, true, true, false},
                          {"不满足", std::nullopt, true, false, false}});
    // Filled by xlsxBytes when it returns nothing, and printed then.
    std::string problem;
    auto bytes = xlsxBytes(table, problem);
    ASSERT_TRUE(bytes) << problem;
    TextTableRead read = readXlsxTable(*bytes);
    ASSERT_TRUE(read.table) << read.problem;
    EXPECT_EQ(read.table->header, table.header);
    ASSERT_EQ(read.table->rows.size(), 1u);
    // The cell with a number comes back as 1.2171, not as the shorter text shown; the line break
    // in the label survives as well.
    EXPECT_EQ(read.table->rows[0].cells,
              (std::vector<std::string>{"1", "C2 顶层,雨篷\n北面", "1.2", "1.2171", "不满足"}));
}

TEST(ScheduleResults, OneColumnPerCheckAndTheGoverningRatio) {
    // Three rows that differ in basis: 2021, none, and 2005, which can't be used. The table must
    // hold a row for each of them, however its run ended.
    Schedule schedule =
        scheduleOf("label,a,basis,t1\n满足的,1.2,2021,\n停下的,1.2,,\n坏的,1.2,2005,\n");
    std::vector<RowRun> runs;
    for (const ScheduleRow& row : schedule.rows) {
        CaseFields fields = rowCase(CaseFields{}, row);
        // The base is empty and the rows have no place of their own, so the city and its climate
        // are filled in after rowCase.
        fields.text(Field::city) = "北京";
        fields.text(Field::W0) = "0.45";
        fields.text(Field::intensity) = "8";
        // The empty BaseDepth says that the base case has no fin depth to offer the row.
        runs.push_back(calculateRow(row, std::move(fields), BaseDepth{}));
    }
    EXPECT_EQ(runs[2].end, RowEnd::unusable);
    // rfind from position 0 finds the text only at the very start: the reason must begin with the
    // caption of the input at fault.
    EXPECT_EQ(runs[2].reason.rfind("计算依据:", 0), 0u) << runs[2].reason;
    OutputTable table = resultTable(schedule, runs, Headings::keys);
    ASSERT_EQ(table.rows.size(), 3u);
    // Finds a column by its header, so the test doesn't depend on where the table puts it.
    auto column = [&](std::string_view name) {
        auto at = std::find(table.header.begin(), table.header.end(), name);
        EXPECT_NE(at, table.header.end()) << name;
        return static_cast<std::size_t>(at - table.header.begin());
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const auto& cells = table.rows[r];
        std::optional<CaseVerdict> verdict = rowVerdict(runs[r]);
        EXPECT_EQ(cells[column("verdict")].text, verdictText(runs[r]));
        // A row that stopped doesn't pass either, so its verdict is marked as failing like that of
        // a failed check.
        EXPECT_EQ(cells[column("verdict")].failing, !runs[r].passes());
        // A row that did not run to its end has no governing check and no ratio.
        EXPECT_EQ(verdict.has_value(), runs[r].end == RowEnd::completed);
        // Without a governing check both cells stay empty, and there are no records to compare, so
        // the loop goes on to the next row.
        if (!verdict || !verdict->governing) {
            EXPECT_EQ(cells[column("governing")].text, "");
            EXPECT_EQ(cells[column("governing_ratio")].text, "");
            continue;
        }
        EXPECT_EQ(cells[column("verdict")].text, verdict->conclusion());
        const CheckRecord& governing = *verdict->governing;
        EXPECT_EQ(cells[column("governing")].text, checkKey(governing.id));
        // Compares the number behind the cell, not its text, so no rounding for display comes in
        // between.
        EXPECT_EQ(cells[column("governing_ratio")].number, governing.ratio);
        auto records = runs[r].outcome.checks();
        for (const CheckRecord& record : records) {
            const TableCell& cell = cells[column(checkKey(record.id))];
            // A check left undone has an empty cell, never a 0.
            EXPECT_EQ(cell.number, shownRatio(record)) << checkKey(record.id);
            // This holds both ways: a check that was computed must show a text, one that wasn't
            // must show none.
            EXPECT_EQ(cell.text.empty(), record.verdict == Verdict::notComputed);
            EXPECT_EQ(cell.governing, verdict->governs(records, record));
            EXPECT_EQ(cell.failing, failsCase(record));
            // No deciding check governs before it: a failing one, or one of higher ratio.
            if (!record.advisory()) {
                EXPECT_FALSE(failsCase(record) && !failsCase(governing)) << checkKey(record.id);
                // Ratios are compared only between checks that both fail or both pass. A failing
                // check governs over a passing one whatever their ratios are.
                if (failsCase(record) == failsCase(governing)) {
                    EXPECT_LE(record.ratio, governing.ratio) << checkKey(record.id);
                }
            }
        }
    }
}

TEST(CaseSchedule, SavedWithItsBaseCaseAndReadAgain) {
    // The label needs escaping in JSON too, for its quotes, and each row leaves cells empty that
    // the other one fills.
    Schedule schedule = scheduleOf("label,玻璃短边,Lbxz,风压分区\n"
                                   "\"C2 顶层,\"\"雨篷\"\"\",1.2,,墙角区\n"
                                   "B1,,200,\n");
    CaseFields base;
    base.text(Field::basis) = "2021";
    base.text(Field::city) = "北京";
    // The depth is passed beside the fields as a number, and the schedule by an optional pointer;
    // the calls further down leave it out.
    std::string json = caseJson(CaseFieldSource(base), 180.5, &schedule);
    // A case with a schedule is marked as version 2, one without it stays at version 1.
    EXPECT_NE(json.find("\"version\": 2"), std::string::npos);
    // The case reads as the base case; the schedule beside it.
    CaseEntry entry = readCases(json).at(0);
    ASSERT_TRUE(entry.fields) << describe(entry.problem);
    EXPECT_EQ(entry.fields->text(Field::basis), "2021");
    // The number 180.5 comes back as text, as every value of a case is held.
    EXPECT_EQ(entry.fields->hr, "180.5");
    CaseScheduleRead read = scheduleOfCase(json);
    ASSERT_TRUE(read.schedule) << read.problem;
    // Neither row fills every column, yet all four must come back, in the order they had.
    EXPECT_EQ(read.schedule->columns, schedule.columns);
    ASSERT_EQ(read.schedule->rows.size(), 2u);
    for (std::size_t r = 0; r < 2; ++r) {
        for (const ScheduleColumn& column : schedule.columns) {
            // Goes through every column of each row, so a cell that was empty must come back empty
            // and not take the base's value.
            EXPECT_EQ(cellText(read.schedule->rows[r], column), cellText(schedule.rows[r], column));
        }
    }
    // Without a schedule a case is written as every glassfin reads it.
    EXPECT_NE(caseJson(CaseFieldSource(base), 180.5).find("\"version\": 1,"), std::string::npos);
    EXPECT_FALSE(scheduleOfCase(caseJson(CaseFieldSource(base), 180.5)).schedule);
}

TEST(CaseSchedule, RefusesRowsThatAreNoRowsOfTexts) {
    // A value nested inside a row is too deep even for the case reader, so the case itself is
    // refused and not only its schedule.
    const char* refused[] = {
        R"({"version": 2, "schedule": [{"a": [1]}]})",
        R"({"version": 2, "schedule": [[["deep"]]]})",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(readCases(text).at(0).fields) << text;
    }
    // Here the nesting is allowed, so the base case reads, and only scheduleOfCase refuses: a text
    // for the list, a number for a row, an unknown key, a key that names a result, and a null.
    const char* wrongRows[] = {
        R"({"version": 2, "schedule": "a"})",
        R"({"version": 2, "schedule": [1]})",
        R"({"version": 2, "schedule": [{"宽度": "1"}]})",
        R"({"version": 2, "schedule": [{"governing": "1"}]})",
        R"({"version": 2, "schedule": [{"a": null}]})",
    };
    for (const char* text : wrongRows) {
        EXPECT_TRUE(readCases(text).at(0).fields) << text;
        CaseScheduleRead read = scheduleOfCase(text);
        EXPECT_FALSE(read.schedule) << text;
        // A refusal must say why; an empty message would leave the user with nothing.
        EXPECT_FALSE(read.problem.empty()) << text;
    }
}

} // namespace
} // namespace glassfin

namespace glassfin {
namespace {

// A base case that can be calculated, with fins 3.0 m high and without a fin depth. Tests that
// need a depth set hr themselves.
CaseFields beijing() {
    CaseFields base;
    base.text(Field::basis) = "2021";
    base.text(Field::city) = "北京";
    base.text(Field::W0) = "0.45";
    base.text(Field::intensity) = "8";
    base.text(Field::a) = "2.0";
    base.text(Field::b) = "3.0";
    return base;
}

// The depth the fin-width prompt offers a case: what glassfin-cli checks a case without Lbxz with.
std::string offeredDepth(CaseFields fields) {
    // Works on its own copy: the depth is taken out so that baseDepth has to offer one, whatever
    // the case came with.
    fields.hr.reset();
    return baseDepth(fields).offered.value_or("");
}

TEST(ScheduleDepth, ARowWithoutItsOwnDepthIsSizedAsACaseWithoutOne) {
    struct Row {
        std::string csv;      // the row under "label,b,finT1,Lbxz"
        // A plain pointer, so nullptr can say that the base has no depth.
        const char* baseLbxz; // the base case's depth, or none
        DepthSource source;
        std::string depth; // empty: the depth offered to the row's case
    };
    // A row takes its own depth if it gives one. The base's 200 is used only where the row changes
    // nothing that sizes the fin: another height (b) or fin thickness (finT1) has the depth
    // calculated anew and rounded.
    const Row rows[] = {
        {"同基准,,,", "200", DepthSource::base, "200"},
        // 8.5 m fins under a base of 200 mm: sized for their own height, not the base's.
        {"高肋,8.5,,", "200", DepthSource::rounded, ""},
        {"自定,8.5,,300", "200", DepthSource::row, "300"},
        {"无基准,,,", nullptr, DepthSource::rounded, ""},
        {"薄肋,,15,", "200", DepthSource::rounded, ""},
    };
    for (const Row& r : rows) {
        Schedule schedule = scheduleOf("label,b,finT1,Lbxz\n" + r.csv + "\n");
        ASSERT_EQ(schedule.rows.size(), 1u) << r.csv;
        const ScheduleRow& row = schedule.rows[0];
        CaseFields base = beijing();
        if (r.baseLbxz) {
            base.hr = r.baseLbxz;
        }
        CaseFields whole = rowCase(base, row);
        // The depth offered is that of the base case, not of the row's; calculateRow decides
        // whether it fits the row.
        RowRun run = calculateRow(row, whole, baseDepth(base));
        ASSERT_EQ(run.end, RowEnd::completed) << r.csv << verdictText(run);
        EXPECT_EQ(run.depthSource, r.source) << r.csv;
        // Where the table has no figure, the expected depth is worked out for the row's own case,
        // so the test needs no numbers that change with the calculation.
        std::string expected = r.depth.empty() ? offeredDepth(whole) : r.depth;
        EXPECT_EQ(run.depth, expected) << r.csv;
        // ranCase must give the case with the depth that was really used, or the row could not be
        // calculated again with the same result.
        EXPECT_EQ(ranCase(whole, run).hr, expected) << r.csv;
        // The depth offered meets the required depth: its check passes.
        const CheckRecord* least = findRecord(run.outcome.checks(), CheckId::finMinDepth);
        // Only a depth that was calculated for the row is bound to pass this check; one given by
        // the base or the row may fall short.
        if (r.source == DepthSource::rounded) {
            ASSERT_TRUE(least) << r.csv;
            EXPECT_LE(least->ratio, 1.0) << r.csv;
        }
    }
}

TEST(ScheduleRows, WhatStopsARowIsSaidInChineseNamingItsColumn) {
    // The reason may be just the start of the message, as for 风压分区, whose text after the colon
    // isn't pinned down.
    struct Stopped {
        std::string csv; // under "label,finT1,Z,Lbxz,windZone"
        std::string reason;
        std::optional<std::string_view> column;
    };
    // Numbers with a decimal comma are quoted, since the comma would otherwise split the cell.
    // Their message adds the hint to write a point.
    const Stopped rows[] = {
        {"A,,,\"370,5\",", "肋宽:“370,5”不是有效数字(小数点请用“.”)", "Lbxz"},
        {"B,,,abc,", "肋宽:“abc”不是有效数字", "Lbxz"},
        {"C,,,-5,", "肋宽:“-5”须为大于0的数(mm)", "Lbxz"},
        {"D,,\"6,5\",,", "地面标高:“6,5”不是有效数字(小数点请用“.”)", "Z"},
        {"E,,,,东区", "风压分区:", "windZone"},
    };
    for (const Stopped& r : rows) {
        Schedule schedule = scheduleOf("label,finT1,Z,Lbxz,windZone\n" + r.csv + "\n");
        const ScheduleRow& row = schedule.rows.at(0);
        CaseFields base = beijing();
        // The case is unusable before any check, so the run ends with a reason and the column to
        // correct.
        RowRun run = calculateRow(row, rowCase(base, row), baseDepth(base));
        EXPECT_EQ(run.end, RowEnd::unusable) << r.csv;
        EXPECT_EQ(run.reason.rfind(r.reason, 0), 0u) << run.reason;
        // The verdict column shows the reason itself, so the exported table says why the row
        // stopped.
        EXPECT_EQ(verdictText(run), run.reason);
        // Stops before the next line dereferences a column that isn't there.
        ASSERT_EQ(run.column.has_value(), r.column.has_value()) << r.csv;
        EXPECT_EQ(columnKey(*run.column), *r.column);
    }
}

TEST(ScheduleHeaders, EveryCaptionOfTheWindowAndHeadingOfTheBookReadsBack) {
    // The label and the fin depth aren't Field values, so they are listed by hand; the loop adds
    // every field. A field added later is tested without a change here.
    std::vector<ScheduleColumn> columns{{ScheduleColumn::Kind::label},
                                        {ScheduleColumn::Kind::finWidth}};
    for (int i = 0; i < fieldCount; ++i) {
        columns.push_back({ScheduleColumn::Kind::field, static_cast<Field>(i)});
    }
    for (const ScheduleColumn& column : columns) {
        // Each column is written as heading, key and caption, and once more with blanks around it;
        // all four must lead back to the same column.
        for (const std::string& header :
             {columnHeading(column), std::string(columnKey(column)),
              std::string(columnCaption(column)), " " + columnHeading(column) + " "}) {
            EXPECT_EQ(headerMeaning(header).column, column) << header;
        }
    }
    struct Named {
        std::string header;
        std::optional<ScheduleColumn> column;
        bool result;
    };
    // Three outcomes: an input has a column, one of glassfin's results has none but is flagged as
    // a result, and an unknown header is neither, so it can be refused and not silently skipped.
    const Named named[] = {
        {"编号", ScheduleColumn{ScheduleColumn::Kind::label}, false},
        {"Z (m)", ScheduleColumn{ScheduleColumn::Kind::field, Field::Z}, false},
        {"肋宽Lbxz", ScheduleColumn{ScheduleColumn::Kind::finWidth}, false},
        {"行号", std::nullopt, true},
        {"控制验算", std::nullopt, true},
        {"比值", std::nullopt, true},
        {"结论", std::nullopt, true},
        {"玻璃肋强度", std::nullopt, true},
        {"玻璃肋强度 比值", std::nullopt, true},
        // A check named as an input is the input; its ratios are headed apart.
        {"板面空隙", ScheduleColumn{ScheduleColumn::Kind::field, Field::faceGap}, false},
        {"板面空隙 比值", std::nullopt, true},
        {"fin_strength", std::nullopt, true},
        {"宽度", std::nullopt, false},
    };
    for (const Named& n : named) {
        HeaderMeaning meaning = headerMeaning(n.header);
        EXPECT_EQ(meaning.column, n.column) << n.header;
        EXPECT_EQ(meaning.result, n.result) << n.header;
    }
    // Where the depth came from has a flag of its own, in either heading, because it decides
    // whether the depth beside it is an input or was chosen by the run.
    EXPECT_TRUE(headerMeaning("肋宽来源").depthSource);
    EXPECT_TRUE(headerMeaning("Lbxz_source").depthSource);
}

TEST(ScheduleHeaders, WhatCantBeReadIsRefusedNamingItInChinese) {
    struct Refused {
        std::string bytes;
        std::string named;
    };
    const Refused refused[] = {
        {"名称,label\nA,B\n", "第2列“label”与第1列重复"},
        {"a,玻璃短边\n1,2\n", "第2列“玻璃短边”与第1列重复"},
        {"肋宽来源,Lbxz_source\n本行,本行\n", "第2列“Lbxz_source”与第1列重复"},
        {"编号,a × b (m)\nA,2 × 3\n", "第2列“a × b (m)”合并了几项输入"},
        {"label,宽度\nA,1\n", "第2列“宽度”既不是案例的键"},
        {"label,a\nA\x1B[31m,1\n", "第1行 名称:"},
        // Saved by two programs: a UTF-8 file with a GBK line, a GBK file with a UTF-8 line.
        {"label,a\nA 首层,1\n" + gb18030("B 标准层,2\n") + "C 顶层,3\n", "文件第3行不是UTF-8"},
        {gb18030("label,a\nA 首层,1\n") + "B 标准层,2\n" + gb18030("C,3\n"),
         "文件第3行是UTF-8编码"},
        {"\xEF\xBB\xBFlabel,a\nA,1\n" + gb18030("B 标准层,2\n"), "文件第3行不是UTF-8"},
    };
    for (const Refused& r : refused) {
        std::string problem = problemOf(r.bytes);
        EXPECT_NE(problem.find(r.named), std::string::npos) << problem << " / " << r.named;
    }
    // One encoding throughout reads, either one.
    EXPECT_EQ(scheduleOf(gb18030("label,a\nA 首层,1\nB 标准层,2\n")).rows.size(), 2u);
}

TEST(ScheduleXlsx, AFormulaIsReadByItsResultAndRefusedWithoutOne) {
    // The result 1.5 is stored beside the formula and is read from there.
    std::string cached = workbookWith(R"(<row r="1"><c r="A1" t="s"><v>0</v></c>)"
                                      R"(<c r="B1" t="s"><v>1</v></c></row>)"
                                      R"(<row r="2"><c r="A2" t="str"><v>A</v></c>)"
                                      R"(<c r="B2"><f>1+0.5</f><v>1.5</v></c></row>)");
    ScheduleRead read = readScheduleXlsx(cached);
    ASSERT_TRUE(read.schedule) << read.problem;
    EXPECT_EQ(read.schedule->rows.at(0).fields.text(Field::a), "1.5");
    // Results as Excel caches them, to 17 digits, read as it shows them.
    struct Cached {
        const char* stored;
        const char* shown;
    };
    // Binary fractions need up to 17 digits to be stored exactly, but 3.6000000000000005 is shown
    // as 3.6. The other entries make sure that an exponent is written out and that digits which do
    // count, as in 123456789012.5, aren't lost.
    for (const Cached& c : {Cached{"3.6000000000000005", "3.6"}, Cached{"45.000000000000007", "45"},
                            Cached{"0.30000000000000004", "0.3"}, Cached{"1E-3", "0.001"},
                            Cached{"123456789012.5", "123456789012.5"}, Cached{"-2.5", "-2.5"}}) {
        // The formula refers to an empty cell, so calculating it could not give the stored value:
        // the test passes only if that value is read.
        std::string sheet = workbookWith(R"(<row r="1"><c r="A1" t="s"><v>0</v></c>)"
                                         R"(<c r="B1" t="s"><v>1</v></c></row>)"
                                         R"(<row r="2"><c r="A2" t="str"><v>A</v></c>)"
                                         R"(<c r="B2"><f>B9*1</f><v>)" +
                                         std::string(c.stored) + "</v></c></row>");
        ScheduleRead shown = readScheduleXlsx(sheet);
        ASSERT_TRUE(shown.schedule) << shown.problem;
        EXPECT_EQ(shown.schedule->rows.at(0).fields.text(Field::a), c.shown) << c.stored;
    }
    // Three ways for a result to be missing: no value element, an empty one, and none in a cell
    // declared as text.
    for (const char* cell : {R"(<c r="C7"><f>1+0.5</f></c>)", R"(<c r="C7"><f>1+0.5</f><v/></c>)",
                             R"(<c r="C7" t="str"><f>A1</f></c>)"}) {
        std::string uncached = workbookWith(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)"
                                            R"(<row r="7">)" +
                                            std::string(cell) + "</row>");
        // The whole message is compared. It names the cell C7, though the header has only column
        // A: an empty result there isn't passed over as an empty cell would be.
        EXPECT_EQ(readScheduleXlsx(uncached).problem,
                  "C7 是公式,无计算结果;请在Excel中保存后再导入")
            << cell;
    }
}

// The results glassfin writes, in either heading and either format, read back as the
// schedule's inputs: a depth the run chose is no input of the row.
// Computed or only asked for, the fin's stability is one check: one column, each row's record
// in it.
TEST(ScheduleResults, TheFinsStabilityIsOneColumnWhetherComputedOrNot) {
    // The first row gives a 6 m fin and none of the stability inputs; the second gives a 13 m fin
    // with all three of them.
    Schedule schedule =
        scheduleOf("label,basis,b,jointThickness,sealantShearModulus,finStabilityFactor\n"
                   "矮的,2021,6,,,\n高的,2021,13,8,0.5,1.5\n");
    std::vector<RowRun> runs;
    for (const ScheduleRow& row : schedule.rows) {
        CaseFields fields = rowCase(CaseFields{}, row);
        fields.text(Field::city) = "北京";
        fields.text(Field::W0) = "0.45";
        fields.text(Field::intensity) = "8";
        runs.push_back(calculateRow(row, std::move(fields), BaseDepth{}));
    }
    OutputTable table = resultTable(schedule, runs, Headings::keys);
    // The two rows hold records with different ids, which must share one header and not make a
    // column each.
    ASSERT_EQ(std::count(table.header.begin(), table.header.end(), "fin_stability"), 1);
    auto column = static_cast<std::size_t>(
        std::find(table.header.begin(), table.header.end(), "fin_stability") -
        table.header.begin());
    // By row: the first run only carries the record finStability, the second the computed
    // finBuckling.
    const CheckId expected[] = {CheckId::finStability, CheckId::finBuckling};
    for (std::size_t r = 0; r < runs.size(); ++r) {
        ASSERT_EQ(runs[r].end, RowEnd::completed) << r;
        // Asked for finStability in both rows, findSameCheck must also find the finBuckling record
        // that stands for the same check.
        const CheckRecord* record = findSameCheck(runs[r].outcome.checks(), CheckId::finStability);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->id, expected[r]);
        EXPECT_EQ(table.rows[r][column].number, shownRatio(*record)) << r;
    }
}

TEST(ScheduleResults, GlassfinsOwnOutputsReadBackAsTheSchedule) {
    // The rows cover each origin of a depth: A takes the base's or a calculated one, B gives 260,
    // C is too high for the base's, and D has a depth that can't be read and stops the run.
    Schedule schedule = scheduleOf("label,玻璃长边,t1,Lbxz,windZone\n"
                                   "A 首层,6.0,15,,\n"
                                   "\"B 标准层,北\",3.6,12,260,墙角区\n"
                                   "C,8.5,,,\n"
                                   "D 坏,,,\"370,5\",\n");
    CaseFields base = beijing();
    base.hr = "200";
    std::vector<RowRun> runs;
    for (const ScheduleRow& row : schedule.rows) {
        runs.push_back(calculateRow(row, rowCase(base, row), baseDepth(base)));
    }
    // Two headings in two formats give four files to read back.
    for (Headings headings : {Headings::captions, Headings::keys}) {
        OutputTable table = resultTable(schedule, runs, headings);
        std::string problem;
        auto workbook = xlsxBytes(table, problem);
        ASSERT_TRUE(workbook) << problem;
        for (const ScheduleRead& read :
             {readScheduleCsv(csvText(table)), readScheduleXlsx(*workbook)}) {
            ASSERT_TRUE(read.schedule) << read.problem;
            ASSERT_EQ(read.schedule->rows.size(), schedule.rows.size());
            for (std::size_t r = 0; r < schedule.rows.size(); ++r) {
                const ScheduleRow& again = read.schedule->rows[r];
                EXPECT_EQ(again.label(), schedule.rows[r].label());
                // Only B and D gave a depth. A and C must come back without one although the table
                // shows what the run used, or a second run would take a calculated depth for the
                // user's own. D's 370,5 returns as it was typed.
                EXPECT_EQ(again.fields.hr(), schedule.rows[r].fields.hr()) << again.label();
                // A workbook holds a number as a number: "6.0" is read back as 6.
                for (Field field : {Field::b, Field::t1, Field::windZone}) {
                    auto text = again.fields.text(field).value_or("");
                    auto given = schedule.rows[r].fields.text(field).value_or("");
                    // Numbers are compared by value and everything else by text, as windZone is.
                    auto number = localeNumber(given, ".");
                    if (number) {
                        EXPECT_EQ(localeNumber(text, "."), number) << text;
                    } else {
                        EXPECT_EQ(text, given);
                    }
                }
            }
        }
    }
}

TEST(ScheduleResults, OneVerdictInEveryColumnAndEmptyCellsForARowThatStopped) {
    // A is completed with a calculated depth, B has a depth that can't be read, and C has a fin
    // thickness that doesn't let the run complete.
    Schedule schedule = scheduleOf("label,玻璃长边,finT1,Lbxz\nA,8.5,,\nB,,,\"370,5\"\nC,6,10,\n");
    CaseFields base = beijing();
    base.hr = "200";
    std::vector<RowRun> runs;
    for (const ScheduleRow& row : schedule.rows) {
        runs.push_back(calculateRow(row, rowCase(base, row), baseDepth(base)));
    }
    // Without a third argument the headings are captions, which the lookups below rely on.
    OutputTable table = resultTable(schedule, runs);
    auto at = [&](std::string_view name) {
        auto found = std::find(table.header.begin(), table.header.end(), name);
        EXPECT_NE(found, table.header.end()) << name;
        return static_cast<std::size_t>(found - table.header.begin());
    };
    const auto& first = table.rows.at(0);
    std::optional<CaseVerdict> verdict = rowVerdict(runs[0]);
    ASSERT_TRUE(verdict && verdict->governing);
    // Under captions the governing check is named by its wording, not by its key.
    EXPECT_EQ(first[at("控制验算")].text, verdict->governing->what);
    EXPECT_EQ(first[at("比值")].number, verdict->governingRatio());
    EXPECT_EQ(first[at("结论")].text, verdict->conclusion());
    // The base offers 200, but a fin of 8.5 m is sized for itself, so the source must say that the
    // depth was calculated and rounded.
    EXPECT_EQ(first[at("肋宽来源")].text, "计算取整");
    EXPECT_EQ(first[at("肋宽 Lbxz")].number, localeNumber(runs[0].depth.value_or(""), "."));
    for (std::size_t r : {1u, 2u}) {
        const auto& cells = table.rows.at(r);
        EXPECT_NE(runs[r].end, RowEnd::completed);
        EXPECT_EQ(cells[at("结论")].text, verdictText(runs[r]));
        EXPECT_FALSE(cells[at("结论")].text.empty());
        // From the column after the depth's source up to the verdict stand the results. A stopped
        // row leaves them empty, since a figure there could be taken for a result.
        for (std::size_t c = at("肋宽来源") + 1; c < at("结论"); ++c) {
            EXPECT_EQ(cells[c].text, "") << table.header[c];
        }
        // Columns between the fin thickness and the depth, if there are any, must be empty for a
        // stopped row too.
        for (std::size_t c = at(fieldCaption(Field::finT1)) + 1; c < at("肋宽 Lbxz"); ++c) {
            EXPECT_EQ(cells[c].text, "") << table.header[c];
        }
    }
}

} // namespace
} // namespace glassfin

namespace glassfin {
namespace {

TEST(CaseSchedule, RefusesASavedScheduleOfTheWrongShapeNamingWhat) {
    struct Refused {
        const char* text;
        std::string named;
    };
    // A key given twice is refused at both levels, for the schedule and for a field in a row,
    // because either value could be the one that was meant. Rows are counted from 1, so the
    // control character, written as a JSON escape, is reported for row 2.
    const Refused refused[] = {
        {R"({"version": 2, "schedule": {"a": "1"}})", "must be a list of rows"},
        {R"({"version": 2, "schedule": [{"a": "1"}], "schedule": [{"a": "2"}]})", "given twice"},
        {R"({"version": 2, "schedule": [{"a": "1", "a": "2"}]})",
         "schedule row 1: field \"a\" is given twice"},
        {R"({"version": 2, "schedule": [{"b": "1"}, {"label": "A\u0000B"}]})",
         "schedule row 2: field label holds a control character"},
    };
    for (const Refused& r : refused) {
        CaseScheduleRead read = scheduleOfCase(r.text);
        EXPECT_FALSE(read.schedule) << r.text;
        // The message must name the row and the field at fault, not just say that the schedule
        // can't be read.
        EXPECT_NE(read.problem.find(r.named), std::string::npos) << read.problem;
    }
}

} // namespace
} // namespace glassfin
