#include "cli/report_case.h"

#include "calc/files/bounded_file.h"
#include "cli/case_runner.h"
#include "cli/cli_messages.h"
#include "cli/file_messages.h"
#include "cli/message_language.h"
#include "cli/unusable_case.h"
#include "report/docx/carried_case.h"

namespace glassfin::cli {
namespace {

std::string unreadable(const FileRead& read) {
    switch (read.fault) {
    case FileFault::NotAFile:
        return std::string(
            inLanguage("不是普通文件，不是计算书", "not a regular file, not a report"));
    case FileFault::TooLarge:
        return std::string(inLanguage("大于 256 MB，不是 glassfin 计算书",
                                      "larger than 256 MB, not a glassfin report"));
    default:
        return unreadableReason(read.error, false);
    }
}

} // namespace

int printReportCase(const std::filesystem::path& report, std::string& out, std::string& err) {
    std::string name = report.string();
    std::error_code error;
    if (std::filesystem::is_directory(report, error)) {
        err += namedReason(name, folderReason(false)) + "\n";
        return unusableInput;
    }
    FileRead read = readBoundedFile(report, caseOrReportSizeLimit);
    if (!read.bytes) {
        err += namedReason(name, unreadable(read)) + "\n";
        return unusableInput;
    }
    CarriedCase carried = carriedCase(*read.bytes);
    switch (carried.fault) {
    case CarriedCaseFault::None:
        break;
    case CarriedCaseFault::NotDocx:
        err += namedReason(name, inLanguage("不是 .docx 文档", "not a .docx document")) + "\n";
        return unusableInput;
    case CarriedCaseFault::Damaged:
        err += namedReason(name, textInLanguage("文档已损坏或无法读取（" + carried.detail + "）",
                                                "the document is damaged or not readable (" +
                                                    carried.detail + ")")) +
               "\n";
        return unusableInput;
    case CarriedCaseFault::NoCase:
        err +=
            namedReason(name, inLanguage("文档中没有案例（它由别的程序写出，或由计算书尚不带案例的 "
                                         "glassfin 写出）",
                                         "the document carries no case (it was written by "
                                         "another program, or by a glassfin whose reports did "
                                         "not carry their case yet)")) +
            "\n";
        return unusableInput;
    }
    // Printed only when the window would open it: what is printed is a case, not whatever
    // the part held (a terminal's escape sequences among it).
    CaseEntry entry = readSingleCase(*carried.json);
    if (!entry.fields) {
        err += namedReason(name, textInLanguage("文档中的案例无法读取：",
                                                "the document carries no readable case: ") +
                                     unreadableCase(entry).reason) +
               "\n";
        return unusableInput;
    }
    out += *carried.json;
    out += '\n';
    return allCompleted;
}

} // namespace glassfin::cli
