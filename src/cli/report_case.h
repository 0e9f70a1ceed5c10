#pragma once
// `case`: the case a report carries, printed as the case file that makes the report again.

#include <filesystem>
#include <string>

namespace glassfin::cli {

// The case JSON of the .docx at `report` to `out` (one object, then a line break), printed
// only when it reads as the one case the window would open; otherwise the reason on `err`.
// The tool's exit status.
int printReportCase(const std::filesystem::path& report, std::string& out, std::string& err);

} // namespace glassfin::cli
