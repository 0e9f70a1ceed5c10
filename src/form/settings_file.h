#pragma once
// The settings file, looked at before QSettings opens it: QSettings would wait for ever on a
// FIFO and read a device without end, and the window would never appear.

#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <memory>

namespace glassfin::form {

// Far above what the window keeps (the basis, the case folder, ten recent cases).
inline constexpr std::size_t settingsFileLimit = 1u << 20;

struct SettingsStandIn {
    QString problem; // empty when the settings file is usable (or there is none yet)
    // Where this run keeps its settings instead, the file left as it is; removed at the end.
    std::unique_ptr<QTemporaryDir> folder;
};

// Where QSettings() keeps this program's settings.
QString settingsFilePath();
// Checks the settings file through the bounded reader; one that is not a regular file or is
// over the limit is not opened by this run, which says so in `problem`.
SettingsStandIn keepSettingsReadable();

} // namespace glassfin::form
