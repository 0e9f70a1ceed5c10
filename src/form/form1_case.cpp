// The window's 文件 menu: a case begun, opened, saved and kept safe from a crash.

#include "calc/input/messages.h"
#include "calc/text/numbers.h"
#include "form/case_file_chooser.h"
#include "form/case_io.h"
#include "form/form1.h"
#include "form/recent_cases.h"
#include "form/recovery_controller.h"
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

constexpr const char* caseFolderKey = "caseFolder";

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A case file or a report, by its name: what 打开… takes from a drop.
bool isCaseOrReport(const QString& path) {
    QString suffix = QFileInfo(path).suffix();
    return suffix.compare(caseSuffix, Qt::CaseInsensitive) == 0 ||
           suffix.compare("docx", Qt::CaseInsensitive) == 0;
}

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

QString caseFolder() {
    QString folder = QSettings().value(caseFolderKey).toString();
    return folder.isEmpty() || !QDir(folder).exists() ? defaultDocumentFolder() : folder;
}

} // namespace

void Form1::setCaseFileChooser(CaseFileChooser* chooser) {
    chooser_ = chooser ? chooser : fileDialogs_.get();
}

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
        if (QString path = chooser_->openPath(this, chooserFolder()); !path.isEmpty()) {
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
    connect(menu, &QMenu::aboutToShow, exportPdfAction,
            [this, exportPdfAction] { exportPdfAction->setEnabled(outputButton_->isEnabled()); });
    add("立面计算表…", "ScheduleWindowAction", QKeySequence(), [this] { showScheduleWindow(); });
    menu->addSeparator();
    recentMenu_ = menu->addMenu("最近打开");
    recentMenu_->setObjectName("RecentMenu");
    showRecentCases();
    menu->addSeparator();
    add("退出", "Quit", QKeySequence("Ctrl+Q"), [this] { close(); });
}

void Form1::showRecentCases() {
    recentMenu_->clear();
    const QStringList cases = recentCases();
    if (cases.isEmpty()) {
        recentMenu_->addAction("(无)")->setEnabled(false);
        return;
    }
    for (int i = 0; i < cases.size(); ++i) {
        const QString path = cases[i];
        QAction* action = recentMenu_->addAction(QString("&%1 %2").arg(i + 1).arg(native(path)));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] {
            if (!QFileInfo::exists(path)) {
                QMessageBox::warning(this, warningTitle,
                                     QString("找不到 %1,已从最近打开中移除。").arg(native(path)));
                forgetRecentCase(path);
                showRecentCases();
                return;
            }
            openCase(path);
        });
    }
}

bool Form1::changesMayGo() {
    if (!modified_) {
        return true;
    }
    QString text = casePath_.isEmpty()
                       ? QString("当前案例已修改,是否保存?")
                       : QString("案例 %1 已修改,是否保存?").arg(QFileInfo(casePath_).fileName());
    QMessageBox box(QMessageBox::Question, "系统提示", text, QMessageBox::NoButton, this);
    QPushButton* save = box.addButton("保存", QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton("不保存", QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton("取消", QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) {
        return saveCase();
    }
    return box.clickedButton() == discard;
}

bool Form1::newCase() {
    if (!changesMayGo()) {
        return false;
    }
    loadingCase_ = true;
    resetCase();
    setBasis(rememberedBasis());
    schedules_->take(Schedule{});
    loadingCase_ = false;
    casePath_.clear();
    suggestedName_.clear();
    setModified(false);
    recovery_->remove();
    return true;
}

bool Form1::openCase(const QString& path) {
    return changesMayGo() && loadCase(path);
}

bool Form1::loadCase(const QString& path) {
    auto read = readCaseFile(path);
    std::optional<QString> problem;
    if (auto* reason = std::get_if<QString>(&read)) {
        problem = *reason;
    } else {
        problem = applyCase(std::get<CaseRead>(read).fields);
    }
    if (problem) {
        QMessageBox::warning(this, warningTitle,
                             QString("无法打开 %1:\n%2").arg(native(path), *problem));
        return false;
    }
    const CaseRead& opened = std::get<CaseRead>(read);
    schedules_->take(opened.schedule);
    QString absolute = QFileInfo(path).absoluteFilePath();
    // A case restored from a report is saved as a case file of its own, never over the report.
    casePath_ = opened.fromReport ? QString() : absolute;
    suggestedName_ = opened.fromReport ? caseFileName(projectNameEdit_->text()) : QString();
    caseFileSettled(absolute);
    return true;
}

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
        if (given(field) && !list->isEditable() && list->findText(fromUtf8(*given(field))) < 0) {
            return QString("%1“%2”不是列表中的一项。")
                .arg(fromUtf8(fieldCaption(field)), fromUtf8(*given(field)));
        }
    }
    std::string city =
        given(Field::city)
            .value_or(table_.records.empty() ? std::string() : table_.records.front().city);
    auto record = findCity(table_.records, city);
    if (!record && (!given(Field::W0) || !given(Field::intensity))) {
        return QString("城市气候表中没有“%1”,案例中也没有保存它的基本风压和抗震烈度。")
            .arg(fromUtf8(city));
    }

    loadingCase_ = true;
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
    siteTyped_ = {
        !tableCityOf(line, Field::W0, completed.text(Field::W0).value_or("")),
        !tableCityOf(line, Field::intensity, completed.text(Field::intensity).value_or("")),
        given(Field::acceleration) && !given(Field::acceleration)->empty() &&
            !tableCityOf(line, Field::acceleration, *given(Field::acceleration))};
    panelKindChosen();
    finKindChosen();
    setBasis(*basis);
    if (auto width = givenWidth(fields)) {
        state_.Lbxz = *width;
    }
    reportFolder_ = fields.reportFolder ? fromUtf8(*fields.reportFolder) : QString();
    loadingCase_ = false;
    if (!record) {
        dialogs_->showMessage(caseCityNotInTableMessage(city, w0Value_->text().toStdString(),
                                                        intensityValue_->text().toStdString()));
    }
    return std::nullopt;
}

