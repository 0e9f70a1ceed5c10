// The window's schedule: 文件 → 立面计算表… and the case plumbing around it.

#include "case/schedule.h"
#include "form/city_table_file.h"
#include "form/form1.h"
#include "form/recovery_controller.h"
#include "form/schedule_window.h"

#include <QMessageBox>

namespace glassfin::form {

ScheduleWindow* Form1::showScheduleWindow() {
    if (!scheduleWindow_) {
        scheduleWindow_ = new ScheduleWindow(*schedule_, this);
        scheduleWindow_->setDocumentHandOver(handOver_);
        connect(scheduleWindow_, &ScheduleWindow::scheduleEdited, this, [this] {
            if (!loadingCase_) {
                setModified(true);
                recovery_->keep();
            }
        });
        connect(scheduleWindow_, &ScheduleWindow::openRowInForm, this,
                [this](int row) { openScheduleRow(row); });
        // The table the window read at start, as every lookup of the form uses it.
        scheduleWindow_->setCityRecords(table_.records);
        baseCaseChanged();
    }
    scheduleWindow_->setDocumentHandOver(handOver_);
    scheduleWindow_->show();
    scheduleWindow_->raise();
    scheduleWindow_->activateWindow();
    return scheduleWindow_;
}

void Form1::baseCaseChanged() {
    // A case being loaded changes every field: the rows follow once it is whole.
    if (!scheduleWindow_ || loadingCase_) {
        return;
    }
    if (!heldBase_) {
        scheduleWindow_->setBaseCase(currentCase());
        return;
    }
    // A row is open here: what the engineer changes is the row's.
    if (int row = scheduleWindow_->rowOfLine(openRowLine_); row >= 0) {
        scheduleWindow_->takeRowCase(row, currentCase());
    }
}

void Form1::takeSchedule(const Schedule& schedule) {
    *schedule_ = schedule;
    heldBase_.reset();
    if (scheduleWindow_) {
        bool loading = loadingCase_;
        loadingCase_ = false;
        scheduleWindow_->scheduleReplaced();
        baseCaseChanged();
        loadingCase_ = loading;
    }
}

void Form1::openScheduleRow(int row) {
    // The row is shown here to be looked at and reported; the case saved is still its base.
    bool held = heldBase_ != nullptr;
    if (!held) {
        heldBase_ = std::make_unique<CaseFields>(currentCase());
    }
    CaseFields fields = scheduleWindow_->rowFields(row);
    bool modified = modified_;
    if (auto problem = applyCase(fields)) {
        if (!held) {
            heldBase_.reset();
        }
        QMessageBox::warning(scheduleWindow_, "立面计算表", *problem);
        return;
    }
    state_.Lbxz = givenWidth(fields).value_or(0);
    openRowLine_ = schedule_->rows.at(static_cast<std::size_t>(row)).line;
    setModified(modified);
}

} // namespace glassfin::form
