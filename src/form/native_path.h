#pragma once
// A path as Qt holds it, for the readers below the window, which take std::filesystem paths.

#include <QString>
#include <filesystem>

namespace glassfin::form {

inline std::filesystem::path nativePath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(path.toStdString());
#endif
}

inline QString qtPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QString::fromStdString(path.string());
#endif
}

} // namespace glassfin::form
