#pragma once
// fy.txt for the window, read by the same reader as glassfin-cli's (calc/city_table_file.h).

#include "calc/city_table/city_table_file.h"

#include <QList>
#include <QString>
#include <variant>
#include <vector>

namespace glassfin::form {

struct CityTableRead {
    std::vector<CityClimateRecord> records;
    QList<int> badLines; // line numbers (from 1) of non-blank lines without three fields
};

// Where the table is: beside the program, in the user's data folder or in the installed
// share folder (calc/city_table_location.h).
QString cityTablePath();

// The table; or, when the file is missing or can't be read or decoded, why, in the window's
// words.
std::variant<CityTableRead, QString> readCityTable(const QString& path);

} // namespace glassfin::form
