#pragma once
// The case's schedule in the window: 文件 → 立面计算表… opens it in a window of its own, and
// 在主窗口中打开 shows a row's case in the main window while the base case is held.

#include "calc/city_table/city_table.h"
#include "case/case_file.h"
#include "case/schedule.h"
#include "report/document_report_writer.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace glassfin::form {

class ScheduleWindow;

class ScheduleController : public QObject {
    Q_OBJECT

  public:
    // What the controller asks of the main window.
    struct Window {
        // The case in the window, as a schedule's rows take it.
        std::function<CaseFields()> currentCase;
        // Shows a row's case in the window; the reason when it can't (nothing changed then).
        std::function<std::optional<QString>(const CaseFields&)> showRow;
        // A case is being loaded: the rows follow once it is whole.
        std::function<bool()> loading;
        // The folder of the case's file (empty before it is saved): where tables and books go.
        std::function<QString()> caseFolder;
    };
    ScheduleController(QWidget* window, Window hooks);
    ~ScheduleController() override;

    const Schedule& schedule() const { return *schedule_; }
    // While a row is open in the window, the base case the other rows are laid over; the
    // case saved is still this one.
    const CaseFields* heldBase() const { return heldBase_.get(); }
    // While a row is open in the window, what the window says it holds: "立面计算表 第2行 B1".
    std::optional<QString> heldRowText() const;
    // The base case back in the window; the row keeps what was changed in it.
    void closeRow();

    // The schedule's window, opened at the first call, raised at every one.
    ScheduleWindow* show(const std::vector<CityClimateRecord>& records, DocumentHandOver* handOver);
    // The window's case changed: the base case of the rows, or the open row's own.
    void caseChanged();
    // The schedule of a case begun, opened or recovered.
    void take(const Schedule& schedule);

  signals:
    // The engineer edited the schedule.
    void edited();
    // A row was opened in the window, or the window holds its base case again.
    void heldRowChanged();

  private:
    void openRow(int row);
    void showCase();

    QWidget* parent_;
    Window window_;
    std::unique_ptr<Schedule> schedule_;
    ScheduleWindow* scheduleWindow_ = nullptr;
    std::unique_ptr<CaseFields> heldBase_;
    int openRowLine_ = 0;    // the line of the row the window shows, while heldBase_ is held
    bool replacing_ = false; // a case's schedule is being taken: its edits count
};

} // namespace glassfin::form
