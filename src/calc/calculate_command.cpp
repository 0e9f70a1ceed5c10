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

    if (p.strength.sigma) {
        results.replace(ResultLabel::Label33, strengthLine("σ", *p.strength.sigma, p.strength.fg));
    } else {
        results.replace(ResultLabel::Label33,
                        strengthLine("σt1", p.strength.sigmaT1.value_or(0), p.strength.fg));
        results.append(ResultLabel::Label33,
                       strengthLine("σt2", p.strength.sigmaT2.value_or(0), p.strength.fg));
    }
    results.append(ResultLabel::Label33, stiffnessLine(p.stiffness));
    results.append(ResultLabel::Label33, spanLine(p.span, input.a));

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
    results.replace(ResultLabel::Label34, finDeflectionLine(deflection));
    results.append(ResultLabel::Label34, sealantLine(sealant));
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
