#include "report/text/book_text.h"

namespace glassfin::book {
namespace {

void addRow(std::string& text, const TableRow& row) {
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        if (i > 0) {
            text += '\t';
        }
        text += row.cells[i].plain();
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
            text += heading->text.plain() + "\n";
        } else if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            text += paragraph->text.plain() + "\n";
        } else if (const auto* table = std::get_if<Table>(&block)) {
            addRow(text, table->header);
            for (const TableRow& row : table->rows) {
                addRow(text, row);
            }
        }
    }
    return text;
}

} // namespace glassfin::book
