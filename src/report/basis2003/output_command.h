#pragma once
// 输 出: the calculation report 全玻幕墙设计计算书 of the case, typed into a new document.

#include "calc/basis2003/calculation.h"
#include "calc/calculate_command.h"
#include "report/report_writer.h"

namespace glassfin {

struct OutputOutcome {
    CommandEnd end = CommandEnd::Completed;
    std::optional<InputStop> stop;
    // The hand-over failed; its message has been shown instead of the success message.
    std::optional<Message> handOverProblem;
};

inline constexpr const char* outputSuccessText = "输出成功!";

// Reads the case anew from `fields`; only the fin width carries over from the last
// calculation, through `state`, and is asked for while it is not greater than 0.
OutputOutcome writeReport(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                          ReportWriter& writer);

// The book of a case of the 2021 basis: written whole, and handed over only when the case
// has run to its end (a reviewer signs no half book).
OutputOutcome writeBook2021(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                            ReportWriter& writer);

// A stop shown, and nothing handed over.
OutputOutcome stoppedOutput(InputStop stop, Dialogs& dialogs);

// The success message, saying where the document is, or the hand-over's problem.
void reportHandOver(const std::optional<Message>& problem, const ReportWriter& writer,
                    Dialogs& dialogs);

} // namespace glassfin
