#pragma once
// Joins the pieces of a line in one allocation.

#include <initializer_list>
#include <string>
#include <string_view>

namespace glassfin {

// Appends the pieces to `text`, whose room is reused when it has it.
inline void appendJoined(std::string& text, std::initializer_list<std::string_view> pieces) {
    std::size_t size = text.size();
    for (std::string_view piece : pieces) {
        size += piece.size();
    }
    text.reserve(size);
    for (std::string_view piece : pieces) {
        text.append(piece);
    }
}

inline std::string join(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view piece : pieces) {
        size += piece.size();
    }
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces) {
        text.append(piece);
    }
    return text;
}

} // namespace glassfin
