#include "city_table.h"

#include "text_lines.h"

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

CityTableContents readCityTableText(std::string_view text) {
    CityTableContents contents;
    forEachTextLine(withoutByteOrderMark(text), [&](std::string_view line, int number) {
        if (auto record = parseCityLine(line)) {
            contents.records.push_back(std::move(*record));
        } else if (line.find_first_not_of(" \t") != std::string_view::npos) {
            contents.badLines.push_back(number);
        }
    });
    return contents;
}

std::vector<CityClimateRecord> parseCityTable(std::string_view text, int* skipped) {
    std::vector<CityClimateRecord> records;
    int notCities = 0;
    forEachTextLine(withoutByteOrderMark(text), [&](std::string_view line, int) {
        if (auto record = parseCityLine(line)) {
            records.push_back(std::move(*record));
        } else {
            ++notCities;
        }
    });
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
