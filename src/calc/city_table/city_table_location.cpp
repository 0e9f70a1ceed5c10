#include "calc/city_table/city_table_location.h"

#include <cstdlib>

#ifndef GLASSFIN_INSTALL_DATADIR
#define GLASSFIN_INSTALL_DATADIR "share"
#endif

namespace glassfin {
namespace {

constexpr const char* tableName = "fy.txt";

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path userDataFolder() {
#ifdef _WIN32
    return environmentPath("APPDATA");
#else
    // A relative XDG_DATA_HOME is invalid and is ignored, as the XDG rules ask.
    auto xdg = environmentPath("XDG_DATA_HOME");
    if (xdg.is_absolute()) {
        return xdg;
    }
    auto home = environmentPath("HOME");
    return home.empty() ? home : home / ".local" / "share";
#endif
}

} // namespace

std::vector<std::filesystem::path> dataFilePlaces(const std::filesystem::path& programFolder,
                                                  const std::filesystem::path& fileName) {
    std::vector<std::filesystem::path> places{programFolder / fileName};
    if (auto user = userDataFolder(); !user.empty()) {
        places.push_back(user / "glassfin" / fileName);
    }
    // bin/ and share/ are siblings under the prefix, wherever the package was installed.
    places.push_back((programFolder / ".." / GLASSFIN_INSTALL_DATADIR / "glassfin" / fileName)
                         .lexically_normal());
    return places;
}

std::filesystem::path findDataFile(const std::filesystem::path& programFolder,
                                   const std::filesystem::path& fileName) {
    auto places = dataFilePlaces(programFolder, fileName);
    for (const auto& place : places) {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(place, error))) {
            return place;
        }
    }
    return places.front();
}

std::vector<std::filesystem::path> cityTablePlaces(const std::filesystem::path& programFolder) {
    return dataFilePlaces(programFolder, tableName);
}

std::filesystem::path findCityTable(const std::filesystem::path& programFolder) {
    return findDataFile(programFolder, tableName);
}

} // namespace glassfin
