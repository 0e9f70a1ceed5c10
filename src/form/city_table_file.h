#pragma once
// fy.txt in the program's folder, read in UTF-8 (with or without a byte-order mark) or in
// the Chinese Windows code page (GB18030, which includes GBK).

#include "calc/city_table.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace glassfin::form {

struct CityTableRead {
    std::vector<CityClimateRecord> records;
    QList<int> badLines; // line numbers (from 1) of non-blank lines without three fields
};

QString cityTablePath();

// No value when the file is missing or unreadable.
std::optional<CityTableRead> readCityTable(const QString& path);

} // namespace glassfin::form
