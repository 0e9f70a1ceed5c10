/*
 * Ties the case in the window to a file on disk: it begins, opens, saves and recovers cases, and
 * keeps the path, lock, disk stamp and modified flag in step. Opening runs through load() and
 * saving through write(); both replace that shared state only after the read or the save has
 * succeeded, and both end in settled(). showRecentIn() must be called before the first open or
 * save, since settled() refills that menu.
 */
#include "form/case_files.h"

#include "calc/input/messages.h"
#include "form/case_file_chooser.h"
#include "form/recent_cases.h"
#include "form/recovery_controller.h"
#include "form/word_processor.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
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

// The stored folder is checked at each call: one that has since been deleted gives way to the
// default document folder.
QString caseFolder() {
    QString folder = QSettings().value(caseFolderKey).toString();
    return folder.isEmpty() || !QDir(folder).exists() ? defaultDocumentFolder() : folder;
}

// A lock file is its holder's pid, program and host: anything longer is none of glassfin's.
constexpr qint64 lockFileLimit = 4096;

} // namespace

// The lock sits beside its case: /work/a.gfcase gives /work/.~a.gfcase.lock. hold() and keep()
// compare these paths as plain text, so their callers pass the absolute path.
QString CaseFiles::lockPathOf(const QString& path) {
    QFileInfo file(path);
    return file.dir().filePath(".~" + file.fileName() + ".lock");
}

