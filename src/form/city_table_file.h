#pragma once
// fy.txt for the window, read by the same reader as glassfin-cli's (calc/city_table_file.h).

#include "calc/city_table/city_table_file.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace glassfin::form {

struct CityTableRead {
    std::vector<CityClimateRecord> records;
    QList<int> badLines; // line numbers (from 1) of non-blank lines without three fields
};

// Where the table is: beside the program, in the user's data folder or in the installed
// share folder (calc/city_table_location.h).
QString cityTablePath();

// No value when the file is missing or can't be read or decoded.
std::optional<CityTableRead> readCityTable(const QString& path);

// Why the table can't be read, in the window's words; empty when it can.
QString cityTableProblem(const QString& path);

} // namespace glassfin::form
