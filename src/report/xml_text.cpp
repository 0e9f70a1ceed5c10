#include "xml_text.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace glassfin {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at the start of `text`, 0 when there is none
// (overlong forms, surrogates and code points above U+10FFFF are not well formed).
std::size_t sequenceLength(std::string_view text, char32_t& codePoint) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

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
        char32_t codePoint = 0;
        std::size_t length = sequenceLength(text.substr(i), codePoint);
        if (length == 0) {
            xml += replacementCharacter;
            ++i;
            continue;
        }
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
