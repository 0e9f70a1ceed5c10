#include "cli/case_runner.h"

#include "calc/calculate_command.h"
#include "calc/input/plausibility.h"
#include "case/case_line_reader.h"
#include "case/text_excerpt.h"
#include "cli/cli_case.h"
#include "cli/cli_messages.h"
#include "cli/json_result.h"
#include "cli/message_language.h"
#include "cli/report_file.h"
#include "report/command/output_command.h"

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace glassfin::cli {

void addReason(std::string& err, int caseNumber, std::string_view reason, std::string_view unit) {
    err += placeOf(unit, caseNumber);
    // "第5行 肋宽:…", as the schedule window names a row's fault.
    err += inLanguage(" ", ": ");
    err += reason;
    err += '\n';
}

namespace {

// What the result line calls the case: its label, else its project name.
std::optional<std::string> labelOf(const CaseFields& fields) {
    return fields.label ? fields.label : fields.text(Field::projectName);
}

// The result line of a case that gave no result: stopped, with why.
void appendUnusable(std::string& out, int line, std::optional<std::string> label,
                    const Unusable& why) {
    CaseResult result;
    result.line = line;
    result.label = std::move(label);
    result.message = why.message;
    result.code = why.code;
    result.stopped = true;
    appendResultLine(out, result);
}

} // namespace

const std::vector<CityClimateRecord>* CityTable::records() {
    std::call_once(once_, [this] { read_ = readCityTableFile(path_); });
    return read_.contents ? &read_.contents->records : nullptr;
}

std::optional<Unusable> completeFromTable(CaseFields& fields, CityTable& table) {
    auto& city = fields.text(Field::city);
    auto& W0 = fields.text(Field::W0);
    auto& intensity = fields.text(Field::intensity);
    if (city && W0 && intensity) {
        // The values are the case's; the table, when it holds the city, says whether they are
        // its own.
        const auto* records = table.records();
        if (auto record = records ? findCity(*records, *city) : std::nullopt) {
            fields.cityRecord = *record;
        }
        return std::nullopt;
    }
    const auto* records = table.records();
    if (!records) {
        return tableUnreadable(table.path().string(), cityTableReason(table.problem()));
    }
    if (records->empty()) {
        return tableEmpty(table.path().string());
    }
    if (!city) {
        city = records->front().city;
    }
    auto record = findCity(*records, *city);
    if (W0 && intensity) {
        fields.cityRecord = record;
        return std::nullopt;
    }
    if (!record) {
        return cityNotInTable(*city);
    }
    takeCityValues(fields, *record);
    return std::nullopt;
}

namespace {

// One case through the calculate command: its result line to `out`, its reason to `err`.
// What a worker keeps from case to case: the room its lines and texts are written in.
struct Workspace {
    ResultsOnRequest panel;
    std::unique_ptr<NumberTexts> numbers = std::make_unique<NumberTexts>();
};

RunReport calculateCase(CaseEntry&& entry, CityTable& table, std::string& out, std::string& err,
                        Workspace& room) {
    if (!entry.fields) {
        addReason(err, entry.number, unreadableCase(entry).reason);
        appendUnusable(out, entry.number, std::nullopt, unreadableCase(entry));
        return {unusableInput};
    }
    if (auto why = completeFromTable(*entry.fields, table)) {
        addReason(err, entry.number, why->reason);
        appendUnusable(out, entry.number, labelOf(*entry.fields), *why);
        return {unusableInput};
    }
    CaseDialogs dialogs(entry.fields->hr);
    std::optional<std::string> label = labelOf(*entry.fields);
    // A usable width is the answer the prompt would get: the case goes on with it unasked.
    CaseRunOptions options;
    options.finWidth = givenWidth(*entry.fields);
    CaseFieldSource source(std::move(*entry.fields));
    // Where the window would ask first, the case is computed as given, with a warning.
    for (const Doubt& doubt : implausibleInputs(source)) {
        addReason(err, entry.number, inLanguage(doubt.warning, doubt.warningEn));
    }
    ResultsOnRequest& panel = room.panel;
    panel.clear();
    WindowState state;
    CalculateOutcome outcome = calculate(source, panel, dialogs, state, options);

    CaseResult result;
    result.line = entry.number;
    result.label = std::move(label);
    result.panelLines = panel.panelLines;
    result.finLines = panel.finLines;
    result.panelLinesFromSteps = panel.linesReadyIn(ResultLabel::panelLines);
    result.finLinesFromSteps = panel.linesReadyIn(ResultLabel::finLines);
    result.outcome = &outcome;
    if (outcome.warning) {
        result.message = outcome.warning->text;
        // A warning of the 2003 basis is its intensity's, as it always was.
        result.code = outcome.warning->code.empty() ? std::string_view("intensity_scope")
                                                    : std::string_view(outcome.warning->code);
    }
    int status = allCompleted;
    if (outcome.stop) {
        result.message = outcome.stop->message.text;
        result.code = outcome.stop->code;
        result.stopped = true;
        if (outcome.stop->kind == StopKind::Rule) {
            status = ruleStopped;
        } else {
            addReason(err, entry.number, stopReason(*outcome.stop));
            status = unusableInput;
        }
    } else if (outcome.end == CommandEnd::Cancelled) {
        Unusable why = unusableWidth(source.fields());
        result.stopped = true;
        result.message = why.message;
        result.code = why.code;
        addReason(err, entry.number, why.reason);
        status = unusableInput;
    }
    appendResultLine(out, result, room.numbers.get());
    return {status, outcome.end == CommandEnd::Completed && !outcome.passes()};
}

// The processors this process may run on (taskset narrows them), not all the machine has.
std::size_t usableProcessors() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return static_cast<std::size_t>(CPU_COUNT(&set));
    }
#endif
    return std::thread::hardware_concurrency();
}

