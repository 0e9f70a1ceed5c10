#pragma once
// A schedule: one row per panel type, each giving only the case keys in which it differs
// from the schedule's base case. Read from and written to CSV and .xlsx tables; the columns
// are named by case key or by the window's caption of the field.

#include "calc/checks/check_table.h"
#include "case/case_file.h"

#include <optional>
#include <span>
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

// The texts a row gives, packed into one string of (slot, length, text) entries: a row holds
// only what it gives, so that a schedule of a million rows is held in some 100 MB.
class RowTexts {
  public:
    std::optional<std::string> text(Field field) const { return find(slotOf(field)); }
    void set(Field field, std::optional<std::string> text) { put(slotOf(field), std::move(text)); }
    std::optional<std::string> hr() const { return find(hrSlot); }
    void setHr(std::optional<std::string> text) { put(hrSlot, std::move(text)); }
    std::string label() const { return find(labelSlot).value_or(""); }
    void setLabel(std::string text);
    std::string problem() const { return find(problemSlot).value_or(""); }
    void setProblem(std::string text);
    // Whether the row gives any key of a case or a label.
    bool givesAny() const;
    // Each field the row gives, with its text, in the order given.
    template <typename Visit> void forEachField(Visit visit) const {
        for (std::size_t at = 0; at < packed_.size();) {
            Entry entry = entryAt(at);
            if (entry.slot < fieldCount) {
                visit(static_cast<Field>(entry.slot),
                      std::string_view(packed_).substr(entry.text, entry.length));
            }
            at = entry.text + entry.length;
        }
    }
    // The bytes the row takes beyond its own size.
    std::size_t heldBytes() const { return packed_.capacity(); }

  private:
    static constexpr int hrSlot = fieldCount;
    static constexpr int labelSlot = fieldCount + 1;
    static constexpr int problemSlot = fieldCount + 2;
    static int slotOf(Field field) { return static_cast<int>(field); }
    struct Entry {
        int slot = 0;
        std::size_t text = 0; // where its text starts
        std::size_t length = 0;
    };
    Entry entryAt(std::size_t at) const;
    std::optional<std::string> find(int slot) const;
    void put(int slot, std::optional<std::string> text);

    std::string packed_;
};

struct ScheduleRow {
    int line = 0;    // its number in the table, the header row being 0
    RowTexts fields; // the keys the row gives; every other comes from the base case

    std::string label() const { return fields.label(); }
    void setLabel(std::string text) { fields.setLabel(std::move(text)); }
    // Why the row can't be run, when it can't.
    std::string problem() const { return fields.problem(); }
    void setProblem(std::string text) { fields.setProblem(std::move(text)); }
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

struct TextTableRead {
    std::optional<TextTable> table;
    std::string problem; // why the bytes hold no table, when they hold none
};

struct ScheduleRead {
    std::optional<Schedule> schedule;
    std::string problem; // why the table is no schedule, when it is none
};

// How much of a table a schedule reads: as many rows as a worksheet holds under its header,
// as many columns, and a text in a cell no longer than any label or value is. A table beyond
// these is refused before it is held; a cell beyond them is its row's problem.
inline constexpr std::size_t scheduleRowLimit = 1048575;
inline constexpr std::size_t scheduleColumnLimit = 16384;
inline constexpr std::size_t cellTextLimit = 4096;

// Where a reader hands a table, row by row, so that no table need be held whole. Each call
// returns false to stop the reading, with `refusal` saying why.
class TableSink {
  public:
    virtual ~TableSink() = default;
    virtual bool header(std::span<const std::string_view> cells) = 0;
    // A row after the header: its number, its cells and what the reader found wrong with it.
    virtual bool row(int line, std::span<const std::string_view> cells,
                     std::string_view problem) = 0;
    std::string refusal;
};

// The table whole, as tests and small tables take it.
class TextTableSink : public TableSink {
  public:
    bool header(std::span<const std::string_view> cells) override;
    bool row(int line, std::span<const std::string_view> cells, std::string_view problem) override;
    TextTable table;
};

// The schedule a table holds, built as it is read. An unknown or repeated column refuses the
// table; a row with more cells than the header has columns is kept with its problem; a row
// that gives no input (empty, or results alone) is passed over. A depth whose source column
// says it was not the row's own is the result of a run, and no input. Problems are said in
// Chinese.
class ScheduleBuilder : public TableSink {
  public:
    bool header(std::span<const std::string_view> cells) override;
    bool row(int line, std::span<const std::string_view> cells, std::string_view problem) override;
    // The schedule, or why the table is none.
    ScheduleRead take();

  private:
    std::vector<std::string> headers_;
    // Where each cell of a row goes; no value for a result column, read as nothing.
    std::vector<std::optional<ScheduleColumn>> places_;
    std::optional<std::size_t> sourceAt_; // the column of the depth's source
    bool headed_ = false;
    Schedule schedule_;
};

ScheduleRead scheduleOfTable(const TextTable& table);

} // namespace glassfin
