#include "form/recovery_copy.h"

#include "form/case_io.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace glassfin::form {
namespace {

constexpr const char* prefix = "recovery-";

} // namespace

QString recoveryFolder() {
#ifdef _WIN32
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#else
    // The state folder of the XDG base directories; a relative path there is to be ignored.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state)) {
        state = QDir::homePath() + "/.local/state";
    }
    return QDir(state).filePath("glassfin");
#endif
}

RecoveryCopy::RecoveryCopy(QString folder)
    : folder_(std::move(folder)), id_(QUuid::createUuid().toString(QUuid::Id128).left(12)) {}

RecoveryCopy::~RecoveryCopy() = default; // the lock goes; a copy still there is left over

QString RecoveryCopy::path(const QString& id, const char* suffix) const {
    return QDir(folder_).filePath(prefix + id + suffix);
}

QString RecoveryCopy::casePath() const {
    return path(id_, ".gfcase");
}

std::optional<QString> RecoveryCopy::write(const std::string& caseJson, const QString& origin) {
    if (!lock_) {
        if (!QDir().mkpath(folder_)) {
            return QString("无法创建文件夹 %1").arg(QDir::toNativeSeparators(folder_));
        }
        auto lock = std::make_unique<QLockFile>(path(id_, ".lock"));
        lock->setStaleLockTime(0); // held for the window's whole life
        if (!lock->tryLock(0)) {
            return QString("无法锁定 %1").arg(QDir::toNativeSeparators(lock->fileName()));
        }
        lock_ = std::move(lock);
    }
    // The file it belongs to first: a copy is never found with another case's origin.
    if (auto problem = saveWhole(path(id_, ".origin"), origin.toUtf8())) {
        return problem;
    }
    return saveCaseFile(casePath(), caseJson);
}

void RecoveryCopy::remove() {
    QFile::remove(casePath());
    QFile::remove(path(id_, ".origin"));
}

std::optional<LeftCopy> RecoveryCopy::newestLeftCopy() const {
    QDir folder(folder_);
    const auto copies =
        folder.entryInfoList({QString(prefix) + "*.gfcase"}, QDir::Files, QDir::Time);
    for (const QFileInfo& copy : copies) {
        QString id = copy.completeBaseName().mid(static_cast<qsizetype>(qstrlen(prefix)));
        if (id == id_) {
            continue;
        }
        // A window that still runs holds its lock; a crashed one's lock is stale.
        QLockFile lock(path(id, ".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) {
            continue;
        }
        QFile origin(path(id, ".origin"));
        QString originPath;
        if (origin.open(QIODevice::ReadOnly)) {
            originPath = QString::fromUtf8(origin.readAll());
        }
        return LeftCopy{copy.filePath(), originPath, copy.lastModified()};
    }
    return std::nullopt;
}

void RecoveryCopy::discard(const LeftCopy& copy) {
    QFileInfo info(copy.casePath);
    QString base = info.dir().filePath(info.completeBaseName());
    QFile::remove(copy.casePath);
    QFile::remove(base + ".origin");
    QFile::remove(base + ".lock");
}

} // namespace glassfin::form
