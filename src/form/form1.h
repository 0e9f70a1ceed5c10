#pragma once
// The program's one window: the case's inputs, the result panel and four buttons.

#include "calc/calculate_command.h"
#include "calc/checks/check_record.h"
#include "calc/city_table/city_table.h"
#include "calc/interfaces/command_interfaces.h"
#include "form/city_table_file.h"
#include "report/document_report_writer.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QTextBrowser;
class QTableWidget;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QMenu;
class QToolBar;

namespace glassfin {
struct CaseFields;
struct Schedule;
} // namespace glassfin

namespace glassfin::form {

class BasisMode;
class CaseFileChooser;
class CaseFiles;
class RecoveryController;
class ScheduleController;
class ScheduleWindow;

// The case's verdict line of a 计 算 stopped by `reason` (a message's text).
QString stoppedVerdict(const std::string& reason);

class Form1 : public QMainWindow {
    Q_OBJECT

  public:
    // `table` is fy.txt as read from `tablePath` at start-up; the window keeps it, and reads
    // the file no more.
    Form1(QString tablePath, CityTableRead table, QWidget* parent = nullptr);
    // Reads the table at `tablePath` itself (none when it can't be read).
    explicit Form1(QString tablePath, QWidget* parent = nullptr);
    ~Form1() override;

    // The fin width chosen at the last prompt, mm.
    double hr() const { return state_.hr; }

    // Where 输 出 hands the report (a recorder in tests); no value: the word processor.
    void setDocumentHandOver(DocumentHandOver* handOver) {
        handOver_ = handOver ? handOver : wordProcessor_.get();
    }

    // Where 文件 → 导出PDF… writes the book (a recorder in tests); no value: a new PDF in the
    // engineer's documents folder.
    void setPdfHandOver(DocumentHandOver* handOver) {
        pdfHandOver_ = handOver ? handOver : pdfFile_.get();
    }
    // 文件 → 导出PDF…: the book of the case as 输 出 makes it, as a PDF; only after 计 算.
    void exportPdf();

    // Places the window in the middle of the screen it opens on.
    void centreOnScreen();

    // The window's own area below its menu bar: the fields, the results and the buttons.
    QWidget* client() const { return client_; }

    // The basis the case is checked to, as chosen under 计算依据 (remembered between runs).
    Basis basis() const;
    void setBasis(Basis basis);

    // The case file open in the window; empty for a new case or one restored from a report.
    QString casePath() const;
    // The fields or the basis were edited since the case was begun, opened or saved.
    bool isModified() const;
    // The case as the window holds it, as a case file holds it.
    std::string caseJson() const;

    // 新建, 打开…, 保存 and 另存为…: each asks first what becomes of unsaved changes where
    // they would be lost; false when nothing was done (cancelled, or it failed and said why).
    bool newCase();
    bool openCase(const QString& path);
    bool saveCase();
    bool saveCaseAs();
    // At start-up: offers the case a window left when it ended without closing, and says
    // which copies left behind can't be restored (they are kept).
    void offerRecovery();
    // Where 打开… and 另存为… ask for a file (answers in tests); no value: file dialogs.
    void setCaseFileChooser(CaseFileChooser* chooser);

    // 文件 → 立面计算表…: the schedule saved with the case, in a window of its own.
    ScheduleWindow* showScheduleWindow();
    const Schedule& schedule() const;
    // The case in the window, as a schedule's rows take it: every field and the width.
    CaseFields currentCase() const;

    // The one table of the form's fields: the widget each is shown in (the site values: the
    // labels holding what the case uses). None for the basis and the design conditions, which
    // the menu and the 设计条件 dialog hold.
    QWidget* fieldWidget(Field field) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private slots:
    void cityChosen();
    void panelKindChosen();
    void finKindChosen();
    void calculateClicked();
    void outputClicked();
    void closeClicked();
    void aboutClicked();

