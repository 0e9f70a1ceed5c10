#include "report/basis2021/book_command.h"

#include "calc/basis2021/steps.h"
#include "case/case_json.h"
#include "report/basis2021/book.h"
#include "report/basis2021/book_date.h"

namespace glassfin {
namespace {

class Steps2021 : public CaseHooks {
  public:
    std::unique_ptr<BasisSteps> stepsFor(Basis) override {
        auto steps = std::make_unique<basis2021::Steps>();
        steps_ = steps.get();
        return steps;
    }
    const basis2021::Steps& steps() const { return *steps_; }

  private:
    const basis2021::Steps* steps_ = nullptr;
};

} // namespace

OutputOutcome writeBook2021(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                            ReportWriter& writer) {
    CaseRunOptions options;
    options.withProjectName = true;
    options.listsChecked = true;
    if (state.Lbxz > 0) {
        options.finWidth = state.Lbxz;
    }
    Steps2021 hooks;
    CaseOutcome run = runCase(fields, dialogs, state, options, hooks);
    OutputOutcome outcome = outputOf(run);
    if (run.end != CommandEnd::Completed) {
        return outcome;
    }
    const basis2021::Steps& steps = hooks.steps();
    book::Book book = book::book2021(book::Case2021{run.input, *steps.panel(), *steps.sizing(),
                                                    *steps.finChecks(), book::siteOrigins(fields)});
    book.cover.date = book::bookDate();
    outcome.handOverProblem =
        writer.releaseBook(book, book::bookMetadata2021(run.input, caseJson(fields, run.Lbxz)));
    reportHandOver(outcome.handOverProblem, writer, dialogs);
    return outcome;
}

} // namespace glassfin
