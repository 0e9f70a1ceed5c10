#pragma once
// How a run of 输 出 ended, and the messages that close it.

#include "calc/calculate_command.h"
#include "report/report_writer.h"

#include <optional>

namespace glassfin {

struct OutputOutcome {
    CommandEnd end = CommandEnd::Completed;
    std::optional<InputStop> stop;
    // The hand-over failed; its message has been shown instead of the success message.
    std::optional<Message> handOverProblem;
};

inline constexpr const char* outputSuccessText = "输出成功!";

// A stop shown, and nothing handed over.
OutputOutcome stoppedOutput(InputStop stop, Dialogs& dialogs);
// How the run of the case ended (its stop shown already).
OutputOutcome outputOf(const CaseOutcome& run);

// The success message, saying where the document is (`where`, a file's path, or empty), with
// 打开所在文件夹 when `offerFolder`: when no program was asked to open the document.
Message outputSuccess(const std::string& where, bool offerFolder);

// The success message, saying where the document is, or the hand-over's problem.
void reportHandOver(const std::optional<Message>& problem, const ReportWriter& writer,
                    Dialogs& dialogs);

} // namespace glassfin
