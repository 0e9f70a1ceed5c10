#include "cli/schedule_command.h"

#include "cli/atomic_file.h"
#include "cli/schedule_calc.h"

namespace glassfin::cli {

RunReport runScheduleCalc(const std::string& schedulePath, const ScheduleOptions& options,
                          CityTable& table, std::string& out, std::string& err) {
    RunReport report;
    auto unusable = [&](const std::string& reason) {
        err += reason + '\n';
        report.worsen(unusableInput);
        return report;
    };
    std::optional<SavedSchedule> saved = readSavedSchedule(schedulePath);
    if (!isScheduleFile(schedulePath) && !saved) {
        return unusable(schedulePath + ": --base, --format and --output take a schedule (.csv, "
                                       ".xlsx, or a .gfcase that holds one)");
    }
    if (saved && !options.base.empty()) {
        return unusable(schedulePath + ": the schedule's base case is the case saved with it; "
                                       "--base is for .csv and .xlsx");
    }
    TableFormat format = options.format == "csv"    ? TableFormat::csv
                         : options.format == "xlsx" ? TableFormat::xlsx
                                                    : TableFormat::jsonl;
    if (format == TableFormat::xlsx && options.output.empty()) {
        return unusable("--format xlsx writes a workbook: name it with -o OUT.xlsx");
    }
    std::optional<std::filesystem::path> basePath;
    if (!options.base.empty()) {
        basePath = options.base;
    }
    BaseCase base = saved ? std::move(saved->base) : readBaseCase(basePath);
    if (!base.fields) {
        return unusable((saved ? schedulePath : options.base) + ": " + base.problem);
    }
    ScheduleRead read = saved ? std::move(saved->schedule) : readScheduleFile(schedulePath);
    if (!read.schedule) {
        return unusable(schedulePath + ": " + read.problem);
    }
    std::vector<RowRun> runs = runSchedule(*read.schedule, *base.fields, table, report, err);
    std::string problem;
    auto bytes = resultBytes(*read.schedule, runs, format, problem);
    if (!bytes) {
        return unusable(problem);
    }
    if (options.output.empty()) {
        out += *bytes;
    } else if (auto failed = replaceFile(options.output, *bytes)) {
        return unusable(options.output + ": " + *failed);
    }
    return report;
}

} // namespace glassfin::cli
