/*
 * Walks the UTF-8 text once, tracking quote depth, and copies each byte or swaps it for its
 * full-width form; other multi-byte characters pass through byte by byte.
 */
#include "calc/text/punctuation.h"

#include <cctype>

namespace glassfin {
namespace {

constexpr std::string_view openQuote = "“";
constexpr std::string_view closeQuote = "”";

std::string_view fullWidthOf(char c) {
    switch (c) {
    case ',':
        return "，";
    case '!':
        return "！";
    case '?':
        return "？";
    case ':':
        return "：";
    case ';':
        return "；";
    case '(':
        return "（";
    case ')':
        return "）";
    default:
        return {};
    }
}

bool isAsciiAlnum(char c) {
    // Without the cast, a UTF-8 byte from 0x80 on could reach isalnum as a negative value, which
    // is undefined.
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::string fullWidthPunctuation(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    int quoted = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string_view rest = text.substr(i);
        if (rest.starts_with(openQuote) || rest.starts_with(closeQuote)) {
            // A stray closing quote leaves the depth at 0; an unclosed opening one keeps all that
            // follows as typed.
            quoted += rest.starts_with(openQuote) ? 1 : (quoted > 0 ? -1 : 0);
            out += rest.substr(0, openQuote.size());
            i += openQuote.size() - 1;
            continue;
        }
        char c = text[i];
        std::string_view wide = quoted > 0 ? std::string_view() : fullWidthOf(c);
        // Parentheses are widened even between letters: "f(x)y" gives "f（x）y", while "12:00"
        // stays.
        bool withinWord = i > 0 && i + 1 < text.size() && c != '(' && c != ')' &&
                          isAsciiAlnum(text[i - 1]) && isAsciiAlnum(text[i + 1]);
        if (wide.empty() || withinWord) {
            out += c;
        } else {
            out += wide;
        }
    }
    return out;
}

} // namespace glassfin
