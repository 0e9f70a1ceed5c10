// Schedules read from CSV and .xlsx as spreadsheets save them, and written back.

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

#include <memory>

namespace glassfin {
namespace {

std::string gb18030(const std::string& utf8) {
    iconv_t converter = iconv_open("GB18030", "UTF-8");
    std::string in = utf8;
    std::string out(in.size() * 2 + 8, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}

Schedule scheduleOf(std::string bytes) {
    ScheduleRead read = readScheduleCsv(std::move(bytes));
    EXPECT_TRUE(read.schedule) << read.problem;
    return read.schedule.value_or(Schedule{});
}

std::string problemOf(std::string bytes) {
    ScheduleRead read = readScheduleCsv(std::move(bytes));
    EXPECT_FALSE(read.schedule);
    return read.problem;
}

const std::string plainCsv = "label,玻璃短边,b,地面标高\n"
                             "A1 首层大堂,2.0,6.0,6\n"
                             "B1 标准层,1.5,,45\n";

TEST(ScheduleCsv, ReadsEachEncodingSeparatorAndLineEnd) {
    auto semicolons = [](std::string text) {
        for (char& c : text) {
            c = c == ',' ? ';' : c;
        }
        return text;
    };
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
    const Saved saved[] = {
        {"UTF-8", plainCsv},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + plainCsv},
        {"GB18030", gb18030(plainCsv)},
        {"semicolons, CRLF", crlf(semicolons(plainCsv))},
        {"GBK, semicolons, CRLF", gb18030(crlf(semicolons(plainCsv)))},
        {"no line end at the end", plainCsv.substr(0, plainCsv.size() - 1)},
    };
    for (const Saved& s : saved) {
        SCOPED_TRACE(s.what);
        Schedule schedule = scheduleOf(s.bytes);
        ASSERT_EQ(schedule.columns.size(), 4u);
        EXPECT_EQ(columnKey(schedule.columns[1]), "a");
        EXPECT_EQ(columnKey(schedule.columns[3]), "Z");
        ASSERT_EQ(schedule.rows.size(), 2u);
        EXPECT_EQ(schedule.rows[0].label, "A1 首层大堂");
        EXPECT_EQ(schedule.rows[0].line, 1);
        EXPECT_EQ(schedule.rows[0].fields.text(Field::a), "2.0");
        EXPECT_EQ(schedule.rows[1].fields.text(Field::Z), "45");
        // An empty cell leaves the key to the base case.
        EXPECT_FALSE(schedule.rows[1].fields.text(Field::b));
    }
}

TEST(ScheduleCsv, QuotedLabelsHoldSeparatorsQuotesAndLineBreaks) {
    Schedule schedule = scheduleOf("label,a\r\n"
                                   "\"C2 顶层,雨篷\",1.2\r\n"
                                   "\"说 \"\"北\"\" 面\",1.3\r\n"
                                   "\"两行\r\n的名字\",1.4\r\n"
                                   "D1,1.5\r\n");
    ASSERT_EQ(schedule.rows.size(), 4u);
    EXPECT_EQ(schedule.rows[0].label, "C2 顶层,雨篷");
    EXPECT_EQ(schedule.rows[1].label, "说 \"北\" 面");
    EXPECT_EQ(schedule.rows[2].label, "两行\r\n的名字");
    // Rows are counted, not lines: the row after a label of two lines is still row 4.
    EXPECT_EQ(schedule.rows[3].line, 4);
    EXPECT_EQ(schedule.rows[3].fields.text(Field::a), "1.5");
}

TEST(ScheduleCsv, HeadersAreKeysOrCaptions) {
    Schedule schedule =
        scheduleOf("玻璃厚度 外片, finT1 ,计算依据,Lbxz,风压分区\n12,15,2021,200,墙角区\n");
    ASSERT_EQ(schedule.columns.size(), 5u);
    const ScheduleRow& row = schedule.rows.at(0);
    EXPECT_EQ(row.fields.text(Field::t1), "12");
    EXPECT_EQ(row.fields.text(Field::finT1), "15");
    EXPECT_EQ(row.fields.text(Field::basis), "2021");
    EXPECT_EQ(row.fields.hr, "200");
    EXPECT_EQ(row.fields.text(Field::windZone), "墙角区");
}

TEST(ScheduleCsv, RefusesWhatIsNoSchedule) {
    struct Refused {
        std::string bytes;
        std::string named; // what the message must name
    };
    const Refused refused[] = {
        {"label,a,宽度\n1,2,3\n", "宽度"},
        {"a,玻璃短边\n1,2\n", "a"},
        {"", "header"},
        {"label,a\n\"open,1\n", "row 1"},
        {"\xEF\xBB\xBF"
         "label\n\xB1\xEA\n",
         "UTF-8"},
        {std::string("label\nA\0B\n", 10), "NUL"},
    };
    for (const Refused& r : refused) {
        std::string problem = problemOf(r.bytes);
        EXPECT_NE(problem.find(r.named), std::string::npos) << problem;
    }
}

TEST(ScheduleCsv, ARowBeyondTheHeaderKeepsItsProblemAndTheOthersRead) {
    Schedule schedule = scheduleOf("label,a\nA,1.2\nB,1.3,9\nC,1.4,\n,\n");
    ASSERT_EQ(schedule.rows.size(), 3u); // the empty row is passed over
    EXPECT_TRUE(schedule.rows[0].problem.empty());
    EXPECT_NE(schedule.rows[1].problem.find("column 3"), std::string::npos);
    EXPECT_TRUE(schedule.rows[2].problem.empty()); // an empty cell beyond is no text
}

TEST(ScheduleCsv, AnExportedScheduleReadsBackAsItsInputs) {
    Schedule schedule = scheduleOf("line,label,a,panel_strength,governing,governing_ratio,verdict\n"
                                   "1,A,1.2,0.3,panel_strength,0.3,满足\n");
    ASSERT_EQ(schedule.columns.size(), 2u);
    EXPECT_EQ(schedule.rows.at(0).fields.text(Field::a), "1.2");
}

TEST(ScheduleCsv, WrittenTextsReadBackUnchanged) {
    OutputTable table;
    table.header = {"label", "a"};
    const std::vector<std::string> labels = {
        "C2 顶层,雨篷", "说 \"北\"", "两行\r\n名字", "=HYPERLINK(\"x\")",
        "-5",           " 空格 ",    "@家",          "'+1",
        "\t=1+1",       "\r=1+1",    "'\t=2"};
    for (const auto& label : labels) {
        table.rows.push_back({TableCell{label, std::nullopt, false, false, false},
                              TableCell{"1.2", std::nullopt, false, false, false}});
    }
    std::string csv = csvText(table);
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFlabel,a\r\n"));
    // A formula-like text is no formula for a spreadsheet; a negative number stays one.
    EXPECT_NE(csv.find("\"'=HYPERLINK"), std::string::npos);
    EXPECT_NE(csv.find("\r\n-5,"), std::string::npos);
    // A TAB or CR first is a blank a spreadsheet skips before a formula: marked as = is.
    EXPECT_NE(csv.find("\r\n'\t=1+1,"), std::string::npos);
    EXPECT_NE(csv.find("\r\n\"'\r=1+1\","), std::string::npos);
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
    Schedule schedule = scheduleOf("label,a,city\nA,2.0,\nB,,上海\n");
    CaseFields same = rowCase(base, schedule.rows[0]);
    EXPECT_EQ(same.text(Field::a), "2.0");
    EXPECT_EQ(same.text(Field::b), "3.0");
    EXPECT_EQ(same.text(Field::W0), "0.45");
    // Another city brings its own climate.
    CaseFields moved = rowCase(base, schedule.rows[1]);
    EXPECT_EQ(moved.text(Field::city), "上海");
    EXPECT_FALSE(moved.text(Field::W0));
    EXPECT_FALSE(moved.text(Field::intensity));
}

// A package of parts, zipped as a spreadsheet would.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : parts) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    auto size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

const std::string workbookXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="立面" sheetId="1" r:id="rId7"/><sheet name="2" sheetId="2" r:id="rId8"/></sheets></workbook>)";
const std::string relationsXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId8" Type="x" Target="worksheets/sheet2.xml"/>
<Relationship Id="rId7" Type="x" Target="/xl/worksheets/first.xml"/></Relationships>)";
const std::string sharedXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<si><t>label</t></si><si><t>玻璃短边</t></si>
<si><r><t>A1 首层</t></r><r><rPr><b/></rPr><t xml:space="preserve"> 大堂</t></r><rPh><t>ダ</t></rPh></si>
</sst>)";

