// The window's 文件 menu and its case: wired to the case files and the recovery copies.

#include "calc/input/messages.h"
#include "calc/text/numbers.h"
#include "form/case_file_chooser.h"
#include "form/case_files.h"
#include "form/case_io.h"
#include "form/form1.h"
#include "form/recovery_controller.h"
#include "form/report_folder.h"
#include "form/result_tips.h"
#include "form/schedule_controller.h"
#include "form/utf8_text.h"
#include "form/word_processor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace glassfin::form {
namespace {

// A case file or a report, by its name: what 打开… takes from a drop.
bool isCaseOrReport(const QString& path) {
    // The text after the last dot decides, in either case: "A.DOCX" is taken, "a.docx.bak" is not.
    // The file's content is not looked at here.
    QString suffix = QFileInfo(path).suffix();
    return suffix.compare(caseSuffix, Qt::CaseInsensitive) == 0 ||
           suffix.compare("docx", Qt::CaseInsensitive) == 0;
}

// The first fitting local file wins and the rest of a multiple drop is passed over. An empty
// string means nothing to open, which both drag handlers test for.
QString droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && isCaseOrReport(url.toLocalFile())) {
            return url.toLocalFile();
        }
    }
    return {};
}

} // namespace

void Form1::setCaseFileChooser(CaseFileChooser* chooser) {
    caseFiles_->setChooser(chooser);
}

// caseFiles_ must exist before this runs, since the recent-files menu is handed to it here. The
// button behind 导出PDF… is first read when the menu opens.
void Form1::buildFileMenu() {
    QMenu* menu = menuBar()->addMenu("文件(&F)");
    menu->setObjectName("FileMenu");
    auto add = [&](const char* text, const char* name, const QKeySequence& keys, auto run) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    add("新建", "NewCase", QKeySequence::New, [this] { newCase(); });
    add("打开…", "OpenCase", QKeySequence::Open, [this] {
        // The file is asked for first; an empty path is a cancelled choice and leaves the case
        // alone.
        if (QString path = caseFiles_->chooser().openPath(this, caseFiles_->chooserFolder());
            !path.isEmpty()) {
            openCase(path);
        }
    });
    add("保存", "SaveCase", QKeySequence::Save, [this] { saveCase(); });
    // Not every desktop binds these two: the keys engineers know from Windows.
    add("另存为…", "SaveCaseAs", QKeySequence("Ctrl+Shift+S"), [this] { saveCaseAs(); });
    menu->addSeparator();
    // As 输 出, only once 计 算 has given the case its results.
    QAction* exportPdfAction =
        add("导出PDF…", "ExportPdf", QKeySequence(), [this] { exportPdf(); });
    // The state is copied from the 输 出 button as the menu opens, so code that changes the button
    // need not know of this action.
    connect(menu, &QMenu::aboutToShow, exportPdfAction,
            [this, exportPdfAction] { exportPdfAction->setEnabled(outputButton_->isEnabled()); });
    add("立面计算表…", "ScheduleWindowAction", QKeySequence(), [this] { showScheduleWindow(); });
    menu->addSeparator();
    QMenu* recent = menu->addMenu("最近打开");
    recent->setObjectName("RecentMenu");
    caseFiles_->showRecentIn(recent);
    menu->addSeparator();
    // Quitting goes through close(), so closeEvent still asks about unsaved changes.
    add("退出", "Quit", QKeySequence("Ctrl+Q"), [this] { close(); });
}

// This and the next methods hand over to caseFiles_, which works back on the window through the
// functions given to it in makeCaseFiles.
bool Form1::newCase() {
    return caseFiles_->newCase();
}

bool Form1::openCase(const QString& path) {
    return caseFiles_->open(path);
}

bool Form1::saveCase() {
    return caseFiles_->save();
}

bool Form1::saveCaseAs() {
    return caseFiles_->saveAs();
}

QString Form1::casePath() const {
    return caseFiles_->path();
}

bool Form1::isModified() const {
    return caseFiles_->isModified();
}

