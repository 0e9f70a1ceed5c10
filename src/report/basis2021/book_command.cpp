/*
 * Runs the case and, if it completes, builds the book from its results and releases it with the
 * case's JSON in the metadata. Hooks supplies the calculation steps and keeps a way back to them,
 * because the results are read after runCase returns.
 */
#include "report/basis2021/book_command.h"

#include "calc/basis2021/steps.h"
#include "case/case_json.h"
#include "report/basis2021/book.h"
#include "report/basis2021/book_date.h"

namespace glassfin::book2021 {
namespace {

class Hooks : public CaseHooks {
  public:
    std::unique_ptr<BasisSteps> stepsFor(Basis) override {
        auto steps = std::make_unique<basis2021::Steps>();
        steps_ = steps.get();
        return steps;
    }
    const basis2021::Steps& steps() const { return *steps_; }

  private:
    // Not owned: stepsFor gives the object away. Null until stepsFor has run, so steps() may only
    // be called after that.
    const basis2021::Steps* steps_ = nullptr;
};

} // namespace

OutputOutcome writeBook(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                        ReportWriter& writer) {
    CaseRunOptions options;
    options.withProjectName = true;
    options.listsChecked = true;
    if (state.hr > 0) {
        options.finWidth = state.hr;
    }
    Hooks hooks;
    CaseOutcome run = runCase(fields, dialogs, state, options, hooks);
    OutputOutcome outcome = outputOf(run);
    // Leaving here keeps the dereferences below from meeting results that an unfinished run never
    // produced.
    if (run.end != CommandEnd::Completed) {
        return outcome;
    }
    const basis2021::Steps& steps = hooks.steps();
    book::Book book =
        book2021::bookOf(book2021::Case{run.input, *steps.panel(), *steps.sizing(),
                                        *steps.finChecks(), book2021::siteOrigins(fields)});
    book.cover.date = book2021::bookDate();
    outcome.handOverProblem =
        writer.releaseBook(book, book2021::bookMetadata(run.input, caseJson(fields, run.hr)));
    reportHandOver(outcome.handOverProblem, writer, dialogs);
    return outcome;
}

} // namespace glassfin::book2021
