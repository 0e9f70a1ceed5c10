#include "cli/case_runner.h"

#include "calc/calculate_command.h"
#include "case/text_excerpt.h"
#include "cli/cli_case.h"
#include "cli/json_result.h"
#include "cli/report_file.h"
#include "report/basis2003/output_command.h"

#include <algorithm>
#include <thread>

namespace glassfin::cli {
namespace {

void addReason(std::string& err, int caseNumber, std::string_view reason) {
    err += "case ";
    err += std::to_string(caseNumber);
    err += ": ";
    err += reason;
    err += '\n';
}

std::string stopReason(const InputStop& stop) {
    std::string reason = stop.field ? "field " + std::string(fieldName(*stop.field)) + ": " : "";
    return reason + stop.message.text;
}

std::string unusableWidth(const CaseFields& fields) {
    return "field Lbxz: " + quotedExcerpt(fields.Lbxz.value_or("")) +
           " is not a fin width greater than 0";
}

} // namespace

const std::vector<CityClimateRecord>* CityTable::records() {
    std::call_once(once_, [this] { read_ = readCityTableFile(path_); });
    return read_.contents ? &read_.contents->records : nullptr;
}

std::optional<std::string> completeFromTable(CaseFields& fields, CityTable& table) {
    auto& city = fields.text(Field::city);
    auto& W0 = fields.text(Field::W0);
    auto& intensity = fields.text(Field::intensity);
    if (city && W0 && intensity) {
        return std::nullopt;
    }
    const auto* records = table.records();
    if (!records) {
        return "the city table " + table.path().string() +
               " could not be read: " + describe(table.problem());
    }
    if (records->empty()) {
        return "the city table " + table.path().string() + " holds no city";
    }
    if (!city) {
        city = records->front().city;
    }
    if (W0 && intensity) {
        return std::nullopt;
    }
    auto record = findCity(*records, *city);
    if (!record) {
        return "field city: " + quotedExcerpt(*city) + " is not in the city table";
    }
    takeCityValues(fields, *record);
    return std::nullopt;
}

namespace {

// One case through the calculate command: its result line to `out`, its reason to `err`.
RunReport calculateCase(CaseEntry&& entry, CityTable& table, std::string& out, std::string& err) {
    if (!entry.fields) {
        addReason(err, entry.number, describe(entry.problem));
        return {unusableInput};
    }
    if (auto reason = completeFromTable(*entry.fields, table)) {
        addReason(err, entry.number, *reason);
        return {unusableInput};
    }
    CaseDialogs dialogs(entry.fields->Lbxz);
    CaseFieldSource source(std::move(*entry.fields));
    ResultTexts panel;
    WindowState state;
    CalculateOutcome outcome = calculate(source, panel, dialogs, state);

    CaseResult result{std::move(panel.label33), std::move(panel.label34), std::nullopt, false,
                      &outcome};
    if (outcome.warning) {
        result.message = outcome.warning->text;
    }
    int status = allCompleted;
    if (outcome.stop) {
        result.message = outcome.stop->message.text;
        result.stopped = true;
        if (outcome.stop->kind == StopKind::Rule) {
            status = ruleStopped;
        } else {
            addReason(err, entry.number, stopReason(*outcome.stop));
            status = unusableInput;
        }
    } else if (outcome.end == CommandEnd::Cancelled) {
        result.stopped = true;
        addReason(err, entry.number, unusableWidth(source.fields()));
        status = unusableInput;
    }
    appendResultLine(out, result);
    return {status, outcome.end == CommandEnd::Completed && !outcome.passes()};
}

struct Share {
    std::string out;
    std::string err;
    RunReport report;
};

} // namespace

RunReport runCalc(CaseStream& cases, CityTable& table, std::string& out, std::string& err,
                  const std::function<void(std::string& out, std::string& err)>& flush) {
    // Cases are independent: they are read in blocks shared between the processors, each
    // block's lines written in file order before the next block is read. A block is bounded
    // in bytes too, so that memory stays flat for any file.
    constexpr std::size_t block = 8192;
    constexpr std::size_t blockBytes = 32u << 20;
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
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
                share.report.add(calculateCase(readCase(texts[i]), table, share.out, share.err));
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
        for (std::size_t w = 0; w < used; ++w) {
            out += shares[w].out;
            err += shares[w].err;
            report.add(shares[w].report);
            shares[w].report = {};
            shares[w].out.clear();
            shares[w].err.clear();
        }
        flush(out, err);
    }
    return report;
}

int runReport(CaseStream& cases, CityTable& table, const std::filesystem::path& output,
              std::string& err) {
    auto format = reportFormatOf(output);
    if (!format) {
        err += output.string() + ": the report is written as .docx or .txt\n";
        return unusableInput;
    }
    auto text = cases.next();
    if (!text || cases.next()) {
        err += "report: the case file must hold exactly one case\n";
        return unusableInput;
    }
    CaseEntry entry = readCase(*text);
    if (!entry.fields) {
        addReason(err, entry.number, describe(entry.problem));
        return unusableInput;
    }
    CaseFields fields = *entry.fields;
    if (auto reason = completeFromTable(fields, table)) {
        addReason(err, entry.number, *reason);
        return unusableInput;
    }
    // A usable width stands where the window keeps the last calculation's, so the report
    // carries it even when it stops before the fin; any other answers the prompt (which then
    // asks again, and the file cannot answer twice).
    WindowState state;
    if (auto width = givenWidth(fields)) {
        state.Lbxz = *width;
    }
    CaseDialogs dialogs(fields.Lbxz);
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
            addReason(err, entry.number, outcome.stop->message.text + " (no book is written)");
            return ruleStopped;
        }
        status = ruleStopped;
    } else if (outcome.end == CommandEnd::Cancelled) {
        addReason(err, entry.number, unusableWidth(source.fields()));
        return unusableInput;
    }
    if (auto problem = file.save()) {
        addReason(err, entry.number, problem->text);
        return unusableInput;
    }
    return status;
}

} // namespace glassfin::cli