// recovery_ is dereferenced here, so it must be made first. The four functions give the case as
// text, empty the window, load a case that was read, and give the project name.
std::unique_ptr<CaseFiles> Form1::makeCaseFiles() {
    auto files = std::make_unique<CaseFiles>(
        this,
        CaseFiles::Window{[this] { return caseJson(); },
                          [this] {
                              // While this is set, caseEdited neither marks the case modified nor
                              // keeps a recovery copy, so filling the fields from code is not
                              // taken for the engineer's edit.
                              loadingCase_ = true;
                              resetCase();
                              setBasis(rememberedBasis());
                              schedules_->take(Schedule{});
                              loadingCase_ = false;
                          },
                          [this](const CaseRead& read) -> std::optional<QString> {
                              // The fields go first because they can be refused; the schedule then
                              // stays that of the case still in the window.
                              if (auto problem = applyCase(read.fields)) {
                                  return problem;
                              }
                              schedules_->take(read.schedule);
                              return std::nullopt;
                          },
                          [this] { return projectNameEdit_->text(); }},
        *recovery_);
    connect(files.get(), &CaseFiles::changed, this, [this] { setWindowTitle(caption()); });
    return files;
}

// Works in two halves: every check that can refuse the case comes before loadingCase_ is set, and
// nothing after it returns a problem. A new check belongs in the first half, or a refused case
// would leave the window half filled.
std::optional<QString> Form1::applyCase(const CaseFields& fields) {
    auto given = [&fields](Field field) -> const std::optional<std::string>& {
        return fields.text(field);
    };
    // Absent fields take what glassfin-cli takes for them: the same case, the same result.
    std::string basisText = given(Field::basis).value_or(std::string(startValue(Field::basis)));
    auto basis = basisFromText(basisText);
    if (!basis) {
        return QString("计算依据“%1”不是 2003 或 2021。").arg(fromUtf8(basisText));
    }
    // A list the engineer can't type into holds only its entries.
    for (Field field : {Field::windZone, Field::support}) {
        auto* list = qobject_cast<QComboBox*>(fieldWidget(field));
        // A list without typing ignores setCurrentText for an entry it lacks, so an unknown text
        // would quietly leave the start value standing in the case.
        if (given(field) && !list->isEditable() && list->findText(fromUtf8(*given(field))) < 0) {
            return QString("%1“%2”不是列表中的一项。")
                .arg(fromUtf8(fieldCaption(field)), fromUtf8(*given(field)));
        }
    }
    std::string city =
        given(Field::city)
            .value_or(table_.records.empty() ? std::string() : table_.records.front().city);
    auto record = findCity(table_.records, city);
    // Without a table line the case must bring both W0 and the intensity; one of them is not
    // enough. A missing acceleration does not refuse it.
    if (!record && (!given(Field::W0) || !given(Field::intensity))) {
        return QString("城市气候表中没有“%1”，案例中也没有保存它的基本风压和抗震烈度。")
            .arg(fromUtf8(city));
    }

    loadingCase_ = true;
    // Start values first, so a field absent from this case does not keep the previous case's text.
    resetCase();
    std::string point = decimalPoint();
    for (int i = 0; i < fieldCount; ++i) {
        auto field = static_cast<Field>(i);
        const auto& saved = given(field);
        // The city and its site values follow, once the fields are in.
        if (!saved || field == Field::city || field == Field::acceleration) {
            continue;
        }
        // A case file's numbers have ".": shown, and read, with the desktop's decimal mark.
        // An older case saved with a comma holds no number with "." and opens as it was.
        QString text =
            fromUtf8(isTypedNumber(field) ? withDecimalPoint(*saved, ".", point) : *saved);
        // Design conditions have no widget and site values may sit in labels: both casts then give
        // null and the field is passed over, to be filled further down.
        QWidget* widget = fieldWidget(field);
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            box->setText(text);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            list->setCurrentText(text);
        }
    }
    for (int i = 0; i < fieldCount; ++i) {
        if (isDesignCondition(static_cast<Field>(i)) && given(static_cast<Field>(i))) {
            conditionTexts_[static_cast<std::size_t>(i)] = *given(static_cast<Field>(i));
        }
    }
    cityList_->setCurrentText(fromUtf8(city));
    // The table's own name for the city, or empty when no line was found, so the values shown are
    // not credited to a table city.
    lookedUpCity_ = record ? record->city : std::string();
    // The city's values complete the case as glassfin-cli completes it.
    CaseFields completed = fields;
    if (record) {
        takeCityValues(completed, *record);
    }
    w0Value_->setText(fromUtf8(completed.text(Field::W0).value_or("")));
    intensityValue_->setText(fromUtf8(completed.text(Field::intensity).value_or("")));
    acceleration_ = completed.text(Field::acceleration).value_or("");
    // The case's own values are the engineer's where the table gives others.
    const CityClimateRecord* line = record ? &*record : nullptr;
    // In the order W0, intensity, acceleration. The acceleration is judged by what the case itself
    // gave, not by the completed copy: one that is absent or empty counts as not typed.
    siteTyped_ = {
        !tableCityOf(line, Field::W0, completed.text(Field::W0).value_or("")),
        !tableCityOf(line, Field::intensity, completed.text(Field::intensity).value_or("")),
        given(Field::acceleration) && !given(Field::acceleration)->empty() &&
            !tableCityOf(line, Field::acceleration, *given(Field::acceleration))};
    // Called outright, because a list set to the entry it already shows reports no change.
    panelKindChosen();
    finKindChosen();
    setBasis(*basis);
    // A case without a width keeps the one resetCase left.
    if (auto width = givenWidth(fields)) {
        state_.hr = *width;
    }
    // Cleared when the case names no folder, so its books do not land in the previous case's.
    reportFolder_ = fields.reportFolder ? fromUtf8(*fields.reportFolder) : QString();
    reportFolderChosen_ = false; // the case's word, until the engineer's
    loadingCase_ = false;
    if (!record) {
        // Comes last, when the labels it quotes are final. It informs and does not refuse: the
        // case is loaded by now.
        dialogs_->showMessage(caseCityNotInTableMessage(city, w0Value_->text().toStdString(),
                                                        intensityValue_->text().toStdString()));
    }
    return std::nullopt;
}

