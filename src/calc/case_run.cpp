#include "calc/case_run.h"

#include "calc/input/design_input_reader.h"
#include "calc/text/numbers.h"
#include "calc/text/punctuation.h"

namespace glassfin {
namespace {

void stopped(CaseOutcome& outcome, bool in2021, InputStop stop, Dialogs& dialogs) {
    // The 2021 basis punctuates its messages as Chinese; the two rules keep the words the
    // program first showed, and the 2003 basis every message as it always was.
    bool firstRule = stop.code == "edge_rule" || stop.code == "fin_thickness";
    if (!firstRule && in2021) {
        stop.message.text = fullWidthPunctuation(stop.message.text);
    }
    dialogs.showMessage(stop.message);
    outcome.end = CommandEnd::Stopped;
    outcome.stop = std::move(stop);
}

void run(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
         const CaseRunOptions& options, CaseHooks& hooks, CaseOutcome& outcome) {
    DesignInput& input = outcome.input;
    bool in2021 = basisFromText(fields.text(Field::basis)) == Basis::code2021;
    outcome.hr = options.finWidth;
    auto panelStop = options.listsChecked
                         ? readPanelPartOfCheckedLists(fields, options.withProjectName, input)
                         : readPanelPart(fields, options.withProjectName, input);
    if (panelStop) {
        return stopped(outcome, in2021, std::move(*panelStop), dialogs);
    }
    BasisSteps& steps = *(outcome.steps = hooks.stepsFor(input.basis));
    if (auto stop = steps.calculatePanel(input)) {
        return stopped(outcome, in2021, std::move(*stop), dialogs);
    }
    if ((outcome.warning = steps.scopeWarning(input))) {
        dialogs.showMessage(*outcome.warning);
    }
    hooks.panelCalculated(input, steps);

    auto finStop = readFinPart(fields, input);
    if (!finStop || finStop->kind == StopKind::Rule) {
        outcome.lt = input.lt;
    }
    if (finStop) {
        return stopped(outcome, in2021, std::move(*finStop), dialogs);
    }
    auto prompt = steps.sizeFin(input);
    if (auto* stop = std::get_if<InputStop>(&prompt)) {
        return stopped(outcome, in2021, std::move(*stop), dialogs);
    }
    hooks.finSized(input, steps);
    if (!outcome.hr) {
        Prompt offered = steps.promptAfter(std::get<Prompt>(std::move(prompt)), state.hr);
        outcome.hr = askFinWidth(dialogs, offered, fields.decimalPoint());
        if (!outcome.hr) {
            outcome.end = CommandEnd::Cancelled;
            return;
        }
    }
    if (auto stop = steps.checkFin(input, *outcome.hr)) {
        return stopped(outcome, in2021, std::move(*stop), dialogs);
    }
    state.hr = *outcome.hr;
}

} // namespace

std::optional<double> askFinWidth(Dialogs& dialogs, const Prompt& prompt,
                                  std::string_view decimalPoint) {
    while (true) {
        auto answer = dialogs.prompt(prompt);
        if (!answer) {
            return std::nullopt;
        }
        auto width = localeNumber(*answer, decimalPoint);
        if (width && *width > 0) {
            return width;
        }
    }
}

CaseOutcome runCase(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                    const CaseRunOptions& options, CaseHooks& hooks) {
    CaseOutcome outcome;
    run(fields, dialogs, state, options, hooks, outcome);
    return outcome;
}

} // namespace glassfin
