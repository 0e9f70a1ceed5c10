#include "calc/city_table/city_table.h"

#include "calc/text/text_lines.h"

namespace glassfin {

std::optional<CityClimateRecord> parseCityLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    std::string_view fields[4];
    for (int i = 0; i < 4; ++i) {
        auto comma = line.find(',');
        if (i < 2 && comma == std::string_view::npos) {
            return std::nullopt;
        }
        fields[i] = line.substr(0, comma);
        line = comma == std::string_view::npos ? std::string_view{} : line.substr(comma + 1);
    }
    return CityClimateRecord{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                             std::string(fields[3])};
}

namespace {

// The records of the text in file order; every line that holds no city goes to `noCity`
// with its number (from 1).
template <typename NoCity>
std::vector<CityClimateRecord> readRecords(std::string_view text, NoCity noCity) {
    std::vector<CityClimateRecord> records;
    forEachTextLine(withoutByteOrderMark(text), [&](std::string_view line, int number) {
        if (auto record = parseCityLine(line)) {
            records.push_back(std::move(*record));
        } else {
            noCity(line, number);
        }
    });
    return records;
}

} // namespace

CityTableContents readCityTableText(std::string_view text) {
    CityTableContents contents;
    contents.records = readRecords(text, [&](std::string_view line, int number) {
        if (line.find_first_not_of(" \t") != std::string_view::npos) {
            contents.badLines.push_back(number);
        }
    });
    return contents;
}

std::vector<CityClimateRecord> parseCityTable(std::string_view text, int* skipped) {
    int notCities = 0;
    auto records = readRecords(text, [&](std::string_view, int) { ++notCities; });
    if (skipped) {
        *skipped = notCities;
    }
    return records;
}

std::optional<CityClimateRecord> findCity(const std::vector<CityClimateRecord>& table,
                                          std::string_view city) {
    for (const auto& record : table) {
        if (record.city == city) {
            return record;
        }
    }
    return std::nullopt;
}

} // namespace glassfin
