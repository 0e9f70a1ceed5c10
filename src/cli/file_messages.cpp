/*
 * Words the reasons for refusing an input file, and makes the quick tests on its first bytes that
 * tell a zip archive from JSON text. The reasons carry no file name, except where a command to run
 * is quoted, so the caller has to put the name in front. Nothing here opens a file: the functions
 * work on an errno, a FileRead or bytes already read.
 */
#include "cli/file_messages.h"

#include "cli/message_language.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace glassfin::cli {

std::string unreadableReason(int error, bool caseFile) {
    if (messagesInChinese()) {
        switch (error) {
        case ENOENT:
            return "找不到文件";
        case EACCES:
            return "没有读取该文件的权限";
        default:
            // Other errors get a general sentence in Chinese, without the system's own text.
            return caseFile ? "无法读取案例文件" : "无法读取该文件";
        }
    }
    std::string reason =
        caseFile ? "the case file could not be read" : "the file could not be read";
    // An error of 0 means there is no system reason to add.
    return error ? reason + ": " + std::strerror(error) : reason;
}

std::string fileReadReason(const FileRead& read, std::string_view what,
                           std::string_view whatChinese, std::size_t limit) {
    if (!messagesInChinese()) {
        return describeFileFault(read, what, limit);
    }
    std::string kind(whatChinese);
    switch (read.fault) {
    case FileFault::None:
        return {};
    case FileFault::Missing:
        return "找不到文件";
    case FileFault::NotAFile:
        return "不是普通文件（是文件夹、设备或管道），不是" + kind;
    case FileFault::TooLarge:
        // The shift turns bytes into whole units of 1,048,576, rounding down: 16,777,216 is shown
        // as 16.
        return "大于 " + std::to_string(limit >> 20) + " MB，不是" + kind;
    case FileFault::Unreadable:
        break;
    }
    return read.error == EACCES ? "没有读取该文件的权限" : "无法读取该" + kind;
}

std::string folderReason(bool caseFile) {
    return std::string(
        inLanguage(caseFile ? "是文件夹，不是案例文件" : "是文件夹，不是计算书",
                   caseFile ? "a folder, not a case file" : "a folder, not a report"));
}

std::string reportGivenForCaseReason(const std::string& name) {
    return messagesInChinese()
               ? "这是计算书（.docx），不是案例文件；取出其中的案例请用 glassfin-cli case " + name
               : "a report (.docx), not a case file; to print the case it carries, use "
                 "glassfin-cli case " +
                     name;
}

bool startsAsZip(const std::string& firstBytes) {
    // The signature of a zip's first entry, which a .docx starts with, being a zip archive. Fewer
    // than four bytes never match.
    return firstBytes.starts_with(std::string("PK\x03\x04", 4));
}

bool startsAsJsonText(const std::string& firstBytes) {
    std::string_view text = firstBytes;
    // A UTF-8 byte order mark may stand before the text and is skipped.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::size_t first = text.find_first_not_of(" \t\r\n");
    // Empty or blank text passes, so it isn't refused as a wrong kind of file. Only the first
    // other character is looked at: " [1" passes, while a bare string or number does not, though
    // it is valid JSON.
    return first == std::string_view::npos || text[first] == '{' || text[first] == '[';
}

std::string notACaseFileReason() {
    return std::string(inLanguage("不是 glassfin 案例文件（文件开头不是案例的 JSON 文本）",
                                  "not a glassfin case file (it does not begin as JSON text)"));
}

} // namespace glassfin::cli
