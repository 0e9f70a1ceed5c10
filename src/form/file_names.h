#pragma once
// File names made from what the engineer typed (a project's name): safe on every file
// system, and short enough for it.

#include <QString>

namespace glassfin::form {

// A text as part of a file name: without the characters no file system takes or that would
// change the folder, without bidirectional controls (which would show the name reversed),
// without leading dots.
QString fileSafeText(const QString& title);

// `stem` + `tail`, the stem cut at a whole character so that the name and `room` more bytes
// (of a temporary name made from it) stay within the 255 bytes a file name may take in the
// file system's encoding (UTF-16 units on Windows).
QString fittedFileName(const QString& stem, const QString& tail, int room = 0);

} // namespace glassfin::form
