#include "report/output_outcome.h"

#include <string>

namespace glassfin {

OutputOutcome stoppedOutput(InputStop stop, Dialogs& dialogs) {
    OutputOutcome outcome;
    outcome.end = CommandEnd::Stopped;
    dialogs.showMessage(stop.message);
    outcome.stop = std::move(stop);
    return outcome;
}

OutputOutcome outputOf(const CaseOutcome& run) {
    OutputOutcome outcome;
    outcome.end = run.end;
    outcome.stop = run.stop;
    return outcome;
}

void reportHandOver(const std::optional<Message>& problem, const ReportWriter& writer,
                    Dialogs& dialogs) {
    if (problem) {
        dialogs.showMessage(*problem);
        return;
    }
    std::string text = outputSuccessText;
    if (std::string where = writer.location(); !where.empty()) {
        text += "\r计算书保存在:" + where;
    }
    dialogs.showMessage(Message{text, "系统提示", Icon::Information});
}

} // namespace glassfin
