#include "calculate_command.h"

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
    auto panel = calculatePanel(input);
    if (auto* stop = std::get_if<InputStop>(&panel)) {
        return stopped(outcome, std::move(*stop), dialogs);
    }
    const PanelCalculation& p = outcome.panel.emplace(std::get<PanelCalculation>(panel));
    if (!p.seismic.alphaMax) {
        outcome.warning = intensityScopeMessage(input.intensityText);
        dialogs.showMessage(*outcome.warning);
    }

    auto& checks = outcome.checks;
    checks.reserve(8); // every record of a case, in one allocation
    for (const CheckRecord& strength : strengthChecks(p.strength)) {
        checks.push_back(strength);
    }
    checks.push_back(deflectionCheck(p.stiffness));
    // The result panel passes only a span strictly below L.
    checks.push_back(spanCheck(p.span, input.a, AtEquality::Fails));
    results.replace(ResultLabel::Label33, strengthLine(checks.front()));
    for (std::size_t i = 1; i + 2 < checks.size(); ++i) {
        results.append(ResultLabel::Label33, strengthLine(checks[i]));
    }
    results.append(ResultLabel::Label33, stiffnessLine(checks[checks.size() - 2]));
    results.append(ResultLabel::Label33, spanLine(checks.back()));

    auto finStop = readFinPart(fields, input);
    if (!finStop || finStop->kind == StopKind::Rule) {
        outcome.lt = input.lt;
    }
    if (finStop) {
        return stopped(outcome, std::move(*finStop), dialogs);
    }
    FinSizing fin = finSizing(input, p.wind.W);
    if (auto symbol = fin.outOfRange()) {
        return stopped(outcome, outOfRangeStop(*symbol), dialogs);
    }
    outcome.fin = fin;
    auto Lbxz = askFinWidth(dialogs, finWidthPrompt(fin.Lb), fields.decimalPoint());
    if (!Lbxz) {
        outcome.end = CommandEnd::Cancelled;
        return;
    }
    FinDeflection deflection = finDeflection(input, fin, p.wind.Wk, p.strength.E, *Lbxz);
    SealantResult sealant = sealantJoint(p.seismic.q, input.a, input.lt, input.finStyle);
    for (auto symbol : {deflection.outOfRange(), sealant.outOfRange()}) {
        if (symbol) {
            return stopped(outcome, outOfRangeStop(*symbol), dialogs);
        }
    }
    outcome.finDeflection = deflection;
    outcome.sealant = sealant;
    state.Lbxz = *Lbxz;
    CheckRecord finStrength = finStrengthCheck(fin, *Lbxz);
    CheckRecord finBending = finDeflectionCheck(deflection);
    // The result panel passes only a stress strictly below f1.
    CheckRecord joint = sealantCheck(sealant, AtEquality::Fails);
    checks.insert(checks.end(), {finStrength, finBending, joint});
    if (auto line = finStrengthLine(finStrength, fin, *Lbxz)) {
        results.replace(ResultLabel::Label34, *line);
        results.append(ResultLabel::Label34, finDeflectionLine(finBending));
    } else {
        results.replace(ResultLabel::Label34, finDeflectionLine(finBending));
    }
    results.append(ResultLabel::Label34, sealantLine(joint));
    state.outputEnabled = true;
}

} // namespace

CalculateOutcome calculate(const FieldSource& fields, ResultPanel& results, Dialogs& dialogs,
                           WindowState& state) {
    CalculateOutcome outcome;
    run(fields, results, dialogs, state, outcome);
    return outcome;
}

} // namespace glassfin
