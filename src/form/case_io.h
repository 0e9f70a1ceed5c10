#pragma once
// Case files for the window: a .gfcase read by glassfin-cli's own reader, the case a report
// .docx carries, and saving that never leaves half a file and never says it saved when it
// did not.

#include "case/case_file.h"
#include "case/schedule.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <string>
#include <variant>

namespace glassfin::form {

inline constexpr const char* caseSuffix = "gfcase";

// A file as it was read or written: whether another program or window changed it since.
struct DiskStamp {
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash; // SHA-256 of the bytes
    // The same bytes: a file touched but not changed loses nothing when saved over.
    bool sameBytes(const DiskStamp& other) const {
        return size == other.size && hash == other.hash;
    }
};
DiskStamp stampOf(const QString& path, const QByteArray& bytes);
// The file as it is now; no value when it can't be read (gone, or no longer a file).
std::optional<DiskStamp> diskStamp(const QString& path);

struct CaseRead {
    CaseFields fields;
    bool fromReport = false; // the file is a report .docx, not a case file
    Schedule schedule;       // the schedule saved with the case; no rows when none
    DiskStamp stamp;         // of the bytes read
};

// The one case of a .gfcase (or of any case file glassfin-cli reads), or of the report a
// .docx is; otherwise why not, in the window's words. Only a regular file is read, and
// only up to a size no case or report of glassfin's comes near.
std::variant<CaseRead, QString> readCaseFile(const QString& path);

// Replaces the file at `path` by `bytes`, whole or not at all: the bytes are written, flushed
// and on the disk before the file takes its name. The reason, in the window's words, when
// that failed; the file is then as it was.
std::optional<QString> saveWhole(const QString& path, const QByteArray& bytes);
// The same for a case: `json` and a line break.
std::optional<QString> saveCaseFile(const QString& path, const std::string& json);
// The bytes saveCaseFile writes.
QByteArray caseFileBytes(const std::string& json);

// A file name for the case of a project: its name without what file systems refuse, short
// enough for the temporary name of its save, and the case suffix.
QString caseFileName(const QString& projectName);

} // namespace glassfin::form
