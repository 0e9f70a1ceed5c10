/*
 * Finds out at start-up whether the user's settings file can be read and, when it can't, points
 * QSettings at an empty temporary folder and words a message for the user. QSettings::setPath
 * leaves existing QSettings objects as they are, so the check has to come before the first one is
 * made, and after the organization and application names are set, since the path is built from
 * them.
 */
#include "form/settings_file.h"

#include "calc/files/bounded_file.h"
#include "form/native_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace glassfin::form {

QString settingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" +
           QCoreApplication::organizationName() + "/" + QCoreApplication::applicationName() +
           ".conf";
}

SettingsStandIn keepSettingsReadable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QString path = settingsFilePath();
    FileRead read = readBoundedFile(nativePath(path), settingsFileLimit);
    // A missing file is no problem: a first run has none yet, and QSettings creates it on saving.
    if (read.bytes || read.fault == FileFault::Missing) {
        return {};
    }
    SettingsStandIn standIn;
    // The folder is deleted with its QTemporaryDir, so the caller has to keep the returned value
    // for as long as settings are used.
    standIn.folder = std::make_unique<QTemporaryDir>();
    if (standIn.folder->isValid()) {
        // QSettings keeps a separate path for each format, so both are redirected.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, standIn.folder->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, standIn.folder->path());
    }
    QString why = read.fault == FileFault::TooLarge ? QString("大于 1 MB")
                  : read.fault == FileFault::NotAFile
                      ? QString("不是普通文件(是文件夹、设备或管道)")
                      : QString("无法读取");
    standIn.problem = QString("设置文件 %1 %2,本次运行不读取也不改动它:所选依据、最近打开的案例"
                              "等设置不会保存。")
                          .arg(QDir::toNativeSeparators(path), why);
    return standIn;
#else
    return {};
#endif
}

} // namespace glassfin::form
