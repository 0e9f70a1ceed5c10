#include "form/schedule_controller.h"

#include "form/schedule_window.h"

#include <QMessageBox>
#include <QWidget>

namespace glassfin::form {

ScheduleController::ScheduleController(QWidget* window, Window hooks)
    : QObject(window), parent_(window), window_(std::move(hooks)),
      schedule_(std::make_unique<Schedule>()) {}

ScheduleController::~ScheduleController() = default;

ScheduleWindow* ScheduleController::show(const std::vector<CityClimateRecord>& records,
                                         DocumentHandOver* handOver) {
    if (!scheduleWindow_) {
        scheduleWindow_ = new ScheduleWindow(*schedule_, parent_);
        scheduleWindow_->setDocumentHandOver(handOver);
        scheduleWindow_->setCaseFolder(window_.caseFolder);
        connect(scheduleWindow_, &ScheduleWindow::scheduleEdited, this, [this] {
            if (replacing_ || !window_.loading()) {
                emit edited();
            }
        });
        connect(scheduleWindow_, &ScheduleWindow::openRowInForm, this,
                [this](int row) { openRow(row); });
        // The table the window read at start, as every lookup of the form uses it.
        scheduleWindow_->setCityRecords(records);
        caseChanged();
    }
    scheduleWindow_->setDocumentHandOver(handOver);
    scheduleWindow_->show();
    scheduleWindow_->raise();
    scheduleWindow_->activateWindow();
    return scheduleWindow_;
}

void ScheduleController::caseChanged() {
    // A case being loaded changes every field: the rows follow once it is whole.
    if (replacing_ || !window_.loading()) {
        showCase();
    }
}

void ScheduleController::showCase() {
    if (!scheduleWindow_) {
        return;
    }

    if (!heldBase_) {
        scheduleWindow_->setBaseCase(window_.currentCase());
        return;
    }
    // A row is open here: what the engineer changes is the row's.
    if (int row = scheduleWindow_->rowOfLine(openRowLine_); row >= 0) {
        scheduleWindow_->takeRowCase(row, window_.currentCase());
    }
}

std::optional<QString> ScheduleController::heldRowText() const {
    if (!heldBase_) {
        return std::nullopt;
    }
    for (const ScheduleRow& row : schedule_->rows) {
        if (row.line == openRowLine_) {
            QString text = QString("立面计算表 第%1行").arg(row.line);
            const std::string label = row.label();
            return label.empty() ? text : text + " " + QString::fromStdString(label);
        }
    }
    return QString("立面计算表");
}

void ScheduleController::closeRow() {
    if (!heldBase_) {
        return;
    }
    // Shown as a case is loaded: the row is not told of the fields changing back.
    CaseFields base = *heldBase_;
    if (auto problem = window_.showRow(base)) {
        QMessageBox::warning(parent_, "立面计算表", *problem);
        return;
    }
    heldBase_.reset();
    showCase();
    emit heldRowChanged();
}

void ScheduleController::take(const Schedule& schedule) {
    *schedule_ = schedule;
    bool held = heldBase_ != nullptr;
    heldBase_.reset();
    if (held) {
        emit heldRowChanged();
    }
    if (scheduleWindow_) {
        replacing_ = true;
        scheduleWindow_->scheduleReplaced();
        showCase();
        replacing_ = false;
    }
}

void ScheduleController::openRow(int row) {
    // The row is shown here to be looked at and reported; the case saved is still its base.
    bool held = heldBase_ != nullptr;
    if (!held) {
        heldBase_ = std::make_unique<CaseFields>(window_.currentCase());
    }
    CaseFields fields = scheduleWindow_->rowFields(row);
    if (auto problem = window_.showRow(fields)) {
        if (!held) {
            heldBase_.reset();
        }
        QMessageBox::warning(scheduleWindow_, "立面计算表", *problem);
        return;
    }
    openRowLine_ = schedule_->rows.at(static_cast<std::size_t>(row)).line;
    emit heldRowChanged();
}

} // namespace glassfin::form
