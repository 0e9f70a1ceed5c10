#pragma once
// The longest text a book lays out as one line or heading: a project name, the site, the design
// organisation, the project number, a schedule row's label. Far above any real one, and a cover,
// a running head and a chapter heading that still fit a page. Longer ones are refused, never
// cut: a book that names another project than the case is no record of it.

#include "calc/text/utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace glassfin {

inline constexpr std::size_t bookTextLimit = 200; // characters

inline bool exceedsBookTextLimit(std::string_view text) {
    return firstCharacters(text, bookTextLimit).size() < text.size();
}

// "<what>超过 200 个字符,…": `what` names the field ("工程名称", "第3行 名称").
inline std::string bookTextTooLong(std::string_view what) {
    return std::string(what) + "超过 " + std::to_string(bookTextLimit) +
           " 个字符,计算书无法排版;请缩短后再输出。";
}

} // namespace glassfin
