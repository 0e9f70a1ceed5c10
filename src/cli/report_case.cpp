#include "cli/report_case.h"

#include "cli/case_runner.h"
#include "report/docx/docx_package.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace glassfin::cli {
namespace {

// Far above any report glassfin writes; a larger file is not read into memory.
constexpr std::uintmax_t reportSizeLimit = 256u << 20;

} // namespace

int printReportCase(const std::filesystem::path& report, std::string& out, std::string& err) {
    std::string name = report.string();
    std::error_code error;
    if (std::filesystem::is_directory(report, error)) {
        err += name + ": a folder, not a report\n";
        return unusableInput;
    }
    auto size = std::filesystem::file_size(report, error);
    if (!error && size > reportSizeLimit) {
        err += name + ": larger than 256 MB, not a glassfin report\n";
        return unusableInput;
    }
    std::ifstream file(report, std::ios::binary);
    if (!file.is_open()) {
        err += name + ": the file could not be read\n";
        return unusableInput;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!isDocx(bytes)) {
        err += name + ": not a .docx document\n";
        return unusableInput;
    }
    auto caseJson = caseJsonFromDocx(bytes);
    if (!caseJson) {
        err += name + ": the document carries no case (it was written by another program, or by a "
                      "glassfin whose reports did not carry their case yet)\n";
        return unusableInput;
    }
    out += *caseJson;
    out += '\n';
    return allCompleted;
}

} // namespace glassfin::cli
