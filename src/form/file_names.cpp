/*
 * Turns typed text into a usable file name: fileSafeText strips what a name can't hold, and
 * fittedFileName shortens the stem while it leaves the tail whole.
 */
#include "form/file_names.h"

#include <QFile>

namespace glassfin::form {
namespace {

constexpr int nameLimit = 255;

bool isBidiControl(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

qsizetype encodedSize(const QString& name) {
#ifdef _WIN32
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

} // namespace

QString fileSafeText(const QString& title) {
    QString safe;
    for (QChar c : title) {
        // Characters no file system takes, or that would change the folder.
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c) ||
            isBidiControl(c.unicode())) {
            continue;
        }
        safe += c;
    }
    safe = safe.trimmed();
    // Trimmed first, so " ..plan" loses its space and then both dots.
    while (safe.startsWith('.')) {
        safe.remove(0, 1);
    }
    return safe;
}

QString fittedFileName(const QString& stem, const QString& tail, int room) {
    QString kept = stem;
    while (!kept.isEmpty() && encodedSize(kept + tail) + room > nameLimit) {
        // A surrogate pair goes as a whole, since half of one is no valid character. With a tail
        // of 6 bytes and room 0, the stem may keep 249.
        kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
    }
    return kept.trimmed() + tail;
}

} // namespace glassfin::form
