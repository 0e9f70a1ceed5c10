#include "case/schedule_run.h"

#include "case/case_dialogs.h"
#include "case/case_field_source.h"
#include "case/text_excerpt.h"

namespace glassfin {
namespace {

// Where a value came from: the row's column, or the base case under it.
std::string placeOf(const ScheduleRow& row, std::optional<Field> field) {
    if (!field) {
        return {};
    }
    std::string key(fieldName(*field));
    if (row.fields.text(*field)) {
        return "column " + key + " (" + std::string(fieldCaption(*field)) + "): ";
    }
    return "field " + key + " of the base case: ";
}

} // namespace

RowRun unusableRow(const ScheduleRow& row, std::string reason) {
    RowRun run;
    run.line = row.line;
    run.label = row.label;
    run.end = RowEnd::unusable;
    run.stopped = true;
    run.message = reason;
    run.reason = std::move(reason);
    return run;
}

RowRun calculateRow(const ScheduleRow& row, CaseFields fields) {
    if (!row.problem.empty()) {
        return unusableRow(row, row.problem);
    }
    RowRun run;
    run.line = row.line;
    run.label = row.label;
    CaseDialogs dialogs(fields.hr);
    std::optional<std::string> width = fields.hr;
    CaseFieldSource source(std::move(fields));
    ResultTexts panel;
    WindowState state;
    run.outcome = calculate(source, panel, dialogs, state);
    run.panelLines = std::move(panel.panelLines);
    run.finLines = std::move(panel.finLines);
    if (run.outcome.warning) {
        run.message = run.outcome.warning->text;
    }
    if (const auto& stop = run.outcome.stop) {
        run.message = stop->message.text;
        run.stopped = true;
        if (stop->kind == StopKind::Rule) {
            run.end = RowEnd::ruleStopped;
        } else {
            run.end = RowEnd::unusable;
            run.reason = placeOf(row, stop->field) + stop->message.text;
        }
    } else if (run.outcome.end == CommandEnd::Cancelled) {
        run.stopped = true;
        run.end = RowEnd::unusable;
        run.reason =
            std::string(row.fields.hr ? "column Lbxz: " : "field Lbxz of the base case: ") +
            quotedExcerpt(width.value_or("")) + " is not a fin width greater than 0";
    }
    return run;
}

std::optional<CaseVerdict> rowVerdict(const RowRun& run) {
    if (run.end != RowEnd::completed) {
        return std::nullopt;
    }
    return caseVerdict(run.outcome.checks());
}

std::string verdictText(const RowRun& run) {
    switch (run.end) {
    case RowEnd::completed:
        return rowVerdict(run)->conclusion();
    case RowEnd::ruleStopped:
        return run.message.value_or("");
    case RowEnd::unusable:
        break;
    }
    return run.reason;
}

} // namespace glassfin
