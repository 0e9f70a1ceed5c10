#include "case_runner.h"

#include "calc/calculate_command.h"
#include "cli_case.h"
#include "json_result.h"
#include "report/output_command.h"
#include "report_file.h"
#include "table_file.h"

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
    return "field Lbxz: \"" + fields.Lbxz.value_or("") + "\" is not a fin width greater than 0";
}

std::optional<std::string>& textOf(CaseFields& fields, Field field) {
    return fields.texts[static_cast<std::size_t>(field)];
}

} // namespace

const std::vector<CityClimateRecord>* CityTable::records() {
    if (!tried_) {
        tried_ = true;
        records_ = readCityTableFile(path_);
    }
    return records_ ? &*records_ : nullptr;
}

std::optional<std::string> completeFromTable(CaseFields& fields, CityTable& table) {
    auto& city = textOf(fields, Field::city);
    auto& W0 = textOf(fields, Field::W0);
    auto& intensity = textOf(fields, Field::intensity);
    if (city && W0 && intensity) {
        return std::nullopt;
    }
    const auto* records = table.records();
    if (!records) {
        return "the city table " + table.path().string() + " could not be read";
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
        return "field city: \"" + *city + "\" is not in the city table";
    }
    if (!W0) {
        W0 = record->W0;
    }
    if (!intensity) {
        intensity = record->intensity;
    }
    return std::nullopt;
}

int runCalc(const std::vector<CaseEntry>& cases, CityTable& table, std::string& out,
            std::string& err) {
    RunReport report;
    for (const CaseEntry& entry : cases) {
        if (!entry.fields) {
            addReason(err, entry.number, entry.problem);
            report.worsen(unusableInput);
            continue;
        }
        CaseFields fields = *entry.fields;
        if (auto reason = completeFromTable(fields, table)) {
            addReason(err, entry.number, *reason);
            report.worsen(unusableInput);
            continue;
        }
        CaseDialogs dialogs(fields.Lbxz);
        CaseFieldSource source(std::move(fields));
        RecordingResultPanel panel;
        WindowState state;
        CalculateOutcome outcome = calculate(source, panel, dialogs, state);

        CaseResult result{panel.label33, panel.label34, std::nullopt, false, &outcome};
        if (outcome.stop) {
            result.message = outcome.stop->message.text;
            result.stopped = true;
            if (outcome.stop->kind == StopKind::Rule) {
                report.worsen(ruleStopped);
            } else {
                addReason(err, entry.number, stopReason(*outcome.stop));
                report.worsen(unusableInput);
            }
        } else if (outcome.end == CommandEnd::Cancelled) {
            result.stopped = true;
            addReason(err, entry.number, unusableWidth(source.fields()));
            report.worsen(unusableInput);
        }
        appendResultLine(out, result);
    }
    return report.status;
}

int runReport(const std::vector<CaseEntry>& cases, CityTable& table,
               const std::filesystem::path& output, std::string& err) {
    auto format = reportFormatOf(output);
    if (!format) {
        err += output.string() + ": the report is written as .docx or .txt\n";
        return unusableInput;
    }
    if (cases.size() != 1) {
        err += "report: the case file must hold exactly one case\n";
        return unusableInput;
    }
    const CaseEntry& entry = cases.front();
    if (!entry.fields) {
        addReason(err, entry.number, entry.problem);
        return unusableInput;
    }
    CaseFields fields = *entry.fields;
    if (auto reason = completeFromTable(fields, table)) {
        addReason(err, entry.number, *reason);
        return unusableInput;
    }
    // The window has no width yet: the report asks, and the case answers.
    CaseDialogs dialogs(fields.Lbxz);
    CaseFieldSource source(std::move(fields));
    WindowState state;
    ReportFile file(output, *format);
    DocumentReportWriter writer(file);
    OutputOutcome outcome = writeReport(source, dialogs, state, writer);
    if (outcome.handOverProblem) {
        addReason(err, entry.number, outcome.handOverProblem->text);
        return unusableInput;
    }
    if (outcome.stop) {
        if (outcome.stop->kind == StopKind::Rule) {
            return ruleStopped;
        }
        addReason(err, entry.number, stopReason(*outcome.stop));
        return unusableInput;
    }
    if (outcome.end == CommandEnd::Cancelled) {
        addReason(err, entry.number, unusableWidth(source.fields()));
        return unusableInput;
    }
    return allCompleted;
}

} // namespace glassfin::cli