std::string sheetXml(const std::string& rows) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

std::string workbookWith(const std::string& rows) {
    return zipOf({{"xl/workbook.xml", workbookXml},
                  {"xl/_rels/workbook.xml.rels", relationsXml},
                  {"xl/sharedStrings.xml", sharedXml},
                  {"xl/worksheets/first.xml", sheetXml(rows)},
                  {"xl/worksheets/sheet2.xml", sheetXml("")}});
}

TEST(ScheduleXlsx, ReadsSharedAndInlineStringsAndNumbersOfTheFirstSheet) {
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
    EXPECT_EQ(s.rows[0].label, "A1 首层 大堂"); // rich text runs, not the phonetic guide
    EXPECT_EQ(s.rows[0].line, 1);
    EXPECT_EQ(s.rows[0].fields.text(Field::a), "1.2000000000000002");
    EXPECT_EQ(s.rows[0].fields.text(Field::Z), "6");
    EXPECT_EQ(s.rows[1].label, "两行\n名\r字");
    EXPECT_EQ(s.rows[1].line, 3);
    EXPECT_FALSE(s.rows[1].fields.text(Field::a));
}

TEST(ScheduleXlsx, RefusesWhatIsNoWorkbook) {
    auto refused = [](const std::string& bytes) {
        TextTableRead read = readXlsxTable(bytes);
        EXPECT_FALSE(read.table);
        return read.problem;
    };
    EXPECT_NE(refused("label,a\n").find("zip"), std::string::npos);
    EXPECT_NE(refused(zipOf({{"x", "y"}})).find("workbook"), std::string::npos);
    EXPECT_NE(refused(workbookWith("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>9</v></c></row>"))
                  .find("shared string"),
              std::string::npos);
    EXPECT_NE(refused(workbookWith("<row r=\"2\"/><row r=\"1\"/>")).find("order"),
              std::string::npos);
    EXPECT_NE(refused(workbookWith("<row r=\"1\"><c r=\"A2\"><v>1</v></c></row>")).find("A2"),
              std::string::npos);
    EXPECT_NE(refused(workbookWith("<row><c>")).find("XML"), std::string::npos);
    std::string dtd = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaa\">]><workbook/>";
    EXPECT_NE(refused(zipOf({{"xl/workbook.xml", dtd}})).find("document type"), std::string::npos);
    std::string outside = relationsXml;
    outside.replace(outside.find("/xl/worksheets/first.xml"), 24, "../../etc/passwd");
    EXPECT_NE(
        refused(zipOf({{"xl/workbook.xml", workbookXml}, {"xl/_rels/workbook.xml.rels", outside}}))
            .find("outside"),
        std::string::npos);
}

