#include "calc/calculate_command.h"

namespace glassfin {
namespace {

// The panel's lines as soon as the panel is computed, so that a stop in the fin part
// leaves them standing.
class PanelLines : public CaseHooks {
  public:
    explicit PanelLines(ResultPanel& results) : results_(results) {}
    void panelCalculated(const DesignInput&, const BasisSteps& steps) override {
        steps.showPanelLines(results_);
    }

  private:
    ResultPanel& results_;
};

} // namespace

CalculateOutcome calculate(const FieldSource& fields, ResultPanel& results, Dialogs& dialogs,
                           WindowState& state, const CaseRunOptions& options) {
    PanelLines hooks(results);
    CalculateOutcome outcome = runCase(fields, dialogs, state, options, hooks);
    if (outcome.end == CommandEnd::Completed) {
        outcome.steps->showFinLines(results);
        state.outputEnabled = true;
    }
    return outcome;
}

} // namespace glassfin
