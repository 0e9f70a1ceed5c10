#include "cli/schedule_command.h"

#include "case/schedule_csv.h"
#include "case/schedule_results.h"
#include "case/schedule_xlsx.h"
#include "cli/atomic_file.h"
#include "cli/cli_messages.h"
#include "cli/message_language.h"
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
        return unusable(namedReason(
            schedulePath,
            inLanguage("--base、--format 和 --output 只用于立面计算表（.csv、.xlsx，或保存了"
                       "立面计算表的 .gfcase）",
                       "--base, --format and --output take a schedule (.csv, .xlsx, or a "
                       ".gfcase that holds one)")));
    }
    if (saved && !options.base.empty()) {
        return unusable(namedReason(
            schedulePath, inLanguage("立面计算表的基准案例就是与它一同保存的案例；--base 只用于 "
                                     ".csv 和 .xlsx",
                                     "the schedule's base case is the case saved with it; --base "
                                     "is for .csv and .xlsx")));
    }
    std::optional<std::filesystem::path> basePath;
    if (!options.base.empty()) {
        basePath = options.base;
    }
    BaseCase base = saved ? std::move(saved->base) : readBaseCase(basePath);
    if (!base.fields) {
        return unusable(namedReason(saved ? schedulePath : options.base, base.problem));
    }
    ScheduleRead read = saved ? std::move(saved->schedule) : readScheduleFile(schedulePath);
    if (!read.schedule) {
        return unusable(namedReason(schedulePath, read.problem));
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
        return *failed;
    }
    return std::nullopt;
}

std::optional<LoadedSchedule> scheduleToTabulate(const std::string& schedulePath,
                                                 const ScheduleOptions& options, RunReport& report,
                                                 std::string& err) {
    if (tableFormatNamed(options.format) == TableFormat::xlsx && options.output.empty()) {
        err +=
            std::string(inLanguage("--format xlsx 写出的是工作簿：请用 -o OUT.xlsx 给出文件名",
                                   "--format xlsx writes a workbook: name it with -o OUT.xlsx")) +
            "\n";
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
                          CityTable& table, std::string& out, std::string& err,
                          const OutputFlush& flush) {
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
    Headings headings = options.headers == "keys" ? Headings::keys : Headings::captions;
    // The rows are run as they are written, and no run is kept. A table's check columns are
    // those the rows ran, known only when every row has: the rows run twice, the first time
    // for their checks alone.
    std::optional<ResultLayout> layout;
    if (format != TableFormat::jsonl) {
        std::vector<CheckId> ids;
        RunReport unused;
        std::string reasons;
        forEachRun(
            loaded->schedule, loaded->base, table, unused, reasons,
            [&ids](const ScheduleRow&, RowRun run, CaseFields) { addCheckColumns(ids, run); });
        layout.emplace(loaded->schedule, std::move(ids), headings);
    }
    if (format == TableFormat::xlsx) {
        // A workbook is made in a file and handed over whole; its rows go to the file as they run.
        XlsxTableWriter workbook(options.output, true);
        bool writing = workbook.header(layout->header());
        forEachRun(loaded->schedule, loaded->base, table, report, err,
                   [&](const ScheduleRow& row, RowRun run, CaseFields) {
                       writing = writing && workbook.row(layout->row(row, run));
                   });
        ScheduleOutput output(options.output, out, flush);
        std::string problem;
        std::optional<std::string> failed;
        bool made = workbook.finish(problem, [&](std::string_view block) {
            output.buffer() += block;
            failed = output.drain();
            return !failed;
        });
        if (made) {
            failed = output.finish();
        }
        if (failed || !made) {
            return unusable(failed ? *failed : workbookNotWritten(options.output, problem));
        }
        return report;
    }
    ScheduleOutput output(options.output, out, flush);
    if (layout) {
        appendCsvHeader(output.buffer(), layout->header());
    }
    std::optional<std::string> failed;
    forEachRun(loaded->schedule, loaded->base, table, report, err,
               [&](const ScheduleRow& row, RowRun run, CaseFields) {
                   if (failed) {
                       return;
                   }
                   if (layout) {
                       appendCsvRow(output.buffer(), layout->row(row, run));
                   } else {
                       appendRowResult(output.buffer(), run);
                   }
                   failed = output.drain();
               });
    if (!failed) {
        failed = output.finish();
    }
    if (failed) {
        return unusable(*failed);
    }
    return report;
}

int runScheduleReport(const std::string& schedulePath, const ScheduleOptions& options,
                      CityTable& table, std::string& err) {
    auto format = reportFormatOf(options.output);
    if (!format) {
        err += namedReason(options.output,
                           inLanguage("立面计算书须写为 .docx、.txt 或 .pdf",
                                      "the report is written as .docx, .txt or .pdf")) +
               "\n";
        return unusableInput;
    }
    auto loaded = loadSchedule(schedulePath, options, err);
    if (!loaded) {
        return unusableInput;
    }
    if (loaded->schedule.rows.size() > facadeBookRowLimit) {
        std::string most = std::to_string(facadeBookRowLimit);
        std::string rows = std::to_string(loaded->schedule.rows.size());
        err += namedReason("report",
                           textInLanguage("立面计算书最多含 " + most + " 行，而立面计算表有 " +
                                              rows + " 行：请拆分为行数较少的几张表",
                                          "a façade book holds at most " + most +
                                              " rows, and the schedule has " + rows +
                                              ": split it into schedules of fewer rows")) +
               "\n";
        return unusableInput;
    }
    RunReport report;
    std::vector<CaseFields> rowCases;
    std::vector<RowRun> runs =
        runSchedule(loaded->schedule, loaded->base, table, report, err, &rowCases);
    if (report.status == unusableInput) {
        err += namedReason("report", inLanguage("有一行无法计算，未写出计算书",
                                                "no book is written while a row can't be run")) +
               "\n";
        return unusableInput;
    }
    FacadeBook kind = options.book == "full"      ? FacadeBook::full
                      : options.book == "summary" ? FacadeBook::summary
                                                  : defaultFacadeBook(runs.size());
    if (options.book.empty() && kind == FacadeBook::summary) {
        BookPages pages = estimatedPages(loaded->base, runs);
        std::string rows = std::to_string(runs.size());
        std::string summary = std::to_string(pages.summary);
        std::string full = std::to_string(pages.full);
        err += namedReason(
                   "report",
                   textInLanguage(rows + " 行：写出汇总计算书（约 " + summary +
                                      " 页：汇总表与控制行的章节）；--book full 写出每一行的章节"
                                      "（约 " +
                                      full + " 页）",
                                  rows + " rows: the summary book is written (~" + summary +
                                      " pages: the summary table and the governing row's "
                                      "chapter); --book full writes every row's chapter (~" +
                                      full + " pages)")) +
               "\n";
    }
    book::Book book = scheduleBook(loaded->base, loaded->schedule, rowCases, runs, kind);
    // The case the book carries runs again as it ran here: the base case with its city's
    // values from the table, as a case's own book carries them (a row naming another city
    // takes that city's). Its depth stays as given, so that the rows' depths keep their sources.
    CaseFields carried = loaded->base;
    completeFromTable(carried, table);
    ReportFile file(options.output, *format);
    if (auto problem = file.handOverBook(book, scheduleBookMetadata(carried, loaded->schedule))) {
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
