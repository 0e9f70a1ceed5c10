#include "cli/report_case.h"

#include "calc/files/bounded_file.h"
#include "cli/case_runner.h"
#include "cli/file_messages.h"
#include "report/docx/carried_case.h"

namespace glassfin::cli {
namespace {

std::string unreadable(const FileRead& read) {
    switch (read.fault) {
    case FileFault::NotAFile:
        return "not a regular file, not a report";
    case FileFault::TooLarge:
        return "larger than 256 MB, not a glassfin report";
    default:
        return unreadableReason(read.error, false);
    }
}

} // namespace

int printReportCase(const std::filesystem::path& report, std::string& out, std::string& err) {
    std::string name = report.string();
    std::error_code error;
    if (std::filesystem::is_directory(report, error)) {
        err += name + ": " + folderReason(false) + "\n";
        return unusableInput;
    }
    FileRead read = readBoundedFile(report, caseOrReportSizeLimit);
    if (!read.bytes) {
        err += name + ": " + unreadable(read) + "\n";
        return unusableInput;
    }
    CarriedCase carried = carriedCase(*read.bytes);
    switch (carried.fault) {
    case CarriedCaseFault::None:
        break;
    case CarriedCaseFault::NotDocx:
        err += name + ": not a .docx document\n";
        return unusableInput;
    case CarriedCaseFault::Damaged:
        err += name + ": the document is damaged or not readable (" + carried.detail + ")\n";
        return unusableInput;
    case CarriedCaseFault::NoCase:
        err += name + ": the document carries no case (it was written by another program, or by a "
                      "glassfin whose reports did not carry their case yet)\n";
        return unusableInput;
    }
    // Printed only when the window would open it: what is printed is a case, not whatever
    // the part held (a terminal's escape sequences among it).
    CaseEntry entry = readSingleCase(*carried.json);
    if (!entry.fields) {
        err += name + ": the document carries no readable case: " + describe(entry.problem) + "\n";
        return unusableInput;
    }
    out += *carried.json;
    out += '\n';
    return allCompleted;
}

} // namespace glassfin::cli