QString Form1::chooseReportFolder() {
    // A remembered folder must still exist, even one chosen in this window; if it was deleted, the
    // engineer is asked again.
    if (!reportFolder_.isEmpty() && QDir(reportFolder_).exists() &&
        (reportFolderChosen_ || takenUnasked(reportFolder_, caseFiles_->path()))) {
        return reportFolder_;
    }
    QString casePath = caseFiles_->path();
    QString suggested = casePath.isEmpty() ? defaultDocumentFolder() : QFileInfo(casePath).path();
    QString chosen = caseFiles_->chooser().reportFolder(this, suggested);
    // Cancelling leaves the remembered folder and the modified mark as they were.
    if (chosen.isEmpty()) {
        return {};
    }
    // Made absolute, so the saved folder does not depend on the directory the program runs in.
    reportFolder_ = QDir(chosen).absolutePath();
    reportFolderChosen_ = true;
    // Not caseEdited: the folder changes no result, so the results must stay current for the
    // report being written.
    setModified(true); // the case now says where its books go
    return reportFolder_;
}

// The results go grey and the schedules are told even during a load, since the fields no longer
// match the last run; the modified mark and the recovery copy are for real edits.
void Form1::caseEdited() {
    markResultsStale(staleResultsTip);
    schedules_->caseChanged();
    if (loadingCase_) {
        return;
    }
    setModified(true);
    recovery_->keep();
}

void Form1::setModified(bool modified) {
    caseFiles_->setModified(modified);
}

// The copy is reported restored as the last step, once fields, schedule and origin are in place.
// If applyCase refuses, the reason goes to notRestored and the window keeps its case.
void Form1::offerRecovery() {
    auto found = recovery_->offer();
    if (!found) {
        return;
    }
    if (auto problem = applyCase(found->fields)) {
        recovery_->notRestored(*found, *problem);
        return;
    }
    schedules_->take(found->schedule);
    caseFiles_->recovered(found->copy.origin);
    recovery_->restored(*found);
}

void Form1::closeEvent(QCloseEvent* event) {
    if (!caseFiles_->changesMayGo()) {
        event->ignore();
        return;
    }
    // Stopped once closing is certain: after a refused close the window lives on and its edits
    // still need recovery copies.
    recovery_->stop();
    event->accept();
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    // The same test as in dropEvent, so a drag that would open nothing is not accepted.
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void Form1::dropEvent(QDropEvent* event) {
    // Read now and captured by value, as the drag's data may be gone when the timer runs.
    QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // The drag ends before any question is asked: the source is not kept waiting.
    QTimer::singleShot(0, this, [this, path] { openCase(path); });
}

} // namespace glassfin::form
