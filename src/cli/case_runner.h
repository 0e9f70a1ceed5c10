#pragma once
// Runs the cases of a case file through the same commands the window runs.

#include "calc/city_table/city_table_file.h"
#include "case/case_file.h"
#include "cli/report_file.h"
#include "cli/unusable_case.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace glassfin::cli {

// Exit statuses of the tool.
inline constexpr int allCompleted = 0;
inline constexpr int ruleStopped = 1;
inline constexpr int unusableInput = 2;
inline constexpr int checkFailed = 3; // with --fail-on-check: a case failed a design check

// fy.txt, read once and only when a case needs it.
class CityTable {
  public:
    explicit CityTable(std::filesystem::path path) : path_(std::move(path)) {}
    // No value when the file can't be read; problem() then says why.
    const std::vector<CityClimateRecord>* records();
    const CityTableProblem& problem() const { return read_.problem; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::once_flag once_; // cases may be run on several threads
    CityTableFileRead read_;
};

// Completes a case as the window would hold it: the first city when none is given, and
// the city's W0 and intensity from the table when the case gives them not.
// Says why when that can't be done.
std::optional<Unusable> completeFromTable(CaseFields& fields, CityTable& table);

// One line of standard error: "case 3: <reason>" (or "row 3: …" for a schedule's row), in a
// Chinese locale "第3个案例 <reason>" ("第3行 …").
void addReason(std::string& err, int caseNumber, std::string_view reason,
               std::string_view unit = "case");

struct RunReport {
    int status = allCompleted; // 0, 1 or 2
    bool anyCheckFailed = false;
    void worsen(int s) { status = std::max(status, s); }
    void add(const RunReport& other) {
        worsen(other.status);
        anyCheckFailed = anyCheckFailed || other.anyCheckFailed;
    }
    // Unusable input outranks a failed check, which outranks a stopped case.
    int exitStatus(bool failOnCheck) const {
        if (failOnCheck && anyCheckFailed && status != unusableInput) {
            return checkFailed;
        }
        return status;
    }
};

// `calc`: one result line per case, in file order, an unusable one stopped with its reason;
// and one reason per unusable case on `err`. The
// cases are read from `cases` in blocks; after each block its lines and reasons are handed
// to `flush` in file order (the buffers of one worker at a time), which empties them.
RunReport runCalc(CaseStream& cases, CityTable& table, std::string& out, std::string& err,
                  const std::function<void(std::string& out, std::string& err)>& flush);

// `report`: the report of the file's single case, written to `output` only when it was made
// (completed, or stopped by a design rule), so that unusable input leaves any file there whole.
// `format` no value: the one the output's extension names. What the log should know about the
// document made (a glyph no font has) goes to `err` as a warning.
int runReport(CaseStream& cases, CityTable& table, const std::filesystem::path& output,
              std::string& err, std::optional<ReportFormat> format = std::nullopt);

} // namespace glassfin::cli
