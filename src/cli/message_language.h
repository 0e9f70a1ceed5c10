#pragma once
// The language glassfin-cli speaks on standard error: Chinese on a Chinese desktop, as the
// window does, English otherwise. Standard output (the JSON lines) is the same in every locale.

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace glassfin::cli {

// The locale the C library would take for messages: LC_ALL, else LC_MESSAGES, else LANG.
inline bool messagesInChinese() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            // Any Chinese locale (zh_CN, zh_SG, zh_TW, zh_HK, zh.UTF-8): the window, too, speaks
            // only the simplified Chinese of its messages.
            std::string_view locale(value);
            return locale.starts_with("zh") &&
                   (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
        }
    }
    return false;
}

// The one of two texts the user reads.
inline std::string_view inLanguage(std::string_view chinese, std::string_view english) {
    return messagesInChinese() ? chinese : english;
}

// The same for texts built at run time.
inline std::string textInLanguage(std::string chinese, std::string english) {
    return messagesInChinese() ? std::move(chinese) : std::move(english);
}

} // namespace glassfin::cli
