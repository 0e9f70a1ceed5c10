#pragma once
// A schedule: one row per panel type, each giving only the case keys in which it differs
// from the schedule's base case. Read from and written to CSV and .xlsx tables; the columns
// are named by case key or by the window's caption of the field.

#include "calc/checks/check_table.h"
#include "case/case_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

// A column of a schedule: a field of the case, the fin width, or the row's name.
struct ScheduleColumn {
    enum class Kind { field, finWidth, label };
    Kind kind = Kind::field;
    Field field = Field::projectName; // of a field column

    bool operator==(const ScheduleColumn&) const = default;
};

// The column's key, as a case file and a written schedule name it ("a", "Lbxz", "label").
std::string_view columnKey(const ScheduleColumn& column);
// The column's caption, as messages name it ("玻璃短边", "肋宽", "名称").
std::string_view columnCaption(const ScheduleColumn& column);
// The column's heading in the window and in a written table ("玻璃短边", "肋宽 Lbxz").
std::string columnHeading(const ScheduleColumn& column);

// Where a row's fin depth came from.
enum class DepthSource {
    row,     // the row's own Lbxz: 本行
    base,    // the base case's, the row's fin being the base case's: 基准案例
    rounded, // the required depth rounded up, as the prompt offers it: 计算取整
};
std::string_view depthSourceText(DepthSource source);

// The heading of a check's column of ratios, by caption: "板面空隙 比值", since a check may
// share its name with an input ("板面空隙" is both).
std::string checkRatioHeading(CheckId id);

// The heading of the column that says where a row's depth came from, by key and caption.
inline constexpr std::string_view depthSourceKey = "Lbxz_source";
inline constexpr std::string_view depthSourceCaption = "肋宽来源";

// What a header names: an input column, a column of results this program writes (read
// back as nothing, so that an exported schedule imports again), or nothing known.
struct HeaderMeaning {
    std::optional<ScheduleColumn> column;
    bool result = false;
    bool depthSource = false; // the depth's source: a depth not the row's own is no input
};
HeaderMeaning headerMeaning(std::string_view header);

struct ScheduleRow {
    int line = 0; // its number in the table, the header row being 0
    std::string label;
    CaseFields fields;   // the keys the row gives; every other comes from the base case
    std::string problem; // why the row can't be run, when it can't
};

struct Schedule {
    std::vector<ScheduleColumn> columns; // the input columns, in the table's order
    std::vector<ScheduleRow> rows;
};

// Whether a text holds a control character (NUL, escape, …), which no label may hold; line
// breaks and tabs it may.
bool holdsControl(std::string_view text);

// The row's text in a column; empty when the row leaves it to the base case.
std::string cellText(const ScheduleRow& row, const ScheduleColumn& column);
// Sets the row's text in a column; an empty text leaves it to the base case.
void setCell(ScheduleRow& row, const ScheduleColumn& column, std::string text);

// The case a row stands for: the base case with the row's keys over it. A row that names
// another city leaves W0, intensity and acceleration to that city, unless it gives them.
CaseFields rowCase(const CaseFields& base, const ScheduleRow& row);

// A table as it was read: a header row and rows of texts.
struct TextTable {
    std::vector<std::string> header;
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
        std::string problem; // what the reader found wrong with the row, when anything
    };
    std::vector<Row> rows;
};

// The most rows a schedule holds: far more panel types than a façade has, and a table that a
// file of millions of short lines can't turn into gigabytes of rows.
inline constexpr std::size_t maxScheduleRows = 10000;

struct TextTableRead {
    std::optional<TextTable> table;
    std::string problem; // why the bytes hold no table, when they hold none
};

struct ScheduleRead {
    std::optional<Schedule> schedule;
    std::string problem; // why the table is no schedule, when it is none
};

// The schedule a table holds. An unknown or repeated column refuses the table; a row with
// more cells than the header has columns is kept with its problem; a row that gives no
// input (empty, or results alone) is passed over. A depth whose source column says it was
// not the row's own is the result of a run, and no input. Problems are said in Chinese.
ScheduleRead scheduleOfTable(const TextTable& table);

} // namespace glassfin
