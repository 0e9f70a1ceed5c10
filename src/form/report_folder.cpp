/*
 * Decides whether a folder may be written to without a question, by resolving links and then
 * testing the real path against two allowed roots.
 */
#include "form/report_folder.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace glassfin::form {
namespace {

// `path` is `root` or lies in it, through no hidden folder.
bool within(const QString& path, const QString& root) {
    if (root.isEmpty()) {
        return false;
    }
    if (path == root) {
        return true;
    }
    // The closing slash keeps /home/ab from passing as a folder inside /home/a; a root of "/"
    // already has it.
    QString prefix = root.endsWith('/') ? root : root + '/';
    if (!path.startsWith(prefix)) {
        return false;
    }
    const QStringList parts = path.mid(prefix.size()).split('/', Qt::SkipEmptyParts);
    return std::none_of(parts.begin(), parts.end(),
                        [](const QString& part) { return part.startsWith('.'); });
}

} // namespace

bool takenUnasked(const QString& folder, const QString& caseFile) {
    QString real = QFileInfo(folder).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so such a folder is asked for.
    if (real.isEmpty() || !QFileInfo(real).isDir()) {
        return false;
    }
    QString caseFolder = caseFile.isEmpty()
                             ? QString()
                             : QFileInfo(QFileInfo(caseFile).absolutePath()).canonicalFilePath();
    return within(real, QFileInfo(QDir::homePath()).canonicalFilePath()) ||
           within(real, caseFolder);
}

} // namespace glassfin::form
