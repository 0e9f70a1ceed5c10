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

// As forEachLine, but a line may end with "\n", "\r\n" or "\r"; the end is not part of the
// line.
template <class Use> void forEachTextLine(std::string_view text, Use use) {
    for (int number = 1; !text.empty(); ++number) {
        LineEnd end = findLineEnd(text);
        use(text.substr(0, end.end), number);
        text.remove_prefix(end.next);
    }
}

} // namespace glassfin
