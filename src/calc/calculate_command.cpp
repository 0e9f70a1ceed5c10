#include "calc/calculate_command.h"

#include "calc/text/numbers.h"

namespace glassfin {
namespace {

void stopped(CalculateOutcome& outcome, InputStop stop, Dialogs& dialogs) {
    dialogs.showMessage(stop.message);
    outcome.end = CommandEnd::Stopped;
    outcome.stop = std::move(stop);
}

void run(const FieldSource& fields, ResultPanel& results, Dialogs& dialogs, WindowState& state,
         CalculateOutcome& outcome) {
    DesignInput& input = outcome.input;
    if (auto stop = readPanelPart(fields, false, input)) {
        return stopped(outcome, std::move(*stop), dialogs);
    }
    BasisSteps& steps = *(outcome.steps = stepsOf(input.basis));
    if (auto stop = steps.calculatePanel(input)) {
        return stopped(outcome, std::move(*stop), dialogs);
    }
    if ((outcome.warning = steps.scopeWarning(input))) {
        dialogs.showMessage(*outcome.warning);
    }
    steps.showPanelLines(results);

    auto finStop = readFinPart(fields, input);
    if (!finStop || finStop->kind == StopKind::Rule) {
        outcome.lt = input.lt;
    }
    if (finStop) {
        return stopped(outcome, std::move(*finStop), dialogs);
    }
    auto prompt = steps.sizeFin(input);
    if (auto* stop = std::get_if<InputStop>(&prompt)) {
        return stopped(outcome, std::move(*stop), dialogs);
    }
    auto Lbxz = askFinWidth(dialogs, std::get<Prompt>(prompt), fields.decimalPoint());
    if (!Lbxz) {
        outcome.end = CommandEnd::Cancelled;
        return;
    }
    if (auto stop = steps.checkFin(input, *Lbxz)) {
        return stopped(outcome, std::move(*stop), dialogs);
    }
    state.Lbxz = *Lbxz;
    steps.showFinLines(results);
    state.outputEnabled = true;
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

CalculateOutcome calculate(const FieldSource& fields, ResultPanel& results, Dialogs& dialogs,
                           WindowState& state) {
    CalculateOutcome outcome;
    run(fields, results, dialogs, state, outcome);
    return outcome;
}

} // namespace glassfin
