#pragma once
// Reading a text file's contents line by line, as the city table and case files need.

#include <string_view>

namespace glassfin {

// The text without a leading UTF-8 byte-order mark.
inline std::string_view withoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

// Calls use(line, number) for every line ended by "\n" or by the end of the text, numbers
// from 1; a final "\n" opens no further line. A "\r" before the "\n" stays with the line.
template <class Use> void forEachLine(std::string_view text, Use use) {
    for (int number = 1; !text.empty(); ++number) {
        auto end = text.find('\n');
        use(text.substr(0, end), number);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

} // namespace glassfin
