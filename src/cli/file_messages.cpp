#include "cli/file_messages.h"

#include "cli/message_language.h"

#include <cerrno>
#include <cstring>

namespace glassfin::cli {

std::string unreadableReason(int error, bool caseFile) {
    if (messagesInChinese()) {
        switch (error) {
        case ENOENT:
            return "找不到文件";
        case EACCES:
            return "没有读取该文件的权限";
        default:
            return caseFile ? "无法读取案例文件" : "无法读取该文件";
        }
    }
    std::string reason =
        caseFile ? "the case file could not be read" : "the file could not be read";
    return error ? reason + ": " + std::strerror(error) : reason;
}

std::string folderReason(bool caseFile) {
    return std::string(
        inLanguage(caseFile ? "是文件夹,不是案例文件" : "是文件夹,不是计算书",
                   caseFile ? "a folder, not a case file" : "a folder, not a report"));
}

std::string reportGivenForCaseReason(const std::string& name) {
    return messagesInChinese()
               ? "这是计算书(.docx),不是案例文件;取出其中的案例请用 glassfin-cli case " + name
               : "a report (.docx), not a case file; to print the case it carries, use "
                 "glassfin-cli case " +
                     name;
}

bool startsAsZip(const std::string& firstBytes) {
    return firstBytes.starts_with(std::string("PK\x03\x04", 4));
}

} // namespace glassfin::cli
