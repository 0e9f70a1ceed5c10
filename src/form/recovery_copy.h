#pragma once
// The recovery copy of the window's case: kept while the case holds unsaved changes, in the
// user's state folder, so that a crash loses no typed case. Each running window keeps its own
// copy under a lock; a copy whose lock nobody holds was left by a window that crashed.

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glassfin::form {

// $XDG_STATE_HOME/glassfin (default ~/.local/state/glassfin); on Windows the program's
// local application data folder.
QString recoveryFolder();

// A copy left behind by a window that ended without closing.
struct LeftCopy {
    QString casePath; // the recovery copy itself, a .gfcase
    QString origin;   // the case file the window had open; empty when none
    QDateTime written;
    // Why the copy can't be restored before its case is even read (its origin or its lock
    // can't be read); empty when nothing is known against it.
    QString problem;
};

class RecoveryCopy {
  public:
    explicit RecoveryCopy(QString folder = recoveryFolder());
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Writes the case and the file it belongs to; the reason when that failed.
    std::optional<QString> write(const std::string& caseJson, const QString& origin);
    // Removes this window's copy (the case is saved, or the window closes cleanly).
    void remove();
    // Where this window's copy is written.
    QString casePath() const;

    // The copies that crashed windows left, other than this one's, newest first. Whatever
    // lies in the folder, only regular files are read, and only a few kilobytes of each but
    // the copy itself (which is read as any case file, with its bounds).
    std::vector<LeftCopy> leftCopies() const;
    // Removes a left copy once it has been restored or declined.
    static void discard(const LeftCopy& copy);

  private:
    QString path(const QString& id, const char* suffix) const;
    // A copy's lock, when it is a lock file that can be read; else why not.
    std::optional<QString> unusableLock(const QString& lockPath) const;
    QString folder_;
    QString id_;
    std::unique_ptr<QLockFile> lock_; // held from the first write on
};

} // namespace glassfin::form
