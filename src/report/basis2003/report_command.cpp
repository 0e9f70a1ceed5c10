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
#include "report/docx/docx_export.h"

namespace glassfin {
namespace {

// The report carries the case that made it: the fields, and the fin width in use.
PackageMetadata metadataOf(const FieldSource& fields, std::optional<double> Lbxz) {
    return reportMetadata(caseJson(fields, Lbxz));
}

} // namespace

OutputOutcome writeReport2003(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                              ReportWriter& w) {
    w.open();
    // The width the report goes on with: the last calculation's, then the one chosen here.
    std::optional<double> widthInUse;
    if (state.Lbxz > 0) {
        widthInUse = state.Lbxz;
    }
    // Ends the run early, on a stop or (without one) a cancel: the document keeps what it
    // holds, unformatted, and is handed over.
    auto ended = [&](std::optional<InputStop> stop) {
        OutputOutcome outcome;
        if (stop) {
            outcome = stoppedOutput(std::move(*stop), dialogs);
        } else {
            outcome.end = CommandEnd::Cancelled;
        }
        outcome.handOverProblem = w.release(metadataOf(fields, widthInUse));
        if (outcome.handOverProblem) {
            dialogs.showMessage(*outcome.handOverProblem);
        }
        return outcome;
    };
    DesignInput in;
    if (auto stop = readPanelPart(fields, true, in)) {
        return ended(std::move(stop));
    }
    Basis2003Steps steps;
    if (auto stop = steps.calculatePanel(in)) {
        return ended(std::move(stop));
    }
    const PanelCalculation& p = *steps.panel();
    if (auto warning = steps.scopeWarning(in)) {
        dialogs.showMessage(*warning);
    }

    report::writeFrontMatter(w, in);
    report::writeFormulaExplanations(w, in, p.seismic.alphaMax);
    report::writeWindSection(w, in, p.wind);
    report::writeSeismicSection(w, in, p.wind, p.seismic);
    report::writeStrengthSection(w, in, p.seismic, p.strength);
    report::writeStiffnessAndSpanSection(w, in, p.wind, p.strength, p.stiffness, p.span);

    if (auto stop = readFinPart(fields, in)) {
        return ended(std::move(stop));
    }
    auto prompt = steps.sizeFin(in);
    if (auto* stop = std::get_if<InputStop>(&prompt)) {
        return ended(std::move(*stop));
    }
    const FinSizing& fin = *steps.fin();
    report::writeFinData(w, in, fin, p.wind.W);
    double Lbxz = state.Lbxz;
    if (!(Lbxz > 0)) {
        auto chosen = askFinWidth(dialogs, std::get<Prompt>(prompt), fields.decimalPoint());
        if (!chosen) {
            return ended(std::nullopt);
        }
        Lbxz = *chosen;
        widthInUse = Lbxz;
    }
    if (auto stop = steps.checkFin(in, Lbxz)) {
        return ended(std::move(stop));
    }
    state.Lbxz = Lbxz;
    report::writeFinWidthAndDeflection(w, in, fin, *steps.finDeflection(), p.wind.W, p.wind.Wk,
                                       p.strength.E);
    report::writeSealantSection(w, in, *steps.sealant(), p.seismic.q);
    w.finish();

    OutputOutcome outcome;
    // The document is handed over before success is reported, so that a failing word
    // processor is never reported as success.
    outcome.handOverProblem = w.release(metadataOf(fields, widthInUse));
    reportHandOver(outcome.handOverProblem, w, dialogs);
    return outcome;
}

} // namespace glassfin
