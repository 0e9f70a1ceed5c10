// The window's side of its schedule: 文件 → 立面计算表… and a row shown in the form.

#include "case/schedule.h"
#include "form/form1.h"
#include "form/recovery_controller.h"
#include "form/schedule_controller.h"

namespace glassfin::form {

std::unique_ptr<ScheduleController> Form1::makeSchedules() {
    auto schedules = std::make_unique<ScheduleController>(
        this, ScheduleController::Window{
                  [this] { return currentCase(); },
                  [this](const CaseFields& fields) { return showScheduleRow(fields); },
                  [this] { return loadingCase_; }});
    connect(schedules.get(), &ScheduleController::edited, this, [this] {
        setModified(true);
        recovery_->keep();
    });
    return schedules;
}

ScheduleWindow* Form1::showScheduleWindow() {
    return schedules_->show(table_.records, handOver_);
}

const Schedule& Form1::schedule() const {
    return schedules_->schedule();
}

std::optional<QString> Form1::showScheduleRow(const CaseFields& fields) {
    bool modified = isModified();
    if (auto problem = applyCase(fields)) {
        return problem;
    }
    state_.hr = givenWidth(fields).value_or(0);
    setModified(modified); // a row looked at is no edit of the case
    return std::nullopt;
}

} // namespace glassfin::form
