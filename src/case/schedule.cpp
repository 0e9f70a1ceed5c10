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

bool isBlankRow(std::span<const std::string_view> cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](std::string_view cell) { return trimmed(cell).empty(); });
}

// A length as the packed texts hold it: seven bits a byte, the last byte's top bit clear.
void appendLength(std::string& out, std::size_t length) {
    while (length >= 0x80) {
        out += static_cast<char>(0x80 | (length & 0x7F));
        length >>= 7;
    }
    out += static_cast<char>(length);
}

std::string quoted(std::string_view text) {
    return "“" + excerpt(text) + "”";
}

std::string columnPlace(std::size_t index) {
    return "第" + std::to_string(index + 1) + "列";
}

} // namespace

static_assert(fieldCount + 2 < 0x100, "a slot of a row's texts is one byte");

RowTexts::Entry RowTexts::entryAt(std::size_t at) const {
    Entry entry;
    entry.slot = static_cast<unsigned char>(packed_[at++]);
    int shift = 0;
    for (;;) {
        auto byte = static_cast<unsigned char>(packed_[at++]);
        entry.length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) {
            break;
        }
        shift += 7;
    }
    entry.text = at;
    return entry;
}

std::optional<std::string> RowTexts::find(int slot) const {
    for (std::size_t at = 0; at < packed_.size();) {
        Entry entry = entryAt(at);
        if (entry.slot == slot) {
            return packed_.substr(entry.text, entry.length);
        }
        at = entry.text + entry.length;
    }
    return std::nullopt;
}

void RowTexts::put(int slot, std::optional<std::string> text) {
    for (std::size_t at = 0; at < packed_.size();) {
        Entry entry = entryAt(at);
        if (entry.slot == slot) {
            packed_.erase(at, entry.text + entry.length - at);
            break;
        }
        at = entry.text + entry.length;
    }
    if (text) {
        packed_ += static_cast<char>(slot);
        appendLength(packed_, text->size());
        packed_ += *text;
    }
    packed_.shrink_to_fit();
}

void RowTexts::setLabel(std::string text) {
    put(labelSlot, text.empty() ? std::nullopt : std::optional(std::move(text)));
}

void RowTexts::setProblem(std::string text) {
    put(problemSlot, text.empty() ? std::nullopt : std::optional(std::move(text)));
}

bool RowTexts::givesAny() const {
    for (std::size_t at = 0; at < packed_.size();) {
        Entry entry = entryAt(at);
        if (entry.slot != problemSlot) {
            return true;
        }
        at = entry.text + entry.length;
    }
    return false;
}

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
        return row.label();
    case ScheduleColumn::Kind::finWidth:
        return row.fields.hr().value_or("");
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
        row.setLabel(given.value_or(""));
        return;
    case ScheduleColumn::Kind::finWidth:
        row.fields.setHr(std::move(given));
        return;
    case ScheduleColumn::Kind::field:
        row.fields.set(column.field, std::move(given));
        return;
    }
}

CaseFields rowCase(const CaseFields& base, const ScheduleRow& row) {
    CaseFields fields = base;
    const RowTexts& own = row.fields;
    if (own.text(Field::city)) {
        for (Field byCity : {Field::W0, Field::intensity, Field::acceleration}) {
            fields.text(byCity).reset();
        }
    }
    own.forEachField(
        [&fields](Field field, std::string_view text) { fields.text(field) = std::string(text); });
    if (auto hr = own.hr()) {
        fields.hr = std::move(hr);
    }
    return fields;
}

bool TextTableSink::header(std::span<const std::string_view> cells) {
    table.header.assign(cells.begin(), cells.end());
    return true;
}

bool TextTableSink::row(int line, std::span<const std::string_view> cells,
                        std::string_view problem) {
    table.rows.push_back({line, {cells.begin(), cells.end()}, std::string(problem)});
    return true;
}

