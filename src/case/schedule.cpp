#include "case/schedule.h"

#include "calc/checks/check_record.h"
#include "case/text_excerpt.h"

#include <algorithm>
#include <array>

namespace glassfin {
namespace {

constexpr std::string_view labelKey = "label";
constexpr std::string_view finWidthKey = "Lbxz";

// The columns a schedule with results adds after its inputs.
constexpr std::array<std::string_view, 4> resultHeaders{"line", "governing", "governing_ratio",
                                                        "verdict"};

bool isCheckId(std::string_view header) {
    return std::any_of(checkKinds.begin(), checkKinds.end(),
                       [&](const CheckKind& kind) { return kind.key == header; });
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

bool isBlankRow(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string& cell) { return trimmed(cell).empty(); });
}

} // namespace

std::string_view columnKey(const ScheduleColumn& column) {
    switch (column.kind) {
    case ScheduleColumn::Kind::label:
        return labelKey;
    case ScheduleColumn::Kind::finWidth:
        return finWidthKey;
    case ScheduleColumn::Kind::field:
        break;
    }
    return fieldName(column.field);
}

HeaderMeaning headerMeaning(std::string_view header) {
    std::string_view name = trimmed(header);
    if (name == labelKey) {
        return {ScheduleColumn{ScheduleColumn::Kind::label}, false};
    }
    if (name == finWidthKey) {
        return {ScheduleColumn{ScheduleColumn::Kind::finWidth}, false};
    }
    for (int i = 0; i < fieldCount; ++i) {
        auto field = static_cast<Field>(i);
        if (name == fieldName(field) || name == fieldCaption(field)) {
            return {ScheduleColumn{ScheduleColumn::Kind::field, field}, false};
        }
    }
    bool result =
        std::find(resultHeaders.begin(), resultHeaders.end(), name) != resultHeaders.end() ||
        isCheckId(name);
    return {std::nullopt, result};
}

std::string cellText(const ScheduleRow& row, const ScheduleColumn& column) {
    switch (column.kind) {
    case ScheduleColumn::Kind::label:
        return row.label;
    case ScheduleColumn::Kind::finWidth:
        return row.fields.hr.value_or("");
    case ScheduleColumn::Kind::field:
        break;
    }
    return row.fields.text(column.field).value_or("");
}

void setCell(ScheduleRow& row, const ScheduleColumn& column, std::string text) {
    std::optional<std::string> given;
    if (!trimmed(text).empty()) {
        given = std::move(text);
    }
    switch (column.kind) {
    case ScheduleColumn::Kind::label:
        row.label = given.value_or("");
        return;
    case ScheduleColumn::Kind::finWidth:
        row.fields.hr = std::move(given);
        return;
    case ScheduleColumn::Kind::field:
        row.fields.text(column.field) = std::move(given);
        return;
    }
}

CaseFields rowCase(const CaseFields& base, const ScheduleRow& row) {
    CaseFields fields = base;
    const CaseFields& own = row.fields;
    if (own.text(Field::city)) {
        for (Field byCity : {Field::W0, Field::intensity, Field::acceleration}) {
            fields.text(byCity).reset();
        }
    }
    for (std::size_t i = 0; i < own.texts.size(); ++i) {
        if (own.texts[i]) {
            fields.texts[i] = own.texts[i];
        }
    }
    if (own.hr) {
        fields.hr = own.hr;
    }
    return fields;
}

ScheduleRead scheduleOfTable(const TextTable& table) {
    if (table.header.empty() || isBlankRow(table.header)) {
        return {std::nullopt, "the table has no header row naming its columns"};
    }
    // Where each cell of a row goes; no value for a result column, read as nothing.
    std::vector<std::optional<ScheduleColumn>> places;
    Schedule schedule;
    for (std::size_t i = 0; i < table.header.size(); ++i) {
        const std::string& header = table.header[i];
        if (trimmed(header).empty()) {
            // A column without a name may only hold empty cells: Excel keeps such columns
            // when a cell was once formatted.
            places.emplace_back();
            continue;
        }
        HeaderMeaning meaning = headerMeaning(header);
        if (!meaning.column && !meaning.result) {
            return {std::nullopt, "column " + std::to_string(i + 1) + ": " + quotedExcerpt(header) +
                                      " is no case key and no caption of the window"};
        }
        if (meaning.column) {
            if (std::find(schedule.columns.begin(), schedule.columns.end(), *meaning.column) !=
                schedule.columns.end()) {
                return {std::nullopt, "column " + std::to_string(i + 1) + ": " +
                                          quotedExcerpt(header) + " names the key " +
                                          std::string(columnKey(*meaning.column)) +
                                          ", which an earlier column names already"};
            }
            schedule.columns.push_back(*meaning.column);
        }
        places.push_back(meaning.column);
    }
    for (const TextTable::Row& cells : table.rows) {
        if (isBlankRow(cells.cells) && cells.problem.empty()) {
            continue;
        }
        ScheduleRow row;
        row.line = cells.line;
        row.problem = cells.problem;
        for (std::size_t i = 0; i < cells.cells.size(); ++i) {
            const std::string& text = cells.cells[i];
            if (i >= places.size()) {
                if (!trimmed(text).empty() && row.problem.empty()) {
                    row.problem = "column " + std::to_string(i + 1) + ": " + quotedExcerpt(text) +
                                  " lies beyond the header's " +
                                  std::to_string(table.header.size()) + " columns";
                }
                continue;
            }
            if (!places[i]) {
                if (trimmed(table.header[i]).empty() && !trimmed(text).empty() &&
                    row.problem.empty()) {
                    row.problem = "column " + std::to_string(i + 1) + ": " + quotedExcerpt(text) +
                                  " stands in a column without a header";
                }
                continue;
            }
            setCell(row, *places[i], text);
        }
        // A row of results alone gives nothing of its own: it is passed over, as it would
        // be when written back.
        bool givesNothing = row.label.empty() && !row.fields.hr &&
                            std::none_of(row.fields.texts.begin(), row.fields.texts.end(),
                                         [](const auto& text) { return text.has_value(); });
        if (givesNothing && row.problem.empty()) {
            continue;
        }
        schedule.rows.push_back(std::move(row));
    }
    return {std::move(schedule), {}};
}

} // namespace glassfin
