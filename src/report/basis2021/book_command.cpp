#include "report/basis2021/book_command.h"
#include "calc/basis2021/steps.h"
#include "case/case_json.h"

#include "report/basis2021/book.h"
#include "report/basis2021/book_date.h"

namespace glassfin {
OutputOutcome writeBook2021(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                            ReportWriter& writer) {
    DesignInput in;
    if (auto stop = readPanelPart(fields, true, in)) {
        return stoppedOutput(std::move(*stop), dialogs);
    }
    Basis2021Steps steps;
    if (auto stop = steps.calculatePanel(in)) {
        return stoppedOutput(std::move(*stop), dialogs);
    }
    if (auto warning = steps.scopeWarning(in)) {
        dialogs.showMessage(*warning);
    }
    if (auto stop = readFinPart(fields, in)) {
        return stoppedOutput(std::move(*stop), dialogs);
    }
    auto prompt = steps.sizeFin(in);
    if (auto* stop = std::get_if<InputStop>(&prompt)) {
        return stoppedOutput(std::move(*stop), dialogs);
    }
    double Lbxz = state.Lbxz;
    if (!(Lbxz > 0)) {
        auto chosen = askFinWidth(dialogs, std::get<Prompt>(prompt), fields.decimalPoint());
        if (!chosen) {
            OutputOutcome outcome;
            outcome.end = CommandEnd::Cancelled;
            return outcome;
        }
        Lbxz = *chosen;
    }
    if (auto stop = steps.checkFin(in, Lbxz)) {
        return stoppedOutput(std::move(*stop), dialogs);
    }
    state.Lbxz = Lbxz;
    book::Book book = book::book2021(
        book::Case2021{in, in.inputs2021, *steps.panel(), *steps.sizing(), *steps.finChecks()});
    book.cover.date = book::bookDate();
    OutputOutcome outcome;
    outcome.handOverProblem =
        writer.releaseBook(book, book::bookMetadata2021(in, caseJson(fields, Lbxz)));
    reportHandOver(outcome.handOverProblem, writer, dialogs);
    return outcome;
}

} // namespace glassfin
