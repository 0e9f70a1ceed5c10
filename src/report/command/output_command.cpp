#include "report/command/output_command.h"

#include "calc/input/design_input_reader.h"
#include "calc/text/utf8.h"
#include "report/basis2003/report_command.h"
#include "report/basis2021/book_command.h"

namespace glassfin {
namespace {

std::optional<InputStop> checkBookTexts(const FieldSource& fields) {
    for (Field field : {Field::projectName, Field::city, Field::designOrg, Field::projectNumber,
                        Field::calculatedBy, Field::checkedBy, Field::reviewedBy, Field::approvedBy,
                        Field::revision}) {
        if (exceedsBookTextLimit(fields.text(field))) {
            return InputStop{
                Message{bookTextTooLong(fieldCaption(field)), warningTitle, Icon::Warning},
                StopKind::BadInput, field, "text_too_long"};
        }
    }
    return std::nullopt;
}

} // namespace

OutputOutcome writeReport(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                          ReportWriter& writer) {
    // A list that holds no entry is refused before a document is begun; the command runs
    // the lists no second time.
    if (auto stop = checkListFields(fields)) {
        return stoppedOutput(std::move(*stop), dialogs);
    }
    // Refused, not cut: a book that names another project than the case is no record of it.
    if (auto stop = checkBookTexts(fields)) {
        return stoppedOutput(std::move(*stop), dialogs);
    }
    // A case of the 2021 basis gets the book of its own basis, never a 2003 report.
    if (fields.text(Field::basis) == basis2021Text) {
        return book2021::writeBook(fields, dialogs, state, writer);
    }
    return report2003::writeReport(fields, dialogs, state, writer);
}

} // namespace glassfin
