#include "report/report_document.h"

#include "calc/text/utf8.h"

namespace glassfin {

void ReportDocument::type(std::string_view typed) {
    // XML holds only well-formed UTF-8: a broken sequence (a city name from a damaged table)
    // becomes U+FFFD rather than a document no word processor opens.
    std::string valid;
    std::string_view text = typed;
    if (!isValidUtf8(typed)) {
        valid = validUtf8(typed);
        text = valid;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            paragraphs_.emplace_back();
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
            continue;
        }
        // U+FFFE and U+FFFF (EF BF BE / EF BF BF) are not characters either.
        if (c == '\xEF' && i + 2 < text.size() && text[i + 1] == '\xBF' &&
            (text[i + 2] == '\xBE' || text[i + 2] == '\xBF')) {
            i += 2;
            continue;
        }
        paragraphs_.back() += c;
    }
}

std::string ReportDocument::plainText() const {
    std::string text;
    for (const std::string& paragraph : paragraphs_) {
        text += paragraph;
        text += '\n';
    }
    return text;
}

} // namespace glassfin
