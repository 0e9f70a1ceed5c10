#include "form/recent_cases.h"

#include <QFileInfo>
#include <QSettings>

namespace glassfin::form {
namespace {

constexpr const char* key = "recentCases";

// The same file named twice (a relative path, a link) is one entry.
QString canonical(const QString& path) {
    QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QFileInfo(path).absoluteFilePath() : resolved;
}

} // namespace

QStringList recentCases() {
    QStringList cases = QSettings().value(key).toStringList();
    return cases.mid(0, recentCaseCount);
}

void rememberRecentCase(const QString& path) {
    QString entry = canonical(path);
    QStringList cases = recentCases();
    cases.removeAll(entry);
    cases.prepend(entry);
    QSettings().setValue(key, cases.mid(0, recentCaseCount));
}

void forgetRecentCase(const QString& path) {
    QStringList cases = recentCases();
    cases.removeAll(path);
    cases.removeAll(canonical(path));
    QSettings().setValue(key, cases);
}

} // namespace glassfin::form
