#include "report/output_outcome.h"

#include <filesystem>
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

Message outputSuccess(const std::string& where, bool offerFolder) {
    Message success{outputSuccessText, "系统提示", Icon::Information};
    if (!where.empty()) {
        success.text += "\r计算书保存在:" + where;
        if (offerFolder) {
            success.folder = std::filesystem::path(where).parent_path().string();
        }
    }
    return success;
}

void reportHandOver(const std::optional<Message>& problem, const ReportWriter& writer,
                    Dialogs& dialogs) {
    if (problem) {
        dialogs.showMessage(*problem);
        return;
    }
    dialogs.showMessage(outputSuccess(writer.location(), !writer.opensDocument()));
}

} // namespace glassfin
