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

} // namespace

std::string readCsvRows(std::string bytes, TableSink& sink) {
    std::string text;
    if (std::string_view(bytes).starts_with(byteOrderMark)) {
        bytes.erase(0, byteOrderMark.size());
        if (auto bad = firstInvalidUtf8(bytes); bad != std::string::npos) {
            return lineOfByte(bytes, bad) + "不是UTF-8编码,而文件以UTF-8开头;"
                                            "请把整个文件存为同一种编码";
        }
        text = std::move(bytes);
    } else if (firstInvalidUtf8(bytes) == std::string::npos) {
        text = std::move(bytes); // UTF-8 read in place: a large file is not held twice
    } else {
        if (auto mixed = mixedEncodingLine(bytes)) {
            return std::move(*mixed);
        }
        std::string original = bytes;
        DecodedText decoded = decodeUtf8OrGb18030(std::move(bytes));
        if (!decoded.utf8) {
            return lineOfByte(original, decoded.failedAt) +
                   "既不是UTF-8也不是GBK/GB18030编码;请把整个文件存为同一种编码";
        }
        text = std::move(*decoded.utf8);
    }
    if (auto nul = text.find('\0'); nul != std::string::npos) {
        return lineOfByte(text, nul) + "含有NUL字符,表格的文字中不应有";
    }
    const char separator = separatorOf(text);
    // The cells of the row being read, reused row after row; beyond the column limit a row's
    // cells are counted, not kept, and a cell's text beyond the text limit is cut there (the
    // schedule refuses it by its length all the same).
    std::vector<std::string> cells(1);
    std::vector<std::string_view> views;
    std::size_t count = 0;
    std::string& first = cells[0];
    first.clear();
    std::string* cell = &first;
    bool cut = false; // more columns than any sheet has
    int line = 0;
    bool quoted = false;
    bool wasQuoted = false;
    int quoteOpenedOn = 0;
    auto add = [&](char c) {
        if (cell->size() <= cellTextLimit) {
            *cell += c;
        }
    };
    auto endCell = [&] {
        if (isMarked(*cell)) {
            cell->erase(0, 1);
        }
        ++count;
        if (count <= scheduleColumnLimit) {
            if (cells.size() <= count) {
                cells.emplace_back();
            }
            cell = &cells[count];
        } else {
            cut = true;
            cell = &cells[scheduleColumnLimit];
        }
        cell->clear();
        wasQuoted = false;
    };
    auto endRow = [&] {
        endCell();
        std::size_t kept = std::min(count, scheduleColumnLimit);
        views.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(kept));
        std::string problem;
        if (cut) {
            problem = "有" + std::to_string(count) + "列,多于一个工作表的" +
                      std::to_string(scheduleColumnLimit) + "列";
        }
        bool go = false;
        if (line == 0 && cut) {
            sink.refusal = "表头" + problem;
        } else {
            go = line == 0 ? sink.header(views) : sink.row(line, views, problem);
        }
        count = 0;
        cut = false;
        cell = &cells[0];
        cell->clear();
        ++line;
        return go;
    };
    bool stopped = false;
    for (std::size_t i = 0; i < text.size() && !stopped; ++i) {
        char c = text[i];
        if (quoted) {
            if (c != '"') {
                add(c);
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                add('"');
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && cell->empty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
            quoteOpenedOn = line;
        } else if (c == separator) {
            endCell();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            stopped = !endRow();
        } else {
            // A quote inside an unquoted text is a character of it, as spreadsheets read it.
            add(c);
        }
    }
    if (stopped) {
        return sink.refusal;
    }
    if (quoted) {
        return "第" + std::to_string(quoteOpenedOn) + "行:引号开始的文字没有结束的引号";
    }
    if ((!cell->empty() || wasQuoted || count > 0) && !endRow()) {
        return sink.refusal;
    }
    return {};
}

TextTableRead readCsvTable(std::string bytes) {
    TextTableSink sink;
    std::string problem = readCsvRows(std::move(bytes), sink);
    if (!problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }
    return {std::move(sink.table), {}};
}

ScheduleRead readScheduleCsv(std::string bytes) {
    ScheduleBuilder builder;
    std::string problem = readCsvRows(std::move(bytes), builder);
    if (!problem.empty()) {
        return {std::nullopt, std::move(problem)};
    }
    return builder.take();
}

namespace {

void appendCsvCell(std::string& out, std::string_view text) {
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
}

} // namespace

void appendCsvHeader(std::string& out, std::span<const std::string> header) {
    out += byteOrderMark;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendCsvCell(out, header[i]);
    }
    out += "\r\n";
}

void appendCsvRow(std::string& out, std::span<const TableCell> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        appendCsvCell(out, cells[i].text);
    }
    out += "\r\n";
}

std::string csvText(const OutputTable& table) {
    std::string out;
    appendCsvHeader(out, table.header);
    for (const auto& row : table.rows) {
        appendCsvRow(out, row);
    }
    return out;
}

} // namespace glassfin
