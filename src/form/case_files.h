#pragma once
// The window's case file: 新建, 打开…, 保存 and 另存为…, the file the case belongs to, whether
// it holds unsaved changes, and the recent cases.

#include "form/case_io.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLockFile;
class QMenu;
class QWidget;

namespace glassfin::form {

class CaseFileChooser;
class RecoveryController;

class CaseFiles : public QObject {
    Q_OBJECT

  public:
    // What the controller asks of the window.
    struct Window {
        // The case as a case file holds it.
        std::function<std::string()> json;
        // The start values, for a new case.
        std::function<void()> begin;
        // The case read from a file, in the window; the reason when it can't be held (and
        // nothing was changed).
        std::function<std::optional<QString>(const CaseRead&)> take;
        // The project's name, which a file is first offered under.
        std::function<QString()> projectName;
    };
    CaseFiles(QWidget* window, Window hooks, RecoveryController& recovery);
    ~CaseFiles() override;

    // The case file open in the window; empty for a new case or one restored from a report.
    QString path() const { return path_; }
    // Opened while another window held the file: 保存 goes to 另存为….
    bool isReadOnly() const { return readOnly_; }
    // The lock file that tells other windows this one holds the case at `path`.
    static QString lockPathOf(const QString& path);
    // The case was edited since it was begun, opened or saved.
    bool isModified() const { return modified_; }
    void setModified(bool modified);

    // Each asks first what becomes of unsaved changes where they would be lost; false when
    // nothing was done (cancelled, or it failed and said why).
    bool newCase();
    bool open(const QString& path);
    bool save();
    bool saveAs();
    // 保存 / 不保存 / 取消 when the case holds unsaved changes; true to go on.
    bool changesMayGo();
    // A case recovered from a crashed window's copy: of the file `origin` (empty when none),
    // with unsaved changes.
    void recovered(const QString& origin);

    // Where 打开… and 另存为… ask for a file (answers in tests); no value: file dialogs.
    void setChooser(CaseFileChooser* chooser);
    CaseFileChooser& chooser() const { return *chooser_; }
    // Where 打开… and 另存为… start: the open case's folder, else the one last used.
    QString chooserFolder() const;
    // The recent cases, as entries of `menu` that open them.
    void showRecentIn(QMenu* menu);

  signals:
    // The file or the unsaved state changed: the title follows.
    void changed();

  private:
    enum class Hold { Held, ReadOnly, Cancelled };
    // Takes the lock of the case file at `absolute` into `lock`; when another window holds
    // it, asks whether to open it read-only (`asking`), else says it can't be written.
    Hold hold(const QString& absolute, std::unique_ptr<QLockFile>& lock, bool asking);
    // The lock `hold` took (none: the file takes no lock, or this window holds it already)
    // for the case now at `absolute`.
    void keep(std::unique_ptr<QLockFile> lock, const QString& absolute);
    // Before a save over the open file: 覆盖 / 另存为 / 取消 when it changed on the disk since
    // it was read or written here. True to write it.
    bool mayOverwrite(const QString& absolute, bool& saveElsewhere);
    // Opens without asking; says why when it can't, and keeps the window's case then.
    bool load(const QString& path);
    bool write(const QString& path);
    // The case in the window is now the one at `absolutePath`: nothing left to save or
    // recover, and the path is the newest recent case.
    void settled(const QString& absolutePath);
    void showRecentCases();

    QWidget* parent_;
    Window window_;
    RecoveryController& recovery_;
    QString path_;
    // For 另存为… of a case restored from a report, or recovered without a file: the name its
    // project had then. A case with a file is offered that file's name.
    QString suggestedName_;
    bool modified_ = false;
    bool readOnly_ = false;
    // Held for as long as the case belongs to its file; none for a read-only one.
    std::unique_ptr<QLockFile> lock_;
    // The file as this window last read or wrote it.
    std::optional<DiskStamp> stamp_;
    std::unique_ptr<CaseFileChooser> fileDialogs_;
    CaseFileChooser* chooser_ = nullptr;
    QMenu* recentMenu_ = nullptr;
};

} // namespace glassfin::form