  private:
    QString caption() const;
    // The desktop's decimal mark, which the numbers the engineer types are read with.
    static std::string decimalPoint();
    void buildControls();
    void watchEdits();
    void buildMenus();
    void buildFileMenu();
    // 自动选型…: the dialog of build-ups for the case; the one adopted goes into the fields.
    void openDesignDialog(const FieldSource& fields);
    // The case's fields, looked-up values, basis and width in the window; the reason when
    // the case can't be held (and nothing was changed).
    std::optional<QString> applyCase(const CaseFields& fields);
    // The start values and no results, as the window opens.
    void resetCase();
    // An edit of a field or of the basis.
    void caseEdited();
    void setModified(bool modified);
    // The basis last chosen from the menu, for a new window and a new case.
    static Basis rememberedBasis();
    static void rememberBasis(Basis basis);
    void build2021Controls();
    void setFocusOrder();
    // 2021: W0, the intensity and the acceleration as fields of their own, where 2003 shows
    // the table's values.
    void buildSiteEditors();
    // The site values in their 2021 fields, and the acceleration in use.
    void showSiteValues();
    // 2021: the site values a city the table does not hold still needs from the engineer.
    std::vector<Field> missingSiteValues() const;
    // 计算 → 设计条件…: the 2021 design conditions in their dialog, opened at `startAt` when
    // given; a change is an edit.
    void editDesignConditions(std::optional<Field> startAt = std::nullopt);
    void showResultLines();
    // 2021: below the form, the case's verdict in one line and a row per check.
    void buildResultsTable(QWidget* parent);
    void showResultsTable();
    void placeButtons();
    void fitToClient();
    // The results shown are not those of a completed run of the fields and basis as they are
    // (an edit, a basis switch, a stop, a cancelled prompt, a run under way): every line grey,
    // its tooltip saying `reason`, and 输 出 follows.
    void markResultsStale(const QString& reason);
    // After 计 算: what it reached, as its end allows.
    void showResults(const CalculateOutcome& outcome, bool panelWritten, bool finWritten);
    // 2021: only the results of the last completed run of the case as it is are handed on.
    // 2003: from the first completed run on, as the program always had it.
    void showOutputState();
    QString checksToolTip() const;
    // Asks about each value no glass wall has, the field selected; false at the first 否,
    // which leaves that field selected. A 是 to swapped edges swaps them.
    bool settleDoubts();
    // Takes the engineer to the field a message was about, its text selected.
    void focusField(Field field);
    // After a stop's message: to the field it named, on the form or, for a 2021 design
    // condition, in the 设计条件 dialog opened at it.
    void goToStoppedField(Field field);
    // Where the engineer changes a field: a site value's editor, or the city it comes with.
    QWidget* inputOf(Field field) const;
    // A typed city that is not in the table: say whose values are used.
    void tellWhenCityIsNotInTable();
    void lookUpTypedCity();
    void showCity(const CityClimateRecord& record);
    void loadStartValues();
    // The folder this case's books go to: asked the first time, starting in the case file's
    // folder; empty when the engineer cancels.
    QString chooseReportFolder();
    QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                     int width = 0, int height = 0);
    // A list to choose from, without typing.
    QComboBox* addList(QWidget* parent, const char* name, int left, int top, int width, int height);
    // A list whose text can also be typed.
    QComboBox* addCombo(QWidget* parent, const char* name, int left, int top, int width,
                        int height);
    QLineEdit* addTextBox(QWidget* parent, const char* name, int left, int top, int width,
                          int height);