bool ScheduleBuilder::header(std::span<const std::string_view> cells) {
    headed_ = true;
    headers_.assign(cells.begin(), cells.end());
    auto refuse = [this](std::string why) {
        refusal = std::move(why);
        return false;
    };
    if (cells.empty() || isBlankRow(cells)) {
        return refuse("表中没有列名行");
    }
    if (cells.size() > scheduleColumnLimit) {
        return refuse("表头有" + std::to_string(cells.size()) + "列,多于一个工作表的" +
                      std::to_string(scheduleColumnLimit) + "列");
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string_view header = cells[i];
        if (trimmed(header).empty()) {
            // A column without a name may only hold empty cells: Excel keeps such columns
            // when a cell was once formatted.
            places_.emplace_back();
            continue;
        }
        std::string name = squeezed(header);
        if (std::find(joinedBookHeadings.begin(), joinedBookHeadings.end(), name) !=
            joinedBookHeadings.end()) {
            return refuse(columnPlace(i) + quoted(header) +
                          "合并了几项输入,无法导入;请分列给出(如 a、b 或 "
                          "玻璃短边、玻璃长边)");
        }
        HeaderMeaning meaning = headerMeaning(header);
        if (meaning.depthSource) {
            if (sourceAt_) {
                return refuse(columnPlace(i) + quoted(header) + "与" + columnPlace(*sourceAt_) +
                              "重复");
            }
            sourceAt_ = i;
            places_.emplace_back();
            continue;
        }
        if (!meaning.column && !meaning.result) {
            return refuse(columnPlace(i) + quoted(header) + "既不是案例的键,也不是窗口的栏目名");
        }
        if (meaning.column) {
            auto earlier = std::find(places_.begin(), places_.end(), meaning.column);
            if (earlier != places_.end()) {
                return refuse(columnPlace(i) + quoted(header) + "与" +
                              columnPlace(static_cast<std::size_t>(earlier - places_.begin())) +
                              "重复(同为" + std::string(columnKey(*meaning.column)) + ")");
            }
            schedule_.columns.push_back(*meaning.column);
        }
        places_.push_back(meaning.column);
    }
    return true;
}

bool ScheduleBuilder::row(int line, std::span<const std::string_view> cells,
                          std::string_view readProblem) {
    if (isBlankRow(cells) && readProblem.empty()) {
        return true;
    }
    if (schedule_.rows.size() >= scheduleRowLimit) {
        refusal = "表中的行多于" + std::to_string(scheduleRowLimit) +
                  "行(一个工作表在表头下所能容纳的行数);请分成几个表";
        return false;
    }
    ScheduleRow row;
    row.line = line;
    std::string problem(readProblem);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::string_view text = cells[i];
        if (i >= places_.size()) {
            if (!trimmed(text).empty() && problem.empty()) {
                problem = columnPlace(i) + quoted(text) + "超出了表头的" +
                          std::to_string(headers_.size()) + "列";
            }
            continue;
        }
        if (!places_[i]) {
            if (trimmed(headers_[i]).empty() && !trimmed(text).empty() && problem.empty()) {
                problem = columnPlace(i) + quoted(text) + "所在的列没有列名";
            }
            continue;
        }
        if (text.size() > cellTextLimit) {
            // Not kept: a text this long is no value, and a row holding it would be large.
            if (problem.empty()) {
                problem = columnPlace(i) + quoted(text) + "长于" + std::to_string(cellTextLimit) +
                          "字节,不是有效的输入";
            }
            continue;
        }
        if (places_[i]->kind == ScheduleColumn::Kind::label && holdsControl(text)) {
            refusal = "第" + std::to_string(line) + "行 名称:" + quoted(text) + "含有控制字符";
            return false;
        }
        if (places_[i]->kind == ScheduleColumn::Kind::label && exceedsBookTextLimit(text)) {
            refusal = bookTextTooLong("第" + std::to_string(line) + "行 名称");
            return false;
        }
        setCell(row, *places_[i], std::string(text));
    }
    if (sourceAt_ && *sourceAt_ < cells.size()) {
        std::string source(trimmed(cells[*sourceAt_]));
        if (source == depthSourceText(DepthSource::base) ||
            source == depthSourceText(DepthSource::rounded)) {
            // The depth was the run's, written beside the row's inputs.
            row.fields.setHr(std::nullopt);
        } else if (!source.empty() && source != depthSourceText(DepthSource::row) &&
                   problem.empty()) {
            problem = std::string(depthSourceCaption) + ":" + quoted(source) +
                      "应为“本行”“基准案例”或“计算取整”";
        }
    }
    // A row of results alone gives nothing of its own: it is passed over, as it would be
    // when written back.
    if (!row.fields.givesAny() && problem.empty()) {
        return true;
    }
    row.setProblem(std::move(problem));
    schedule_.rows.push_back(std::move(row));
    return true;
}

ScheduleRead ScheduleBuilder::take() {
    if (!refusal.empty()) {
        return {std::nullopt, refusal};
    }
    if (!headed_) {
        return {std::nullopt, "表中没有列名行"};
    }
    schedule_.rows.shrink_to_fit();
    return {std::move(schedule_), {}};
}

ScheduleRead scheduleOfTable(const TextTable& table) {
    ScheduleBuilder builder;
    std::vector<std::string_view> cells(table.header.begin(), table.header.end());
    if (builder.header(cells)) {
        for (const TextTable::Row& row : table.rows) {
            cells.assign(row.cells.begin(), row.cells.end());
            if (!builder.row(row.line, cells, row.problem)) {
                break;
            }
        }
    }
    return builder.take();
}

} // namespace glassfin