bool Form1::saveCase() {
    return casePath_.isEmpty() ? saveCaseAs() : writeCase(casePath_);
}

QString Form1::chooserFolder() const {
    return casePath_.isEmpty() ? caseFolder() : QFileInfo(casePath_).path();
}

bool Form1::saveCaseAs() {
    QString name = !casePath_.isEmpty()        ? QFileInfo(casePath_).fileName()
                   : !suggestedName_.isEmpty() ? suggestedName_
                                               : caseFileName(projectNameEdit_->text());
    QString path = chooser_->savePath(this, QDir(chooserFolder()).filePath(name));
    if (path.isEmpty()) {
        return false;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QString(".") + caseSuffix;
    }
    return writeCase(path);
}

bool Form1::writeCase(const QString& path) {
    if (auto problem = saveCaseFile(path, caseJson())) {
        QMessageBox::warning(
            this, warningTitle,
            QString("案例无法保存到 %1:%2\n窗口中的案例保持不变。").arg(native(path), *problem));
        return false;
    }
    casePath_ = QFileInfo(path).absoluteFilePath();
    suggestedName_.clear();
    caseFileSettled(casePath_);
    return true;
}

void Form1::caseFileSettled(const QString& absolutePath) {
    setModified(false);
    recovery_->remove();
    rememberRecentCase(absolutePath);
    showRecentCases();
    QSettings().setValue(caseFolderKey, QFileInfo(absolutePath).path());
}

QString Form1::chooseReportFolder() {
    if (!reportFolder_.isEmpty() && QDir(reportFolder_).exists()) {
        return reportFolder_;
    }
    QString suggested = casePath_.isEmpty() ? defaultDocumentFolder() : QFileInfo(casePath_).path();
    QString chosen = chooser_->reportFolder(this, suggested);
    if (chosen.isEmpty()) {
        return {};
    }
    reportFolder_ = QDir(chosen).absolutePath();
    setModified(true); // the case now says where its books go
    return reportFolder_;
}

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
    modified_ = modified;
    setWindowTitle(caption());
}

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
    casePath_ = found->copy.origin;
    suggestedName_ = casePath_.isEmpty() ? caseFileName(projectNameEdit_->text()) : QString();
    setModified(true);
    recovery_->restored(*found);
}

void Form1::closeEvent(QCloseEvent* event) {
    if (!changesMayGo()) {
        event->ignore();
        return;
    }
    recovery_->stop();
    event->accept();
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void Form1::dropEvent(QDropEvent* event) {
    QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // The drag ends before any question is asked: the source is not kept waiting.
    QTimer::singleShot(0, this, [this, path] { openCase(path); });
}

} // namespace glassfin::form
