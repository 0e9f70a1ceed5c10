#include "case/text_excerpt.h"

#include "calc/text/utf8.h"

#include <cstdio>

namespace glassfin {
namespace {

struct Excerpt {
    std::string shown;
    bool cut = false;
};

Excerpt excerptOf(std::string_view text) {
    // Only the start is made valid: a long text is never copied whole.
    std::string start = validUtf8(text.substr(0, excerptCharacters * 4 + 4));
    std::string_view kept = firstCharacters(start, excerptCharacters);
    Excerpt out;
    for (char c : kept) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[12];
            std::snprintf(escaped, sizeof escaped, "<U+%04X>", byte);
            out.shown += escaped;
        } else {
            out.shown += c;
        }
    }
    // `start` holds at least one character more than `kept` whenever the text is longer.
    out.cut = kept.size() < start.size();
    return out;
}

} // namespace

std::string quotedExcerpt(std::string_view text) {
    Excerpt e = excerptOf(text);
    return "\"" + e.shown + "\"" + (e.cut ? "…" : "");
}

std::string excerpt(std::string_view text) {
    Excerpt e = excerptOf(text);
    return e.shown + (e.cut ? "…" : "");
}

} // namespace glassfin