    QString tablePath_;
    CityTableRead table_;
    // What the window shows and does for the basis chosen.
    std::unique_ptr<BasisMode> mode_;
    bool tableWarned_ = false; // the table's bad lines are reported once
    // Where 输 出 saves this case's books, once the engineer chose it; kept in the case.
    QString reportFolder_;
    // Chosen by the engineer in this window, not only carried by the case: taken unasked.
    bool reportFolderChosen_ = false;
    bool loadingCase_ = false;
    std::unique_ptr<RecoveryController> recovery_;
    std::unique_ptr<ScheduleController> schedules_;
    std::unique_ptr<ScheduleController> makeSchedules();
    std::unique_ptr<CaseFiles> caseFiles_;
    std::unique_ptr<CaseFiles> makeCaseFiles();
    // 在主窗口中打开: a row's case in the fields, the case saved still its base.
    std::optional<QString> showScheduleRow(const CaseFields& fields);
    // The bar over the form while it holds a schedule's row, and the title saying so.
    void buildHeldRowBar();
    void showHeldRow();
    QToolBar* heldRowBar_ = nullptr;
    QLabel* heldRowLabel_ = nullptr;
    WindowState state_;
    QWidget* client_ = nullptr;
    std::string acceleration_; // of the city last looked up, as the table gives it
    // W0, the intensity and the acceleration: typed by the engineer since the last lookup.
    std::array<bool, 3> siteTyped_{};
    // The texts of the 设计条件 dialog, by field; the other fields' places stay empty.
    std::array<std::string, fieldCount> conditionTexts_;
    ResultLines panelLines_; // shown
    ResultLines finLines_;
    // Of the run under way: shown once it has run to its end.
    ResultLines pendingPanelLines_;
    ResultLines pendingFinLines_;
    // Why the results shown are not current; empty while they are.
    QString staleReason_;
    // The verdict line while the last 计 算 did not reach its end; empty once one did.
    QString unfinishedVerdict_;
    // The results shown are of a completed run of the fields and basis as they are.
    bool resultsCurrent_ = false;
    // Of the last calculation that reached any (2003), of the last completed one (2021).
    std::vector<CheckRecord> checks_;
    std::string lookedUpCity_; // whose W0 and intensity w0Value_ and intensityValue_ show
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<DocumentHandOver> wordProcessor_;
    DocumentHandOver* handOver_ = nullptr;
    std::unique_ptr<DocumentHandOver> pdfFile_;
    DocumentHandOver* pdfHandOver_ = nullptr;
    // 输 出 to `handOver`.
    void writeOutput(DocumentHandOver& handOver);

    QLineEdit* projectNameEdit_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
    QLineEdit* longEdgeEdit_ = nullptr;
    QLineEdit* shortEdgeEdit_ = nullptr;
    QComboBox* cityList_ = nullptr;
    QComboBox* terrainList_ = nullptr;
    QComboBox* panelKindList_ = nullptr;
    QComboBox* panelPlyKindList_ = nullptr;
    QComboBox* panelOuterPlyList_ = nullptr;
    QComboBox* panelInnerPlyList_ = nullptr;
    QComboBox* finPlyKindList_ = nullptr;
    QComboBox* finOuterPlyList_ = nullptr;
    QComboBox* finInnerPlyList_ = nullptr;
    QComboBox* finTypeList_ = nullptr;
    QComboBox* finStyleList_ = nullptr;
    QComboBox* finKindList_ = nullptr;
    QLabel* w0Value_ = nullptr;
    QLabel* intensityValue_ = nullptr;
    QLabel* panelResults_ = nullptr;
    QLabel* finResults_ = nullptr;
    // The 2021 basis: its inputs, the city's acceleration and the verdicts line by line.
    QLabel* windZoneLabel_ = nullptr;
    QComboBox* windZoneList_ = nullptr;
    QLabel* supportLabel_ = nullptr;
    QComboBox* supportList_ = nullptr;
    QLineEdit* w0Edit_ = nullptr;
    QLineEdit* intensityEdit_ = nullptr;
    QComboBox* accelerationList_ = nullptr;
    QTextBrowser* verdictLines_ = nullptr;
    QWidget* resultsPanel_ = nullptr;
    QLabel* caseVerdict_ = nullptr;
    QTableWidget* resultsTable_ = nullptr;
    std::vector<std::pair<Basis, QAction*>> basisActions_; // 计算依据's entries
    QAction* conditionsAction_ = nullptr;                  // the 2021 basis only
    QPushButton* conditionsButton_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* outputButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;

    friend class FormFields;
    friend class FormResultPanel;
};

} // namespace glassfin::form