struct Share {
    std::string out;
    std::string err;
    RunReport report;
    CaseLineReader reader;
    Workspace room;
};

} // namespace

RunReport runCalc(CaseStream& cases, CityTable& table, std::string& out, std::string& err,
                  const std::function<void(std::string& out, std::string& err)>& flush) {
    // Cases are independent: they are read in blocks shared between the processors, each
    // block's lines written in file order before the next block is read. A block is bounded
    // in cases and in bytes, so that the lines in flight (some 5 kB each) hold memory flat
    // for any file, and each worker's lines are written from its own buffer.
    constexpr std::size_t block = 1024;
    constexpr std::size_t blockBytes = 4u << 20;
    const std::size_t workers = std::clamp<std::size_t>(usableProcessors(), 1, 4);
    RunReport report;
    std::vector<Share> shares(workers);
    std::vector<CaseText> texts;
    bool more = true;
    while (more) {
        texts.clear();
        std::size_t bytes = 0;
        while (texts.size() < block && bytes < blockBytes) {
            auto text = cases.next();
            if (!text) {
                more = false;
                break;
            }
            bytes += text->text.size();
            texts.push_back(std::move(*text));
        }
        std::size_t used = texts.size() < 256 ? 1 : workers;
        std::size_t step = (texts.size() + used - 1) / used;
        auto run = [&](std::size_t w) {
            Share& share = shares[w];
            for (std::size_t i = w * step; i < std::min(texts.size(), (w + 1) * step); ++i) {
                share.report.add(calculateCase(share.reader.read(texts[i]), table, share.out,
                                               share.err, share.room));
            }
        };
        std::vector<std::thread> threads;
        for (std::size_t w = 1; w < used; ++w) {
            threads.emplace_back(run, w);
        }
        run(0);
        for (auto& thread : threads) {
            thread.join();
        }
        flush(out, err);
        for (std::size_t w = 0; w < used; ++w) {
            report.add(shares[w].report);
            shares[w].report = {};
            flush(shares[w].out, shares[w].err);
        }
    }
    return report;
}

int runReport(CaseStream& cases, CityTable& table, const std::filesystem::path& output,
              std::string& err, std::optional<ReportFormat> format) {
    if (!format) {
        format = reportFormatOf(output);
    }
    if (!format) {
        err += output == "-"
                   ? std::string(inLanguage("-o -：请用 --format docx、txt 或 pdf 指明计算书的格式",
                                            "-o -: name the report's format with --format docx, "
                                            "txt or pdf")) +
                         "\n"
                   : output.string() +
                         std::string(inLanguage("：计算书须写为 .docx、.txt 或 .pdf",
                                                ": the report is written as .docx, .txt or .pdf")) +
                         "\n";
        return unusableInput;
    }
    auto text = cases.next();
    if (!text || cases.next()) {
        err += std::string(inLanguage("report：案例文件须只含一个案例",
                                      "report: the case file must hold exactly one case")) +
               "\n";
        return unusableInput;
    }
    CaseEntry entry = readCase(*text);
    if (!entry.fields) {
        addReason(err, entry.number, unreadableCase(entry).reason);
        return unusableInput;
    }
    CaseFields fields = *entry.fields;
    if (auto why = completeFromTable(fields, table)) {
        addReason(err, entry.number, why->reason);
        return unusableInput;
    }
    // A usable width stands where the window keeps the last calculation's, so the report
    // carries it even when it stops before the fin; any other answers the prompt (which then
    // asks again, and the file cannot answer twice).
    WindowState state;
    if (auto width = givenWidth(fields)) {
        state.hr = *width;
    }
    CaseDialogs dialogs(fields.hr);
    CaseFieldSource source(std::move(fields));
    ReportFile file(output, *format);
    DocumentReportWriter writer(file);
    OutputOutcome outcome = writeReport(source, dialogs, state, writer);
    if (outcome.handOverProblem) {
        addReason(err, entry.number, outcome.handOverProblem->text);
        return unusableInput;
    }
    int status = allCompleted;
    if (outcome.stop) {
        if (outcome.stop->kind != StopKind::Rule) {
            addReason(err, entry.number, stopReason(*outcome.stop));
            return unusableInput;
        }
        // The 2003 report hands over what the document held at the stop; a 2021 book is
        // made only for a case that ran to its end, so there is nothing to write.
        if (!file.holdsDocument()) {
            addReason(err, entry.number,
                      outcome.stop->message.text +
                          std::string(inLanguage("（未写出计算书）", " (no book is written)")));
            return ruleStopped;
        }
        status = ruleStopped;
    } else if (outcome.end == CommandEnd::Cancelled) {
        addReason(err, entry.number, unusableWidth(source.fields()).reason);
        return unusableInput;
    }
    if (auto problem = file.save()) {
        addReason(err, entry.number, problem->text);
        return unusableInput;
    }
    for (const std::string& note : file.notes()) {
        err += output.string() + std::string(inLanguage("：警告：", ": warning: ")) + note + "\n";
    }
    return status;
}

} // namespace glassfin::cli
