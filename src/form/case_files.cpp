#include "form/case_files.h"

#include "calc/input/messages.h"
#include "form/case_file_chooser.h"
#include "form/recent_cases.h"
#include "form/recovery_controller.h"
#include "form/word_processor.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QWidget>

namespace glassfin::form {
namespace {

constexpr const char* caseFolderKey = "caseFolder";

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString caseFolder() {
    QString folder = QSettings().value(caseFolderKey).toString();
    return folder.isEmpty() || !QDir(folder).exists() ? defaultDocumentFolder() : folder;
}

} // namespace

CaseFiles::CaseFiles(QWidget* window, Window hooks, RecoveryController& recovery)
    : QObject(window), parent_(window), window_(std::move(hooks)), recovery_(recovery),
      fileDialogs_(std::make_unique<FileDialogChooser>()), chooser_(fileDialogs_.get()) {}

CaseFiles::~CaseFiles() = default;

void CaseFiles::setChooser(CaseFileChooser* chooser) {
    chooser_ = chooser ? chooser : fileDialogs_.get();
}

void CaseFiles::setModified(bool modified) {
    modified_ = modified;
    emit changed();
}

void CaseFiles::showRecentIn(QMenu* menu) {
    recentMenu_ = menu;
    showRecentCases();
}

void CaseFiles::showRecentCases() {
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
                QMessageBox::warning(parent_, warningTitle,
                                     QString("找不到 %1,已从最近打开中移除。").arg(native(path)));
                forgetRecentCase(path);
                showRecentCases();
                return;
            }
            open(path);
        });
    }
}

bool CaseFiles::changesMayGo() {
    if (!modified_) {
        return true;
    }
    QString text = path_.isEmpty()
                       ? QString("当前案例已修改,是否保存?")
                       : QString("案例 %1 已修改,是否保存?").arg(QFileInfo(path_).fileName());
    QMessageBox box(QMessageBox::Question, "系统提示", text, QMessageBox::NoButton, parent_);
    QPushButton* saveButton = box.addButton("保存", QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton("不保存", QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton("取消", QMessageBox::RejectRole);
    box.setDefaultButton(saveButton);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == saveButton) {
        return save();
    }
    return box.clickedButton() == discard;
}

bool CaseFiles::newCase() {
    if (!changesMayGo()) {
        return false;
    }
    window_.begin();
    path_.clear();
    suggestedName_.clear();
    setModified(false);
    recovery_.remove();
    return true;
}

bool CaseFiles::open(const QString& path) {
    return changesMayGo() && load(path);
}

bool CaseFiles::load(const QString& path) {
    auto read = readCaseFile(path);
    std::optional<QString> problem;
    if (auto* reason = std::get_if<QString>(&read)) {
        problem = *reason;
    } else {
        problem = window_.take(std::get<CaseRead>(read));
    }
    if (problem) {
        QMessageBox::warning(parent_, warningTitle,
                             QString("无法打开 %1:\n%2").arg(native(path), *problem));
        return false;
    }
    const CaseRead& opened = std::get<CaseRead>(read);
    QString absolute = QFileInfo(path).absoluteFilePath();
    // A case restored from a report is saved as a case file of its own, never over the report.
    path_ = opened.fromReport ? QString() : absolute;
    suggestedName_ = opened.fromReport ? caseFileName(window_.projectName()) : QString();
    settled(absolute);
    return true;
}

void CaseFiles::recovered(const QString& origin) {
    path_ = origin;
    suggestedName_ = path_.isEmpty() ? caseFileName(window_.projectName()) : QString();
    setModified(true);
}

bool CaseFiles::save() {
    return path_.isEmpty() ? saveAs() : write(path_);
}

QString CaseFiles::chooserFolder() const {
    return path_.isEmpty() ? caseFolder() : QFileInfo(path_).path();
}

bool CaseFiles::saveAs() {
    QString name = !path_.isEmpty()            ? QFileInfo(path_).fileName()
                   : !suggestedName_.isEmpty() ? suggestedName_
                                               : caseFileName(window_.projectName());
    QString path = chooser_->savePath(parent_, QDir(chooserFolder()).filePath(name));
    if (path.isEmpty()) {
        return false;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QString(".") + caseSuffix;
    }
    return write(path);
}

bool CaseFiles::write(const QString& path) {
    if (auto problem = saveCaseFile(path, window_.json())) {
        QMessageBox::warning(
            parent_, warningTitle,
            QString("案例无法保存到 %1:%2\n窗口中的案例保持不变。").arg(native(path), *problem));
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    suggestedName_.clear();
    settled(path_);
    return true;
}

void CaseFiles::settled(const QString& absolutePath) {
    setModified(false);
    recovery_.remove();
    rememberRecentCase(absolutePath);
    showRecentCases();
    QSettings().setValue(caseFolderKey, QFileInfo(absolutePath).path());
}

} // namespace glassfin::form
