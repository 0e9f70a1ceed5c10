#include "form/recovery_copy.h"

#include "calc/files/bounded_file.h"
#include "form/case_io.h"
#include "form/native_path.h"
#include "form/problem_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace glassfin::form {
namespace {

constexpr const char* prefix = "recovery-";

// The origin is a path and a lock a few lines: anything longer is neither.
constexpr std::size_t smallFileLimit = 64u << 10;

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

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
            return QString("无法创建文件夹 %1").arg(native(folder_));
        }
        auto lock = std::make_unique<QLockFile>(path(id_, ".lock"));
        lock->setStaleLockTime(0); // held for the window's whole life
        if (!lock->tryLock(0)) {
            return QString("无法锁定 %1").arg(native(lock->fileName()));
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

std::optional<QString> RecoveryCopy::unusableLock(const QString& lockPath) const {
    QFileInfo lock(lockPath);
    if (!lock.exists() && !lock.isSymLink()) {
        return std::nullopt; // a crash before the first write, or a lock removed since
    }
    // QLockFile reads what it finds there, and would wait on a FIFO or read a device on.
    if (!lock.isFile()) {
        return QString("它的锁文件 %1 不是普通文件").arg(native(lockPath));
    }
    if (lock.size() > static_cast<qint64>(smallFileLimit)) {
        return QString("它的锁文件 %1 不是 glassfin 的锁文件").arg(native(lockPath));
    }
    return std::nullopt;
}

std::vector<LeftCopy> RecoveryCopy::leftCopies() const {
    QDir folder(folder_);
    // Devices and FIFOs too: they are listed, said and left alone, never read.
    const auto copies = folder.entryInfoList({QString(prefix) + "*.gfcase"},
                                             QDir::Files | QDir::System, QDir::Time);
    std::vector<LeftCopy> left;
    for (const QFileInfo& copy : copies) {
        QString id = copy.completeBaseName().mid(static_cast<qsizetype>(qstrlen(prefix)));
        if (id == id_) {
            continue;
        }
        LeftCopy found{copy.filePath(), {}, copy.lastModified(), {}};
        QString lockPath = path(id, ".lock");
        if (auto problem = unusableLock(lockPath)) {
            found.problem = *problem;
            left.push_back(std::move(found));
            continue;
        }
        // A window that still runs holds its lock; a crashed one's lock is stale.
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) {
            continue;
        }
        FileRead origin = readBoundedFile(nativePath(path(id, ".origin")), smallFileLimit);
        if (origin.bytes) {
            found.origin = QString::fromUtf8(*origin.bytes);
        } else if (origin.fault != FileFault::Missing) {
            found.problem = QString("记录它所属案例文件的 %1 无法读取:%2")
                                .arg(native(path(id, ".origin")), fileReadProblem(origin));
        }
        left.push_back(std::move(found));
    }
    return left;
}

void RecoveryCopy::discard(const LeftCopy& copy) {
    QFileInfo info(copy.casePath);
    QString base = info.dir().filePath(info.completeBaseName());
    QFile::remove(copy.casePath);
    QFile::remove(base + ".origin");
    QFile::remove(base + ".lock");
}

} // namespace glassfin::form