// Held with `lock` left empty means one of two things: lock_ already covers the file, or the
// folder takes no lock file. keep() tells them apart by the name of lock_. A new lock lives in the
// caller's pointer until keep(), so a caller that gives up drops just that one.
CaseFiles::Hold CaseFiles::hold(const QString& absolute, std::unique_ptr<QLockFile>& lock,
                                bool asking) {
    QString lockPath = lockPathOf(absolute);
    if (lock_ && lock_->fileName() == lockPath) {
        return Hold::Held; // this window's own
    }
    QString holder;
    // exists() follows a link and is false when its target is gone, so isSymLink() is asked too: a
    // dangling link is then refused as no regular file.
    QFileInfo info(lockPath);
    // QLockFile reads what it finds there, and would wait on a FIFO or read a device on.
    if ((info.exists() || info.isSymLink()) && (!info.isFile() || info.size() > lockFileLimit)) {
        holder = QString("锁文件 %1 不是 glassfin 的锁文件").arg(native(lockPath));
    } else {
        auto candidate = std::make_unique<QLockFile>(lockPath);
        // 0 turns off QLockFile's age limit, past which even a running window's lock could be
        // taken over.
        candidate->setStaleLockTime(0); // held for as long as the window has the case
        // A lock left by a window that is no longer running is stale and taken over.
        if (candidate->tryLock(0)) {
            lock = std::move(candidate);
            return Hold::Held;
        }
        if (candidate->error() != QLockFile::LockFailedError) {
            return Hold::Held; // a folder that takes no lock file: nobody else can hold one
        }
        qint64 pid = 0;
        QString host;
        QString program;
        holder =
            candidate->getLockInfo(&pid, &host, &program)
                ? QString("它已在 %1 上的另一个 glassfin 窗口中打开（进程 %2）").arg(host).arg(pid)
                : QString("它的锁文件 %1 无法识别，也许另一个窗口正在写入它").arg(native(lockPath));
    }
    QString name = native(absolute);
    // Only opening has a read-only way out; a save that meets another window's lock ends here,
    // before anything is written.
    if (!asking) {
        QMessageBox::warning(
            parent_, warningTitle,
            QString("无法保存到 %1：%2。\n请另存为其他文件；窗口中的案例保持不变。")
                .arg(name, holder));
        return Hold::Cancelled;
    }
    QMessageBox box(
        QMessageBox::Warning, "系统提示",
        QString("%1：%2。\n只读打开后可查看和计算，保存时须另存为其他文件。").arg(name, holder),
        QMessageBox::NoButton, parent_);
    QPushButton* readOnly = box.addButton("只读打开", QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton("取消", QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    // Escape and closing the box count as 取消, so read-only needs its own button pressed.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == readOnly ? Hold::ReadOnly : Hold::Cancelled;
}

// In the cases where lock_ is replaced, the old QLockFile is deleted, which unlocks its file.
// Opening b.gfcase read-only after a.gfcase thus releases a and leaves this window without a lock.
void CaseFiles::keep(std::unique_ptr<QLockFile> lock, const QString& absolute) {
    // The window's own lock of that file stays; another file's goes.
    if (lock || !lock_ || lock_->fileName() != lockPathOf(absolute)) {
        lock_ = std::move(lock);
    }
}

bool CaseFiles::mayOverwrite(const QString& absolute, bool& saveElsewhere) {
    saveElsewhere = false;
    // The question concerns edits made to the open file since its stamp was taken, so it falls
    // away without a stamp, for another target, or when the file is gone.
    if (!stamp_ || absolute != path_ || !QFileInfo::exists(absolute)) {
        return true;
    }
    // A file that exists but can't be read gives no stamp; it counts as changed, and the message
    // then shows no time.
    std::optional<DiskStamp> now = diskStamp(absolute);
    if (now && now->sameBytes(*stamp_)) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, "系统提示",
                    QString("案例 %1 在本窗口打开或保存之后已被其他程序或窗口修改%2。\n"
                            "覆盖将丢失那些修改。")
                        .arg(native(absolute), now ? QString("(%1)").arg(now->modified.toString(
                                                         "yyyy-MM-dd HH:mm:ss"))
                                                   : QString()),
                    QMessageBox::NoButton, parent_);
    QPushButton* overwrite = box.addButton("覆盖", QMessageBox::DestructiveRole);
    QPushButton* elsewhere = box.addButton("另存为", QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton("取消", QMessageBox::RejectRole);
    box.setDefaultButton(elsewhere);
    box.setEscapeButton(cancel);
    box.exec();
    saveElsewhere = box.clickedButton() == elsewhere;
    return box.clickedButton() == overwrite;
}

// The window is the QObject parent and deletes this object. chooser_ takes its value from
// fileDialogs_, which must stay declared before it, as members are initialized in the order of
// declaration.
CaseFiles::CaseFiles(QWidget* window, Window hooks, RecoveryController& recovery)
    : QObject(window), parent_(window), window_(std::move(hooks)), recovery_(recovery),
      fileDialogs_(std::make_unique<FileDialogChooser>()), chooser_(fileDialogs_.get()) {}

// Defined here, where QLockFile and CaseFileChooser are complete types, as unique_ptr needs to
// delete them.
CaseFiles::~CaseFiles() = default;

// The chooser stays the caller's and must outlive its use here; null goes back to the file
// dialogs.
void CaseFiles::setChooser(CaseFileChooser* chooser) {
    chooser_ = chooser ? chooser : fileDialogs_.get();
}

// Emits even when the flag keeps its value: newCase(), recovered() and settled() announce a new
// path this way, so path_ must be set before the call.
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
        recentMenu_->addAction("（无）")->setEnabled(false);
        return;
    }
    for (int i = 0; i < cases.size(); ++i) {
        const QString path = cases[i];
        // The & makes the number the entry's shortcut key, so the first entry answers to 1.
        QAction* action = recentMenu_->addAction(QString("&%1 %2").arg(i + 1).arg(native(path)));
        action->setData(path);
        // The path is captured by value, because `cases` is gone by the time an entry is clicked.
        connect(action, &QAction::triggered, this, [this, path] {
            if (!QFileInfo::exists(path)) {
                QMessageBox::warning(parent_, warningTitle,
                                     QString("找不到 %1，已从最近打开中移除。").arg(native(path)));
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
                       ? QString("当前案例已修改，是否保存？")
                       : QString("案例 %1 已修改，是否保存？").arg(QFileInfo(path_).fileName());
    QMessageBox box(QMessageBox::Question, "系统提示", text, QMessageBox::NoButton, parent_);
    QPushButton* saveButton = box.addButton("保存", QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton("不保存", QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton("取消", QMessageBox::RejectRole);
    box.setDefaultButton(saveButton);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == saveButton) {
        // A save that fails or is cancelled gives false, so the caller stops and the changes stay
        // in the window.
        return save();
    }
    return box.clickedButton() == discard;
}

bool CaseFiles::newCase() {
    if (!changesMayGo()) {
        return false;
    }
    // begin() runs before the flag is cleared, so a modified mark set while the start values go in
    // does not last.
    window_.begin();
    path_.clear();
    suggestedName_.clear();
    lock_.reset();
    readOnly_ = false;
    stamp_.reset();
    setModified(false);
    recovery_.remove();
    return true;
}

bool CaseFiles::open(const QString& path) {
    return changesMayGo() && load(path);
}

// Reads the file, then asks for the lock, then hands the case to the window. When take() refuses
// the case, the lock taken here is released by its unique_ptr and the former one stays in force.
bool CaseFiles::load(const QString& path) {
    auto read = readCaseFile(path);
    QString absolute = QFileInfo(path).absoluteFilePath();
    std::optional<QString> problem;
    std::unique_ptr<QLockFile> lock;
    Hold held = Hold::Held;
    if (auto* reason = std::get_if<QString>(&read)) {
        problem = *reason;
    } else {
        // Asked before the window takes the case: 取消 leaves it as it was.
        if (!std::get<CaseRead>(read).fromReport) {
            held = hold(absolute, lock, true);
            if (held == Hold::Cancelled) {
                return false;
            }
        }
        problem = window_.take(std::get<CaseRead>(read));
    }
    if (problem) {
        QMessageBox::warning(parent_, warningTitle,
                             QString("无法打开 %1：\n%2").arg(native(path), *problem));
        return false;
    }
    const CaseRead& opened = std::get<CaseRead>(read);
    // A case restored from a report is saved as a case file of its own, never over the report.
    path_ = opened.fromReport ? QString() : absolute;
    // With `lock` empty, as for a report, the lock of a different case open before is released
    // here.
    keep(std::move(lock), absolute);
    readOnly_ = held == Hold::ReadOnly;
    stamp_ = opened.fromReport ? std::nullopt : std::optional<DiskStamp>(opened.stamp);
    suggestedName_ = opened.fromReport ? caseFileName(window_.projectName()) : QString();
    // A report leaves path_ empty, yet its own path still enters the recent cases and sets the
    // next starting folder.
    settled(absolute);
    return true;
}

// Does not go through settled(): the case is still unsaved, so the recovery copy is not removed
// here. The former file's lock goes, and write() takes one for `origin` at the save.
void CaseFiles::recovered(const QString& origin) {
    path_ = origin;
    lock_.reset();
    readOnly_ = false;
    stamp_.reset();
    suggestedName_ = path_.isEmpty() ? caseFileName(window_.projectName()) : QString();
    setModified(true);
}

bool CaseFiles::save() {
    return path_.isEmpty() || readOnly_ ? saveAs() : write(path_);
}

QString CaseFiles::chooserFolder() const {
    return path_.isEmpty() ? caseFolder() : QFileInfo(path_).path();
}

bool CaseFiles::saveAs() {
    // A new case has neither a path nor a suggested name, so its name is made from the project's
    // as it stands at this moment.
    QString name = !path_.isEmpty()            ? QFileInfo(path_).fileName()
                   : !suggestedName_.isEmpty() ? suggestedName_
                                               : caseFileName(window_.projectName());
    QString path = chooser_->savePath(parent_, QDir(chooserFolder()).filePath(name));
    if (path.isEmpty()) {
        return false;
    }
    // A bare name gets the suffix: plan becomes plan.gfcase, while plan.v2 counts as having one
    // and stays.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QString(".") + caseSuffix;
    }
    return write(path);
}

bool CaseFiles::write(const QString& path) {
    QString absolute = QFileInfo(path).absoluteFilePath();
    bool saveElsewhere = false;
    if (!(readOnly_ && absolute == path_) && !mayOverwrite(absolute, saveElsewhere)) {
        // 另存为 starts saveAs() again, which comes back here with the path chosen next; 取消 gives
        // false.
        return saveElsewhere && saveAs();
    }
    std::unique_ptr<QLockFile> lock;
    if (hold(absolute, lock, false) == Hold::Cancelled) {
        return false;
    }
    std::string json = window_.json();
    if (auto problem = saveCaseFile(path, json)) {
        QMessageBox::warning(
            parent_, warningTitle,
            QString("案例无法保存到 %1：%2\n窗口中的案例保持不变。").arg(native(path), *problem));
        return false;
    }
    path_ = absolute;
    keep(std::move(lock), absolute);
    readOnly_ = false;
    // Made from the bytes written, not by reading the file again, so a change by another program
    // right after the save still shows as a difference. caseFileBytes() adds the line break the
    // file ends with; without it the next save would report a change.
    stamp_ = stampOf(absolute, caseFileBytes(json));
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
