#pragma once
// 立面计算表: the façade's schedule in a window of its own, one row per panel type, its
// inputs editable in place and its results beside them, recomputed as soon as a cell
// changes. The base case is the main window's; a cell that repeats it shows it in grey.

#include "calc/city_table/city_table.h"
#include "case/schedule.h"
#include "case/schedule_run.h"
#include "report/command/schedule_book.h"
#include "report/document_report_writer.h"

#include <QMainWindow>
#include <functional>
#include <optional>
#include <vector>

class QTableView;
class QLabel;

namespace glassfin::form {

class ScheduleModel;

class ScheduleWindow : public QMainWindow {
    Q_OBJECT

  public:
    // The window edits `schedule`, which its owner keeps (and saves with the case).
    explicit ScheduleWindow(Schedule& schedule, QWidget* parent = nullptr);
    ~ScheduleWindow() override;

    // The case every row is laid over, completed with its city's values; the city table's
    // records, for a row that names another city.
    void setBaseCase(CaseFields base);
    void setCityRecords(std::vector<CityClimateRecord> records) { records_ = std::move(records); }
    // The schedule was replaced as a whole (a case opened, a new case): shown afresh.
    void scheduleReplaced();
    void setDocumentHandOver(DocumentHandOver* handOver) { handOver_ = handOver; }

    // 导入, 导出 and 计算书 without their file dialogs; the reason when it failed, and
    // nothing changed then. An import replaces the rows, or is added after them.
    enum class Import { replace, append };
    std::optional<QString> importFile(const QString& path, Import how = Import::replace);
    // 导入 of a file chosen: when rows were edited, asks 替换 / 追加 / 取消 first.
    std::optional<QString> importChosen(const QString& path);
    // Whether rows were edited since the schedule was opened or imported.
    bool rowsEdited() const { return rowsEdited_; }
    // Where 导出 and 计算书 offer to save: the case's folder.
    void setCaseFolder(std::function<QString()> folder) { caseFolder_ = std::move(folder); }
    QString caseFolder() const { return caseFolder_ ? caseFolder_() : QString(); }
    std::optional<QString> exportFile(const QString& path) const;
    std::optional<QString> writeBook();
    // Above 200 rows, which book 计算书 writes: the summary or the full one, each with its
    // pages estimated; none when cancelled.
    std::optional<FacadeBook> chooseBook();
    void addRow();
    void removeRow(int row);
    void copyRow(int row);

    // The table: a view of the schedule's rows, read cell by cell as it shows them.
    QTableView* table() const { return table_; }
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int column);
    // Every row's run as the book and an export take it: the rows run again, since the
    // window keeps only what it shows of each.
    std::vector<RowRun> fullRuns() const;
    // The row's whole case, as 在主窗口中打开 hands it to the main window.
    CaseFields rowFields(int row) const;
    // The row of that number in the table, or -1.
    int rowOfLine(int line) const;
    // The row as the main window now holds it: what differs from the base case is the row's
    // own (the city's looked-up values excepted, which follow the city).
    void takeRowCase(int row, const CaseFields& whole);
    // 自动选型 on the row's case; the build-up adopted becomes the row's.
    void designRow(int row);

    // The table's columns: the row's name, its three results, then every input, the fin
    // depth last, followed by the depth's source (depthSourceColumn()).
    static constexpr int labelColumn = 0;
    static constexpr int governingColumn = 1;
    static constexpr int ratioColumn = 2;
    static constexpr int verdictColumn = 3;
    static constexpr int firstInputColumn = 4;
    int depthColumn() const { return firstInputColumn + static_cast<int>(columns_.size()) - 1; }
    int depthSourceColumn() const { return depthColumn() + 1; }
    // The table's column of an input, or -1.
    int columnOf(const ScheduleColumn& column) const;

  signals:
    void scheduleEdited();
    void openRowInForm(int row);

  private:
    void buildToolBar();
    // What the window keeps of a row's run: what its cells show, some 200 bytes, so that a
    // schedule of 100,000 rows is held in little memory.
    struct RowShown {
        int line = 0;
        RowEnd end = RowEnd::completed;
        bool passes = false;
        std::string governing; // the governing check's name
        std::optional<double> ratio;
        std::string verdict;
        std::optional<std::string> depth;
        DepthSource depthSource = DepthSource::rounded;
        std::string reason;
        std::optional<ScheduleColumn> column;
    };
    RowRun runRow(int row) const;
    void recompute(int row);
    void recomputeRows();
    void recomputeAll();
    QVariant cellData(int row, int column, int role) const;
    QVariant headingData(int column, int role) const;
    // An edit of a cell: the row recomputed and shown, and nothing else; false when it was
    // no edit (the text shown left as it was).
    bool editCell(int row, int column, const QString& text);
    // The schedule's columns: those any row gives, in the window's order.
    void settleColumns();
    // The same for one column, after an edit of it.
    void settleColumn(const ScheduleColumn& column);
    std::string baseText(const ScheduleColumn& column) const;
    // The depth a row without its own would be checked with.
    std::string unownedDepth(int row) const;
    void showStatus();
    // The first row that can't be run, its cell made current; its reason, or none.
    std::optional<QString> firstUnusableRow();

    Schedule& schedule_;
    CaseFields base_;
    BaseDepth baseDepth_;
    std::function<QString()> caseFolder_;
    bool rowsEdited_ = false;
    std::vector<CityClimateRecord> records_;
    std::vector<RowShown> shown_;
    std::vector<ScheduleColumn> columns_; // of the input columns, from firstInputColumn on
    QStringList headers_;
    ScheduleModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* status_ = nullptr;
    DocumentHandOver* handOver_ = nullptr;
};

} // namespace glassfin::form
