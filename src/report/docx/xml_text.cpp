#include "report/docx/xml_text.h"

#include "calc/text/utf8.h"

namespace glassfin {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

bool written(char32_t c, LegalControls legalControls) {
    if (c >= 0x7F && c <= 0x9F) {
        return legalControls == LegalControls::Keep;
    }
    return c >= 0x20 && c != 0xFFFE && c != 0xFFFF;
}

} // namespace

void appendXmlText(std::string& xml, std::string_view text, LegalControls legalControls) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = utf8SequenceLength(text.substr(i));
        if (length == 0) {
            xml += replacementCharacter;
            i += utf8IllFormedLength(text.substr(i));
            continue;
        }
        char32_t codePoint = utf8CodePoint(text.substr(i, length));
        if (written(codePoint, legalControls)) {
            switch (codePoint) {
            case '&':
                xml += "&amp;";
                break;
            case '<':
                xml += "&lt;";
                break;
            case '>':
                xml += "&gt;";
                break;
            case '"':
                xml += "&quot;";
                break;
            case '\'':
                xml += "&apos;";
                break;
            default:
                xml.append(text.substr(i, length));
            }
        }
        i += length;
    }
}

void appendRunText(std::string& xml, std::string_view text, LegalControls legalControls) {
    // A tab is an element of its own; everything between tabs is one text element.
    std::size_t start = 0;
    while (start <= text.size()) {
        auto tab = text.find('\t', start);
        auto piece = text.substr(start, tab == std::string_view::npos ? std::string_view::npos
                                                                      : tab - start);
        if (!piece.empty()) {
            xml += R"(<w:t xml:space="preserve">)";
            appendXmlText(xml, piece, legalControls);
            xml += "</w:t>";
        }
        if (tab == std::string_view::npos) {
            break;
        }
        xml += "<w:tab/>";
        start = tab + 1;
    }
}

std::string xmlText(std::string_view text) {
    std::string xml;
    xml.reserve(text.size());
    appendXmlText(xml, text);
    return xml;
}

} // namespace glassfin
