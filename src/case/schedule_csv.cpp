#include "case/schedule_csv.h"

#include "calc/text/numbers.h"
#include "calc/text/text_encoding.h"
#include "calc/text/utf8.h"

#include <algorithm>
#include <optional>

namespace glassfin {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// A leading TAB or CR is taken by some spreadsheets as blank and what follows as a formula.
bool startsFormula(std::string_view text) {
    return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                             text[0] == '\t' || text[0] == '\r');
}

// The separator the first row uses more of outside quotes; a comma when it uses neither.
char separatorOf(std::string_view text) {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            break;
        } else if (!quoted && c == ',') {
            ++commas;
        } else if (!quoted && c == ';') {
            ++semicolons;
        }
    }
    return semicolons > commas ? ';' : ',';
}

// A cell as the reader gives it: the apostrophe the writer put before a formula-like text
// taken off.
// Apostrophes, then what starts a formula: the writer's mark, or a text that needs one.
bool isMarked(std::string_view text) {
    auto end = text.find_first_not_of('\'');
    return end != 0 && end != std::string_view::npos && startsFormula(text.substr(end));
}

// "文件第3行": the line of the file a byte stands on, counted from 1.
std::string lineOfByte(std::string_view bytes, std::size_t at) {
    auto before = bytes.substr(0, std::min(at, bytes.size()));
    return "文件第" + std::to_string(std::count(before.begin(), before.end(), '\n') + 1) + "行";
}

// A file saved by two programs: its first line beyond ASCII sets the encoding, and the first
// line of the other one is named. Without it, a UTF-8 line in a GBK file reads as other
// characters, quietly.
std::optional<std::string> mixedEncodingLine(std::string_view bytes) {
    std::optional<bool> utf8;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string_view line = bytes.substr(start, end - start);
        bool wide = std::any_of(line.begin(), line.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (wide) {
            bool isUtf8 = firstInvalidUtf8(line) == std::string::npos;
            if (!utf8) {
                utf8 = isUtf8;
            } else if (*utf8 != isUtf8) {
                return lineOfByte(bytes, start) +
                       (isUtf8 ? "是UTF-8编码,而前面的行是GBK编码"
                               : "不是UTF-8编码,而前面的行是UTF-8编码") +
                       ";请把整个文件存为同一种编码";
            }
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::string cellOf(std::string text) {
    if (isMarked(text)) {
        text.erase(0, 1);
    }
    return text;
}

} // namespace

TextTableRead readCsvTable(std::string bytes) {
    std::string text;
    if (std::string_view(bytes).starts_with(byteOrderMark)) {
        bytes.erase(0, byteOrderMark.size());
        if (auto bad = firstInvalidUtf8(bytes); bad != std::string::npos) {
            return {std::nullopt, lineOfByte(bytes, bad) + "不是UTF-8编码,而文件以UTF-8开头;"
                                                           "请把整个文件存为同一种编码"};
        }
        text = std::move(bytes);
    } else {
        if (auto mixed = mixedEncodingLine(bytes)) {
            return {std::nullopt, std::move(*mixed)};
        }
        std::string original = bytes;
        DecodedText decoded = decodeUtf8OrGb18030(std::move(bytes));
        if (!decoded.utf8) {
            return {std::nullopt,
                    lineOfByte(original, decoded.failedAt) +
                        "既不是UTF-8也不是GBK/GB18030编码;请把整个文件存为同一种编码"};
        }
        text = std::move(*decoded.utf8);
    }
    if (auto nul = text.find('\0'); nul != std::string::npos) {
        return {std::nullopt, lineOfByte(text, nul) + "含有NUL字符,表格的文字中不应有"};
    }
    const char separator = separatorOf(text);
    TextTable table;
    std::vector<std::string> cells;
    std::string cell;
    int line = 0;
    bool quoted = false;
    bool wasQuoted = false;
    int quoteOpenedOn = 0;
    auto endCell = [&] {
        cells.push_back(cellOf(std::move(cell)));
        cell.clear();
        wasQuoted = false;
    };
    int tooManyFrom = 0; // the line of the first row past maxScheduleRows
    auto endRow = [&] {
        endCell();
        if (line == 0) {
            table.header = std::move(cells);
        } else if (std::none_of(cells.begin(), cells.end(), [](auto& c) { return !c.empty(); })) {
            // A blank line is no row, however many there are.
        } else if (table.rows.size() < maxScheduleRows) {
            table.rows.push_back({line, std::move(cells), {}});
        } else if (tooManyFrom == 0) {
            tooManyFrom = line;
        }
        cells.clear();
        ++line;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && cell.empty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
            quoteOpenedOn = line;
        } else if (c == separator) {
            endCell();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            endRow();
        } else {
            // A quote inside an unquoted text is a character of it, as spreadsheets read it.
            cell += c;
        }
    }
    if (quoted) {
        return {std::nullopt,
                "第" + std::to_string(quoteOpenedOn) + "行:引号开始的文字没有结束的引号"};
    }
    if (!cell.empty() || wasQuoted || !cells.empty()) {
        endRow();
    }
    if (tooManyFrom != 0) {
        return {std::nullopt, "立面计算表最多 " + std::to_string(maxScheduleRows) + " 行,第" +
                                  std::to_string(tooManyFrom) + "行起超出;请分成几个表导入"};
    }
    return {std::move(table), {}};
}

ScheduleRead readScheduleCsv(std::string bytes) {
    TextTableRead read = readCsvTable(std::move(bytes));
    if (!read.table) {
        return {std::nullopt, std::move(read.problem)};
    }
    return scheduleOfTable(*read.table);
}

std::string csvText(const OutputTable& table) {
    std::string out(byteOrderMark);
    auto add = [&out](std::string_view text) {
        std::string valid = validUtf8(text);
        // Apostrophes of the text's own before such a text are kept by one more.
        bool formula = (startsFormula(valid) && !localeNumber(valid, ".")) || isMarked(valid);
        bool quote = valid.find_first_of(",;\"\r\n") != std::string::npos ||
                     (!valid.empty() && (valid.front() == ' ' || valid.back() == ' '));
        if (formula) {
            valid.insert(0, 1, '\'');
        }
        if (!quote) {
            out += valid;
            return;
        }
        out += '"';
        for (char c : valid) {
            if (c == '"') {
                out += '"';
            }
            out += c;
        }
        out += '"';
    };
    auto addRow = [&](const auto& cells, auto textOf) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            add(textOf(cells[i]));
        }
        out += "\r\n";
    };
    addRow(table.header, [](const std::string& text) -> std::string_view { return text; });
    for (const auto& row : table.rows) {
        addRow(row, [](const TableCell& cell) -> std::string_view { return cell.text; });
    }
    return out;
}

} // namespace glassfin
