#pragma once
// Where fy.txt is looked for, by the window and by glassfin-cli alike.

#include <filesystem>
#include <vector>

namespace glassfin {

// In order: beside the program (a build tree, a copied folder); the user's data folder
// ($XDG_DATA_HOME/glassfin, by default ~/.local/share/glassfin; %APPDATA%\glassfin on
// Windows), where an engineer keeps an edited table without root; the installed share
// folder (<prefix>/share/glassfin, found from the program's own folder).
std::vector<std::filesystem::path> cityTablePlaces(const std::filesystem::path& programFolder);

// The same places, and the same choice, for another of the program's data files.
std::vector<std::filesystem::path> dataFilePlaces(const std::filesystem::path& programFolder,
                                                  const std::filesystem::path& fileName);
std::filesystem::path findDataFile(const std::filesystem::path& programFolder,
                                   const std::filesystem::path& fileName);

// The first place that holds something (even a broken file, which is then reported rather
// than passed over for another table); the first place when none does.
std::filesystem::path findCityTable(const std::filesystem::path& programFolder);

} // namespace glassfin
