#pragma once
// Reading a text file's contents line by line, as the city table and case files need.

#include <string_view>

namespace glassfin {

// The text without a leading UTF-8 byte-order mark.
inline std::string_view withoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

// Where a line ends and the next one starts, for lines ended by "\n", "\r\n" or "\r" (the
// last as old Mac editors write it).
struct LineEnd {
    std::size_t end;  // npos when the line runs to the end of the text
    std::size_t next; // start of the next line
};

inline LineEnd findLineEnd(std::string_view text) {
    auto end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        return {end, text.size()};
    }
    bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return {end, end + (crlf ? 2 : 1)};
}

// Calls use(line, number) for every line, numbers from 1. A line ends with "\n", "\r\n",
// "\r" or the end of the text, and its end is not part of it; a final line end opens no
// further line.
template <class Use> void forEachTextLine(std::string_view text, Use use) {
    for (int number = 1; !text.empty(); ++number) {
        LineEnd end = findLineEnd(text);
        use(text.substr(0, end.end), number);
        text.remove_prefix(end.next);
    }
}

} // namespace glassfin
