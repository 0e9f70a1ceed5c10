#include "report/text/book_text.h"

#include <cctype>
#include <string_view>

namespace glassfin::book {
namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A letter of any script: an ASCII letter or the lead byte of a multibyte character (α, ν).
bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 ||
           (static_cast<unsigned char>(c) & 0x80) != 0;
}

// The sign a power may open with: "-" or U+2212 "−".
std::string_view withoutSign(std::string_view s) {
    if (s.starts_with('-') || s.starts_with('+')) {
        return s.substr(1);
    }
    if (s.starts_with("\u2212")) {
        return s.substr(3);
    }
    return s;
}

bool isNumber(std::string_view s) {
    bool point = false;
    for (char c : s) {
        if (c == '.' && !point) {
            point = true;
        } else if (!isDigit(c)) {
            return false;
        }
    }
    return !s.empty() && isDigit(s.front()) && isDigit(s.back());
}

bool isWord(std::string_view s) {
    for (char c : s) {
        if (!isLetter(c)) {
            return false;
        }
    }
    return !s.empty();
}

// Powers as "^" and the raised text: "(1200)^4", "10^6", "kN/m^2", "(z/10)^-α". The raised
// text is bare when it is one optionally signed number or word that the text after it does not
// continue; anything else (an operator, a space, "2α", a digit after a number) is put in
// parentheses, "^(1/3)", so that a reader or a parser knows where the power ends. Indices stay
// on the line unmarked ("t1", "βgz").
std::string linearText(const RichText& text) {
    std::string s;
    const auto& runs = text.runs();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const TextRun& run = runs[i];
        if (run.baseline != Baseline::Superscript || run.text.empty()) {
            s += run.text;
            continue;
        }
        std::string_view bare = withoutSign(run.text);
        char next = '\0';
        if (i + 1 < runs.size() && !runs[i + 1].text.empty()) {
            next = runs[i + 1].text.front();
        }
        bool plain =
            (isNumber(bare) && !isDigit(next) && next != '.') || (isWord(bare) && !isLetter(next));
        s += plain ? "^" + run.text : "^(" + run.text + ")";
    }
    return s;
}

void addRow(std::string& text, const TableRow& row) {
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        if (i > 0) {
            text += '\t';
        }
        text += linearText(row.cells[i]);
    }
    text += '\n';
}

} // namespace

std::string bookPlainText(const Book& book) {
    std::string text = book.cover.title + "\n";
    for (const auto& [label, value] : coverLines(book.cover)) {
        text += label + "：" + value + "\n";
    }
    for (const Block& block : book.blocks()) {
        if (const auto* heading = std::get_if<Heading>(&block)) {
            text += linearText(heading->text) + "\n";
        } else if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            text += linearText(paragraph->text) + "\n";
        } else if (const auto* table = std::get_if<Table>(&block)) {
            addRow(text, table->header);
            for (const TableRow& row : table->rows) {
                addRow(text, row);
            }
        } else if (const auto* figure = std::get_if<Figure>(&block)) {
            // Plain text can't hold the drawing; its caption says where it is.
            text += linearText(figure->caption) + " (计算简图见 .docx/PDF 计算书)\n";
        }
    }
    return text;
}

} // namespace glassfin::book
