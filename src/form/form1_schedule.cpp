// The window's side of its schedule: 文件 → 立面计算表… and a row shown in the form.

#include "case/schedule.h"
#include "form/case_files.h"
#include "form/form1.h"
#include "form/recovery_controller.h"
#include "form/schedule_controller.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QToolBar>

namespace glassfin::form {

// The controller reaches the window through these four callbacks, so each question is answered
// with the window's state at the time of the call. The handlers connected below use schedules_ and
// recovery_, so both must be set before the controller first emits.
std::unique_ptr<ScheduleController> Form1::makeSchedules() {
    auto schedules = std::make_unique<ScheduleController>(
        this, ScheduleController::Window{
                  [this] { return currentCase(); },
                  [this](const CaseFields& fields) { return showScheduleRow(fields); },
                  [this] { return loadingCase_; },
                  [this] {
                      // No case files object yet and a case without a path both give an empty
                      // folder; /a/b.gfcase gives /a.
                      QString path = caseFiles_ ? caseFiles_->path() : QString();
                      return path.isEmpty() ? QString() : QFileInfo(path).path();
                  }});
    connect(schedules.get(), &ScheduleController::edited, this, [this] {
        // An edit of the schedule is an edit of the case. The flag matters for recovery too:
        // keep() only starts a timer, and its write is skipped while the case counts as
        // unmodified.
        setModified(true);
        recovery_->keep();
    });
    connect(schedules.get(), &ScheduleController::heldRowChanged, this, [this] { showHeldRow(); });
    return schedules;
}

void Form1::buildHeldRowBar() {
    heldRowBar_ = new QToolBar("立面计算表的行", this);
    heldRowBar_->setObjectName("HeldRowBar");
    heldRowBar_->setMovable(false);
    heldRowLabel_ = new QLabel(heldRowBar_);
    heldRowLabel_->setObjectName("HeldRowLabel");
    heldRowBar_->addWidget(heldRowLabel_);
    QAction* back = heldRowBar_->addAction("回到基准案例");
    back->setObjectName("BackToBaseCase");
    // schedules_ is looked up at the click, so this bar can be built before the controller exists.
    connect(back, &QAction::triggered, this, [this] { schedules_->closeRow(); });
    addToolBar(Qt::TopToolBarArea, heldRowBar_);
    heldRowBar_->setVisible(false);
}

void Form1::showHeldRow() {
    std::optional<QString> held = schedules_->heldRowText();
    // What is typed now changes that row, not the case saved.
    heldRowLabel_->setText(
        held ? QString("正在查看%1：这里的修改记入该行，保存的仍是基准案例。 ").arg(*held)
             : QString());
    // The bar shows just while a row is held; without one its label is emptied as well.
    heldRowBar_->setVisible(held.has_value());
    setWindowTitle(caption());
    fitToClient();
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
    // A row that gives no width sets 0 here, so the width of the row shown before does not linger.
    state_.hr = givenWidth(fields).value_or(0);
    setModified(modified); // a row looked at is no edit of the case
    return std::nullopt;
}

} // namespace glassfin::form
