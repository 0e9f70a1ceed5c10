#include "report/docx/xml_text.h"

#include "calc/text/utf8.h"

#include <array>
#include <charconv>
#include <cstdint>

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

std::string unescapedXmlText(std::string_view xml) {
    static constexpr std::array<std::pair<std::string_view, char>, 5> named{
        {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}}};
    std::string text;
    text.reserve(xml.size());
    std::size_t i = 0;
    while (i < xml.size()) {
        std::size_t end = xml[i] == '&' ? xml.find(';', i) : std::string_view::npos;
        if (end == std::string_view::npos) {
            text += xml[i++];
            continue;
        }
        std::string_view name = xml.substr(i + 1, end - i - 1);
        bool resolved = false;
        for (auto [entity, c] : named) {
            if (name == entity) {
                text += c;
                resolved = true;
            }
        }
        if (!resolved && name.size() > 1 && name[0] == '#') {
            bool hex = name[1] == 'x' || name[1] == 'X';
            std::string_view digits = name.substr(hex ? 2 : 1);
            std::uint32_t value = 0;
            auto [ptr, ec] =
                std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
            if (ec == std::errc() && ptr == digits.data() + digits.size() && !digits.empty() &&
                value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF)) {
                appendUtf8(text, static_cast<char32_t>(value));
                resolved = true;
            }
        }
        if (resolved) {
            i = end + 1;
        } else {
            text += xml[i++];
        }
    }
    return text;
}

} // namespace glassfin
