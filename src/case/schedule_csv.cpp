#include "case/schedule_csv.h"

#include "calc/text/numbers.h"
#include "calc/text/text_encoding.h"
#include "calc/text/utf8.h"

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
            return {std::nullopt, "the file starts as UTF-8 but byte " + std::to_string(bad + 4) +
                                      " is not UTF-8"};
        }
        text = std::move(bytes);
    } else {
        DecodedText decoded = decodeUtf8OrGb18030(std::move(bytes));
        if (!decoded.utf8) {
            return {std::nullopt, "the file is neither UTF-8 nor GB18030 (byte " +
                                      std::to_string(decoded.failedAt + 1) + ")"};
        }
        text = std::move(*decoded.utf8);
    }
    if (auto nul = text.find('\0'); nul != std::string::npos) {
        return {std::nullopt, "the file holds a NUL byte, which no text of a table holds"};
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
    auto endRow = [&] {
        endCell();
        if (line == 0) {
            table.header = std::move(cells);
        } else {
            table.rows.push_back({line, std::move(cells), {}});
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
        return {std::nullopt, "row " + std::to_string(quoteOpenedOn) +
                                  ": a quoted text is opened and never closed"};
    }
    if (!cell.empty() || wasQuoted || !cells.empty()) {
        endRow();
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
