#include "cli/schedule_calc.h"

#include "cli/file_messages.h"
#include "cli/message_language.h"

#include "calc/files/bounded_file.h"

#include "case/case_file.h"
#include "case/case_schedule.h"
#include "case/schedule_csv.h"
#include "case/schedule_results.h"
#include "case/schedule_xlsx.h"
#include "cli/json_result.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace glassfin::cli {
namespace {

std::string extensionOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

struct FileBytes {
    std::optional<std::string> bytes;
    std::string problem;
};

FileBytes readBytes(const std::filesystem::path& path, std::string_view what,
                    std::string_view whatChinese) {
    FileRead read = readBoundedFile(path, scheduleFileLimit);
    if (!read.bytes) {
        return {std::nullopt, fileReadReason(read, what, whatChinese, scheduleFileLimit)};
    }
    return {std::move(read.bytes), {}};
}

} // namespace

bool isScheduleFile(const std::filesystem::path& path) {
    std::string extension = extensionOf(path);
    return extension == ".csv" || extension == ".xlsx";
}

ScheduleRead readScheduleFile(const std::filesystem::path& path) {
    FileBytes file = readBytes(path, "schedule", "立面计算表");
    if (!file.bytes) {
        return {std::nullopt, std::move(file.problem)};
    }
    if (extensionOf(path) == ".xlsx") {
        return readScheduleXlsx(*file.bytes);
    }
    return readScheduleCsv(std::move(*file.bytes));
}

BaseCase readBaseCase(const std::optional<std::filesystem::path>& path) {
    if (!path) {
        BaseCase startValues;
        startValues.fields.emplace();
        return startValues;
    }
    FileBytes file = readBytes(*path, "case file", "案例文件");
    if (!file.bytes) {
        return {std::nullopt, std::move(file.problem)};
    }
    auto cases = readCases(*file.bytes);
    if (cases.size() != 1) {
        return {std::nullopt,
                std::string(inLanguage("基准案例文件须只含一个案例",
                                       "the base case file must hold exactly one case"))};
    }
    if (!cases.front().fields) {
        std::string line;
        addReason(line, cases.front().number, unreadableCase(cases.front()).reason);
        line.pop_back();
        return {std::nullopt, std::move(line)};
    }
    return {std::move(cases.front().fields), {}};
}

std::optional<SavedSchedule> readSavedSchedule(const std::filesystem::path& path) {
    if (extensionOf(path) != ".gfcase") {
        return std::nullopt;
    }
    FileBytes file = readBytes(path, "case file", "案例文件");
    if (!file.bytes || file.bytes->find(scheduleKey) == std::string::npos) {
        return std::nullopt;
    }
    CaseScheduleRead read = scheduleOfCase(*file.bytes);
    if (!read.schedule && read.problem.empty()) {
        return std::nullopt;
    }
    SavedSchedule saved{readBaseCase(path), {std::move(read.schedule), std::move(read.problem)}};
    return saved;
}

RowCase rowCaseOf(const ScheduleRow& row, const CaseFields& base, CityTable& table) {
    RowCase whole{rowCase(base, row), std::nullopt, {}};
    if (!row.problem().empty()) {
        whole.reason = row.problem();
    } else if (auto unusable = completeFromTable(whole.fields, table)) {
        // In Chinese as every output of the schedule says it, naming whose city it is, and
        // as the schedule window says it: a row has columns, not a case file's keys.
        whole.reason =
            unusable->code == "city_not_in_table"
                ? cityMissingReason(row, whole.fields.text(Field::city).value_or(""))
                : std::string(row.fields.text(Field::city) ? "城市:" : "基准案例的城市:") +
                      unusable->message;
        whole.code = unusable->code;
    }
    return whole;
}

TableFormat tableFormatNamed(const std::string& name) {
    return name == "csv"    ? TableFormat::csv
           : name == "xlsx" ? TableFormat::xlsx
                            : TableFormat::jsonl;
}

void forEachRun(const Schedule& schedule, const CaseFields& base, CityTable& table,
                RunReport& report, std::string& err, const RunSink& take) {
    // A base case whose city the table lacks offers no depth: its rows are sized alone.
    CaseFields wholeBase = base;
    BaseDepth depth{base.hr, std::nullopt};
    if (!completeFromTable(wholeBase, table)) {
        depth = baseDepth(wholeBase);
    }
    for (const ScheduleRow& row : schedule.rows) {
        RowCase whole = rowCaseOf(row, base, table);
        CaseFields fields = whole.fields;
        RowRun run = whole.reason ? unusableRow(row, std::move(*whole.reason), std::nullopt,
                                                std::move(whole.code))
                                  : calculateRow(row, std::move(whole.fields), depth);
        switch (run.end) {
        case RowEnd::completed:
            report.anyCheckFailed = report.anyCheckFailed || !run.passes();
            break;
        case RowEnd::ruleStopped:
            report.worsen(ruleStopped);
            break;
        case RowEnd::unusable:
            report.worsen(unusableInput);
            addReason(err, run.line, run.reason, "row");
            break;
        }
        take(row, std::move(run), std::move(fields));
    }
}

std::vector<RowRun> runSchedule(const Schedule& schedule, const CaseFields& base, CityTable& table,
                                RunReport& report, std::string& err,
                                std::vector<CaseFields>* rowCases) {
    std::vector<RowRun> runs;
    runs.reserve(schedule.rows.size());
    forEachRun(schedule, base, table, report, err,
               [&](const ScheduleRow&, RowRun run, CaseFields fields) {
                   if (rowCases) {
                       rowCases->push_back(ranCase(std::move(fields), run));
                   }
                   runs.push_back(std::move(run));
               });
    return runs;
}

std::optional<std::string> resultBytes(const Schedule& schedule, std::span<const RowRun> runs,
                                       TableFormat format, Headings headings, std::string& problem,
                                       const std::filesystem::path& output) {
    if (format == TableFormat::jsonl) {
        std::string out;
        for (const RowRun& run : runs) {
            appendRowResult(out, run);
        }
        return out;
    }
    OutputTable table = resultTable(schedule, runs, headings);
    if (format == TableFormat::csv) {
        return csvText(table);
    }
    return xlsxBytes(table, problem, output);
}

void appendRowResult(std::string& out, const RowRun& run) {
    CaseResult result;
    result.line = run.line;
    result.label = run.label;
    result.panelLines = run.panelLines;
    result.finLines = run.finLines;
    result.message = run.message;
    result.code = run.code;
    result.stopped = run.stopped;
    result.outcome = run.end == RowEnd::unusable && !run.outcome.steps ? nullptr : &run.outcome;
    std::optional<CaseVerdict> verdict = rowVerdict(run);
    const CheckRecord* governing = verdict && verdict->governing ? &*verdict->governing : nullptr;
    result.row = CaseResult::Row{
        run.depth, depthSourceText(run.depthSource),
        governing ? std::optional(std::string(checkKey(governing->id))) : std::nullopt,
        verdict ? verdict->governingRatio() : std::nullopt, verdictText(run)};
    appendResultLine(out, result);
}

} // namespace glassfin::cli