TEST(ScheduleXlsx, WrittenTablesReadBack) {
    OutputTable table;
    table.header = {"line", "label", "a", "panel_strength", "verdict"};
    table.rows.push_back({{"1", 1.0, false, false, true},
                          {"C2 顶层,雨篷\n北面", std::nullopt, false, false, false},
                          {"1.2", std::nullopt, false, false, false},
                          {"1.217", 1.2171, true, true, false},
                          {"不满足", std::nullopt, true, false, false}});
    std::string problem;
    auto bytes = xlsxBytes(table, problem);
    ASSERT_TRUE(bytes) << problem;
    TextTableRead read = readXlsxTable(*bytes);
    ASSERT_TRUE(read.table) << read.problem;
    EXPECT_EQ(read.table->header, table.header);
    ASSERT_EQ(read.table->rows.size(), 1u);
    EXPECT_EQ(read.table->rows[0].cells,
              (std::vector<std::string>{"1", "C2 顶层,雨篷\n北面", "1.2", "1.2171", "不满足"}));
}

TEST(ScheduleResults, OneColumnPerCheckAndTheGoverningRatio) {
    Schedule schedule =
        scheduleOf("label,a,basis,t1\n满足的,1.2,2021,\n停下的,1.2,,\n坏的,1.2,2005,\n");
    std::vector<RowRun> runs;
    for (const ScheduleRow& row : schedule.rows) {
        CaseFields fields = rowCase(CaseFields{}, row);
        fields.text(Field::city) = "北京";
        fields.text(Field::W0) = "0.45";
        fields.text(Field::intensity) = "8";
        runs.push_back(calculateRow(row, std::move(fields)));
    }
    EXPECT_EQ(runs[2].end, RowEnd::unusable);
    EXPECT_NE(runs[2].reason.find("column basis (计算依据)"), std::string::npos) << runs[2].reason;
    OutputTable table = resultTable(schedule, runs);
    ASSERT_EQ(table.rows.size(), 3u);
    auto column = [&](std::string_view name) {
        auto at = std::find(table.header.begin(), table.header.end(), name);
        EXPECT_NE(at, table.header.end()) << name;
        return static_cast<std::size_t>(at - table.header.begin());
    };
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const auto& cells = table.rows[r];
        std::optional<CaseVerdict> verdict = rowVerdict(runs[r]);
        EXPECT_EQ(cells[column("verdict")].text, verdictText(runs[r]));
        EXPECT_EQ(cells[column("verdict")].failing, !runs[r].passes());
        // A row that did not run to its end has no governing check and no ratio.
        EXPECT_EQ(verdict.has_value(), runs[r].end == RowEnd::completed);
        if (!verdict || !verdict->governing) {
            EXPECT_EQ(cells[column("governing")].text, "");
            EXPECT_EQ(cells[column("governing_ratio")].text, "");
            continue;
        }
        EXPECT_EQ(cells[column("verdict")].text, verdict->conclusion());
        const CheckRecord& governing = *verdict->governing;
        EXPECT_EQ(cells[column("governing")].text, checkKey(governing.id));
        EXPECT_EQ(cells[column("governing_ratio")].number, governing.ratio);
        auto records = runs[r].outcome.checks();
        for (const CheckRecord& record : records) {
            const TableCell& cell = cells[column(checkKey(record.id))];
            // A check left undone has an empty cell, never a 0.
            EXPECT_EQ(cell.number, shownRatio(record)) << checkKey(record.id);
            EXPECT_EQ(cell.text.empty(), record.verdict == Verdict::notComputed);
            EXPECT_EQ(cell.governing, verdict->governs(records, record));
            EXPECT_EQ(cell.failing, failsCase(record));
            // No deciding check governs before it: a failing one, or one of higher ratio.
            if (!record.advisory()) {
                EXPECT_FALSE(failsCase(record) && !failsCase(governing)) << checkKey(record.id);
                if (failsCase(record) == failsCase(governing)) {
                    EXPECT_LE(record.ratio, governing.ratio) << checkKey(record.id);
                }
            }
        }
    }
}

