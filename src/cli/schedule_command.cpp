#include "cli/schedule_command.h"

#include "cli/atomic_file.h"
#include "cli/report_file.h"
#include "cli/schedule_calc.h"
#include "report/command/schedule_book.h"

namespace glassfin::cli {

std::optional<LoadedSchedule> loadSchedule(const std::string& schedulePath,
                                           const ScheduleOptions& options, std::string& err) {
    std::optional<SavedSchedule> saved = readSavedSchedule(schedulePath);
    auto unusable = [&err](const std::string& reason) {
        err += reason + '\n';
        return std::nullopt;
    };
    if (!isScheduleFile(schedulePath) && !saved) {
        return unusable(schedulePath + ": --base, --format and --output take a schedule (.csv, "
                                       ".xlsx, or a .gfcase that holds one)");
    }
    if (saved && !options.base.empty()) {
        return unusable(schedulePath + ": the schedule's base case is the case saved with it; "
                                       "--base is for .csv and .xlsx");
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
    return LoadedSchedule{std::move(*base.fields), std::move(*read.schedule)};
}

std::optional<std::string> handOver(const std::string& bytes, const ScheduleOptions& options,
                                    std::string& out) {
    if (options.output.empty() || options.output == "-") {
        out += bytes;
        return std::nullopt;
    }
    if (auto failed = writeOutput(options.output, bytes)) {
        return options.output + ": " + *failed;
    }
    return std::nullopt;
}

std::optional<LoadedSchedule> scheduleToTabulate(const std::string& schedulePath,
                                                 const ScheduleOptions& options, RunReport& report,
                                                 std::string& err) {
    if (tableFormatNamed(options.format) == TableFormat::xlsx && options.output.empty()) {
        err += "--format xlsx writes a workbook: name it with -o OUT.xlsx\n";
        report.worsen(unusableInput);
        return std::nullopt;
    }
    auto loaded = loadSchedule(schedulePath, options, err);
    if (!loaded) {
        report.worsen(unusableInput);
    }
    return loaded;
}

RunReport runScheduleCalc(const std::string& schedulePath, const ScheduleOptions& options,
                          CityTable& table, std::string& out, std::string& err) {
    RunReport report;
    auto unusable = [&](const std::string& reason) {
        err += reason + '\n';
        report.worsen(unusableInput);
        return report;
    };
    TableFormat format = tableFormatNamed(options.format);
    auto loaded = scheduleToTabulate(schedulePath, options, report, err);
    if (!loaded) {
        return report;
    }
    std::vector<RowRun> runs = runSchedule(loaded->schedule, loaded->base, table, report, err);
    std::string problem;
    Headings headings = options.headers == "keys" ? Headings::keys : Headings::captions;
    auto bytes = resultBytes(loaded->schedule, runs, format, headings, problem, options.output);
    if (!bytes) {
        return unusable(problem);
    }
    if (auto failed = handOver(*bytes, options, out)) {
        return unusable(*failed);
    }
    return report;
}

int runScheduleReport(const std::string& schedulePath, const ScheduleOptions& options,
                      CityTable& table, std::string& err) {
    auto format = reportFormatOf(options.output);
    if (!format) {
        err += options.output + ": the report is written as .docx or .txt\n";
        return unusableInput;
    }
    auto loaded = loadSchedule(schedulePath, options, err);
    if (!loaded) {
        return unusableInput;
    }
    RunReport report;
    std::vector<CaseFields> rowCases;
    std::vector<RowRun> runs =
        runSchedule(loaded->schedule, loaded->base, table, report, err, &rowCases);
    if (report.status == unusableInput) {
        err += "report: no book is written while a row can't be run\n";
        return unusableInput;
    }
    book::Book book = scheduleBook(loaded->base, loaded->schedule, rowCases, runs);
    ReportFile file(options.output, *format);
    if (auto problem =
            file.handOverBook(book, scheduleBookMetadata(loaded->base, loaded->schedule))) {
        err += problem->text + '\n';
        return unusableInput;
    }
    if (auto problem = file.save()) {
        err += problem->text + '\n';
        return unusableInput;
    }
    return report.status;
}

} // namespace glassfin::cli
