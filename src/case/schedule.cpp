#include "case/schedule.h"

#include "calc/checks/check_record.h"
#include "calc/input/text_limits.h"
#include "case/text_excerpt.h"

#include <algorithm>
#include <array>

namespace glassfin {
namespace {

constexpr std::string_view labelKey = "label";
constexpr std::string_view finWidthKey = "Lbxz";
constexpr std::string_view labelCaption = "名称";
constexpr std::string_view finWidthCaption = "肋宽";

// The columns a schedule with results adds after its inputs, by key and by caption.
constexpr std::array<std::string_view, 8> resultHeaders{
    "line", "governing", "governing_ratio", "verdict", "行号", "控制验算", "比值", "结论"};

// The summary table of a façade book joins inputs in one column; such a column can't be read
// back as any one input, and is refused rather than passed over.
constexpr std::array<std::string_view, 3> joinedBookHeadings{"a×b(m)", "面板", "玻璃肋"};

// A heading as it is compared: without blanks, so that "肋宽 Lbxz", "肋宽Lbxz" and
// "Z (m)" read as they are meant.
std::string squeezed(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\t') {
            out += c;
        }
    }
    return out;
}

bool isCheckHeader(std::string_view header) {
    return std::any_of(checkKinds.begin(), checkKinds.end(), [&](const CheckKind& kind) {
        return kind.key == header || squeezed(kind.what) == header ||
               squeezed(checkRatioHeading(kind.id)) == header;
    });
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

std::string quoted(std::string_view text) {
    return "“" + excerpt(text) + "”";
}

std::string columnPlace(std::size_t index) {
    return "第" + std::to_string(index + 1) + "列";
}

} // namespace

bool holdsControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\n' && c != '\r' && c != '\t') || byte == 0x7F;
    });
}

std::string_view depthSourceText(DepthSource source) {
    switch (source) {
    case DepthSource::row:
        return "本行";
    case DepthSource::base:
        return "基准案例";
    case DepthSource::rounded:
        break;
    }
    return "计算取整";
}

std::string checkRatioHeading(CheckId id) {
    return std::string(checkKind(id).what) + " 比值";
}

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

std::string_view columnCaption(const ScheduleColumn& column) {
    switch (column.kind) {
    case ScheduleColumn::Kind::label:
        return labelCaption;
    case ScheduleColumn::Kind::finWidth:
        return finWidthCaption;
    case ScheduleColumn::Kind::field:
        break;
    }
    return fieldCaption(column.field);
}

std::string columnHeading(const ScheduleColumn& column) {
    if (column.kind == ScheduleColumn::Kind::finWidth) {
        return std::string(finWidthCaption) + " " + std::string(finWidthKey);
    }
    return std::string(columnCaption(column));
}

HeaderMeaning headerMeaning(std::string_view header) {
    std::string name = squeezed(header);
    if (name == labelKey || name == labelCaption || name == "编号") {
        return {ScheduleColumn{ScheduleColumn::Kind::label}, false};
    }
    if (name == finWidthKey || name == finWidthCaption ||
        name == squeezed(columnHeading({ScheduleColumn::Kind::finWidth}))) {
        return {ScheduleColumn{ScheduleColumn::Kind::finWidth}, false};
    }
    if (name == depthSourceKey || name == depthSourceCaption) {
        return {std::nullopt, false, true};
    }
    for (int i = 0; i < fieldCount; ++i) {
        auto field = static_cast<Field>(i);
        // The book's summary heads the height with its unit.
        if (name == fieldName(field) || name == squeezed(fieldCaption(field)) ||
            name == std::string(fieldName(field)) + "(m)") {
            return {ScheduleColumn{ScheduleColumn::Kind::field, field}, false};
        }
    }
    bool result =
        std::find(resultHeaders.begin(), resultHeaders.end(), name) != resultHeaders.end() ||
        isCheckHeader(name);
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
        return {std::nullopt, "表中没有列名行"};
    }
    // Where each cell of a row goes; no value for a result column, read as nothing.
    std::vector<std::optional<ScheduleColumn>> places;
    std::optional<std::size_t> sourceAt; // the column of the depth's source
    Schedule schedule;
    for (std::size_t i = 0; i < table.header.size(); ++i) {
        const std::string& header = table.header[i];
        if (trimmed(header).empty()) {
            // A column without a name may only hold empty cells: Excel keeps such columns
            // when a cell was once formatted.
            places.emplace_back();
            continue;
        }
        std::string name = squeezed(header);
        if (std::find(joinedBookHeadings.begin(), joinedBookHeadings.end(), name) !=
            joinedBookHeadings.end()) {
            return {std::nullopt, columnPlace(i) + quoted(header) +
                                      "合并了几项输入,无法导入;请分列给出(如 a、b 或 "
                                      "玻璃短边、玻璃长边)"};
        }
        HeaderMeaning meaning = headerMeaning(header);
        if (meaning.depthSource) {
            if (sourceAt) {
                return {std::nullopt,
                        columnPlace(i) + quoted(header) + "与" + columnPlace(*sourceAt) + "重复"};
            }
            sourceAt = i;
            places.emplace_back();
            continue;
        }
        if (!meaning.column && !meaning.result) {
            return {std::nullopt,
                    columnPlace(i) + quoted(header) + "既不是案例的键,也不是窗口的栏目名"};
        }
        if (meaning.column) {
            auto earlier = std::find(places.begin(), places.end(), meaning.column);
            if (earlier != places.end()) {
                return {std::nullopt,
                        columnPlace(i) + quoted(header) + "与" +
                            columnPlace(static_cast<std::size_t>(earlier - places.begin())) +
                            "重复(同为" + std::string(columnKey(*meaning.column)) + ")"};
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
                    row.problem = columnPlace(i) + quoted(text) + "超出了表头的" +
                                  std::to_string(table.header.size()) + "列";
                }
                continue;
            }
            if (!places[i]) {
                if (trimmed(table.header[i]).empty() && !trimmed(text).empty() &&
                    row.problem.empty()) {
                    row.problem = columnPlace(i) + quoted(text) + "所在的列没有列名";
                }
                continue;
            }
            if (places[i]->kind == ScheduleColumn::Kind::label && holdsControl(text)) {
                return {std::nullopt, "第" + std::to_string(cells.line) +
                                          "行 名称:" + quoted(text) + "含有控制字符"};
            }
            if (places[i]->kind == ScheduleColumn::Kind::label && exceedsBookTextLimit(text)) {
                return {std::nullopt,
                        bookTextTooLong("第" + std::to_string(cells.line) + "行 名称")};
            }
            setCell(row, *places[i], text);
        }
        if (sourceAt && *sourceAt < cells.cells.size()) {
            std::string source(trimmed(cells.cells[*sourceAt]));
            if (source == depthSourceText(DepthSource::base) ||
                source == depthSourceText(DepthSource::rounded)) {
                // The depth was the run's, written beside the row's inputs.
                row.fields.hr.reset();
            } else if (!source.empty() && source != depthSourceText(DepthSource::row) &&
                       row.problem.empty()) {
                row.problem = std::string(depthSourceCaption) + ":" + quoted(source) +
                              "应为“本行”“基准案例”或“计算取整”";
            }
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