TEST(CaseSchedule, SavedWithItsBaseCaseAndReadAgain) {
    Schedule schedule = scheduleOf("label,玻璃短边,Lbxz,风压分区\n"
                                   "\"C2 顶层,\"\"雨篷\"\"\",1.2,,墙角区\n"
                                   "B1,,200,\n");
    CaseFields base;
    base.text(Field::basis) = "2021";
    base.text(Field::city) = "北京";
    std::string json = caseJson(CaseFieldSource(base), 180.5, &schedule);
    EXPECT_NE(json.find("\"version\": 2"), std::string::npos);
    // The case reads as the base case; the schedule beside it.
    CaseEntry entry = readCases(json).at(0);
    ASSERT_TRUE(entry.fields) << describe(entry.problem);
    EXPECT_EQ(entry.fields->text(Field::basis), "2021");
    EXPECT_EQ(entry.fields->hr, "180.5");
    CaseScheduleRead read = scheduleOfCase(json);
    ASSERT_TRUE(read.schedule) << read.problem;
    EXPECT_EQ(read.schedule->columns, schedule.columns);
    ASSERT_EQ(read.schedule->rows.size(), 2u);
    for (std::size_t r = 0; r < 2; ++r) {
        for (const ScheduleColumn& column : schedule.columns) {
            EXPECT_EQ(cellText(read.schedule->rows[r], column), cellText(schedule.rows[r], column));
        }
    }
    // Without a schedule a case is written as every glassfin reads it.
    EXPECT_NE(caseJson(CaseFieldSource(base), 180.5).find("\"version\": 1,"), std::string::npos);
    EXPECT_FALSE(scheduleOfCase(caseJson(CaseFieldSource(base), 180.5)).schedule);
}

TEST(CaseSchedule, RefusesRowsThatAreNoRowsOfTexts) {
    const char* refused[] = {
        R"({"version": 2, "schedule": [{"a": [1]}]})",
        R"({"version": 2, "schedule": [[["deep"]]]})",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(readCases(text).at(0).fields) << text;
    }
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
        EXPECT_FALSE(read.problem.empty()) << text;
    }
}

} // namespace
} // namespace glassfin
