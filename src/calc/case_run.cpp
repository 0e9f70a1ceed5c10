#include "calc/case_run.h"

#include "calc/input/design_input_reader.h"
#include "calc/text/numbers.h"
#include "calc/text/punctuation.h"

#include <type_traits>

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
    if (auto made = hooks.stepsFor(input.basis)) {
        outcome.steps.adopt(std::move(made));
    } else {
        outcome.steps.emplace(input.basis);
    }
    BasisSteps& steps = *outcome.steps;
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
    if (auto stop = steps.sizeFin(input)) {
        return stopped(outcome, in2021, std::move(*stop), dialogs);
    }
    hooks.finSized(input, steps);
    // A width given beforehand is never asked for: the prompt's text is not even written.
    if (!outcome.hr) {
        Prompt offered = steps.finWidthPrompt(state.hr);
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

void CaseSteps::emplace(Basis basis) {
    made_.reset();
    if (basis == Basis::code2021) {
        own_.emplace<basis2021::Steps>();
    } else {
        own_.emplace<basis2003::Steps>();
    }
}

BasisSteps* CaseSteps::get() const {
    if (made_) {
        return made_.get();
    }
    return std::visit(
        [](auto& steps) -> BasisSteps* {
            if constexpr (std::is_same_v<std::decay_t<decltype(steps)>, std::monostate>) {
                return nullptr;
            } else {
                return &steps;
            }
        },
        own_);
}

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
