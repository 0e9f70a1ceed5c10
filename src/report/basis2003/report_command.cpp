#include "report/basis2003/report_command.h"

#include "calc/basis2003/steps.h"
#include "case/case_json.h"
#include "report/basis2003/report_fin_section.h"
#include "report/basis2003/report_formula_section.h"
#include "report/basis2003/report_front_matter.h"
#include "report/basis2003/report_sealant_section.h"
#include "report/basis2003/report_seismic_section.h"
#include "report/basis2003/report_stiffness_section.h"
#include "report/basis2003/report_strength_section.h"
#include "report/basis2003/report_wind_section.h"
#include "report/package_metadata.h"

namespace glassfin::report2003 {
namespace {

// The report carries the case that made it: the fields, and the fin width in use.
PackageMetadata metadataOf(const FieldSource& fields, std::optional<double> hr) {
    return reportMetadata(caseJson(fields, hr));
}

// The report is typed as the case runs, so that a case that stops keeps what it reached.
class ReportAsItRuns : public CaseHooks {
  public:
    explicit ReportAsItRuns(ReportWriter& w) : w_(w) {}

    std::unique_ptr<BasisSteps> stepsFor(Basis) override {
        auto steps = std::make_unique<basis2003::Steps>();
        steps_ = steps.get();
        return steps;
    }
    void panelCalculated(const DesignInput& in, const BasisSteps&) override {
        const basis2003::PanelCalculation& p = *steps_->panel();
        writeFrontMatter(w_, in);
        writeFormulaExplanations(w_, in, p.seismic.alphaMax);
        writeWindSection(w_, in, p.wind);
        writeSeismicSection(w_, in, p.wind, p.seismic);
        writeStrengthSection(w_, in, p.seismic, p.strength);
        writeStiffnessAndSpanSection(w_, in, p.wind, p.strength, p.stiffness, p.span);
    }
    void finSized(const DesignInput& in, const BasisSteps&) override {
        writeFinData(w_, in, *steps_->fin(), steps_->panel()->wind.W);
    }
    // After a complete run: the fin's width and deflection, and the sealant joint.
    void finChecked(const DesignInput& in) {
        const basis2003::PanelCalculation& p = *steps_->panel();
        writeFinWidthAndDeflection(w_, in, *steps_->fin(), *steps_->finDeflection(), p.wind.W,
                                   p.wind.Wk, p.strength.E);
        writeSealantSection(w_, in, *steps_->sealant(), p.seismic.q);
    }

  private:
    ReportWriter& w_;
    const basis2003::Steps* steps_ = nullptr;
};

} // namespace

OutputOutcome writeReport(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                          ReportWriter& w) {
    w.open();
    CaseRunOptions options;
    options.withProjectName = true;
    options.listsChecked = true;
    // The width the report goes on with: the last calculation's, else the one chosen here.
    if (state.hr > 0) {
        options.finWidth = state.hr;
    }
    ReportAsItRuns report(w);
    CaseOutcome run = runCase(fields, dialogs, state, options, report);
    OutputOutcome outcome = outputOf(run);
    if (run.end != CommandEnd::Completed) {
        // The document keeps what it holds, unformatted, and is handed over.
        outcome.handOverProblem = w.release(metadataOf(fields, run.hr));
        if (outcome.handOverProblem) {
            dialogs.showMessage(*outcome.handOverProblem);
        }
        return outcome;
    }
    report.finChecked(run.input);
    w.finish();
    // The document is handed over before success is reported, so that a failing word
    // processor is never reported as success.
    outcome.handOverProblem = w.release(metadataOf(fields, run.hr));
    reportHandOver(outcome.handOverProblem, w, dialogs);
    return outcome;
}

} // namespace glassfin::report2003
