#include "form/case_io.h"

#include "case/case_schedule.h"
#include "form/file_names.h"
#include "form/native_path.h"
#include "form/problem_texts.h"
#include "form/utf8_text.h"
#include "report/docx/carried_case.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace glassfin::form {
namespace {

// QSaveFile writes beside the file, under its name and ".XXXXXX"; a little more is kept.
constexpr int temporaryNameRoom = 16;

// The written bytes on the disk, not only in the system's cache: a disk that fills or fails
// says so here, on file systems that say it only then.
bool onDisk(QSaveFile& file) {
#ifndef _WIN32
    return ::fsync(static_cast<int>(file.handle())) == 0;
#else
    (void)file;
    return true;
#endif
}

} // namespace

std::variant<CaseRead, QString> readCaseFile(const QString& path) {
    FileRead read = readBoundedFile(nativePath(path), caseOrReportSizeLimit);
    if (!read.bytes) {
        return fileReadProblem(read);
    }
    CaseOfFile of = caseOfFile(*read.bytes);
    if (!of.entry.fields) {
        return caseOfFileProblem(of);
    }
    CaseScheduleRead saved = scheduleOfCase(of.caseText);
    if (!saved.problem.empty()) {
        return QString("立面计算表:%1").arg(fromUtf8(saved.problem));
    }
    return CaseRead{std::move(*of.entry.fields), of.fromReport, saved.schedule.value_or(Schedule{}),
                    stampOf(path, QByteArray::fromStdString(*read.bytes))};
}

std::optional<QString> saveWhole(const QString& path, const QByteArray& bytes) {
    if (QFileInfo(path).isDir()) {
        return systemReason(EISDIR);
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        return writeProblem(file, errno);
    }
    // A failed write may sit in the device's buffer until commit(), which renames the
    // temporary file over the old one all the same: every byte is flushed and checked first.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || !onDisk(file)) {
        QString reason = writeProblem(file, errno);
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit()) {
        return writeProblem(file, errno);
    }
    return std::nullopt;
}

QByteArray caseFileBytes(const std::string& json) {
    return QByteArray::fromStdString(json + "\n");
}

std::optional<QString> saveCaseFile(const QString& path, const std::string& json) {
    return saveWhole(path, caseFileBytes(json));
}

DiskStamp stampOf(const QString& path, const QByteArray& bytes) {
    return {bytes.size(), QFileInfo(path).lastModified(),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

std::optional<DiskStamp> diskStamp(const QString& path) {
    FileRead read = readBoundedFile(nativePath(path), caseOrReportSizeLimit);
    if (!read.bytes) {
        return std::nullopt;
    }
    return stampOf(path, QByteArray::fromStdString(*read.bytes));
}

QString caseFileName(const QString& projectName) {
    QString safe = fileSafeText(projectName);
    return fittedFileName(safe.isEmpty() ? QString("案例") : safe, QString(".") + caseSuffix,
                          temporaryNameRoom);
}

} // namespace glassfin::form
