#pragma once
// One line of the city climate table fy.txt: "city,W0,intensity[,acceleration,more fields]".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

struct CityClimateRecord {
    std::string city;
    std::string W0;                // kN/m², as stored
    std::string intensity;         // degrees, as stored
    std::string acceleration = {}; // design ground acceleration ("0.20g"), as stored; may be empty
};

// Splits at every "," without trimming. A line of fewer than three fields (an empty line
// among them) holds no city and gives no value. A trailing carriage return is dropped.
std::optional<CityClimateRecord> parseCityLine(std::string_view line);

// The records of a whole table text (UTF-8, lines ended by LF, CRLF or CR), in file order;
// `skipped` counts the lines that hold no city.
std::vector<CityClimateRecord> parseCityTable(std::string_view text, int* skipped = nullptr);

struct CityTableContents {
    std::vector<CityClimateRecord> records;
    std::vector<int> badLines; // numbers (from 1) of lines with text but without three fields
};

// As parseCityTable, telling which lines were skipped; lines of blanks only are not bad.
CityTableContents readCityTableText(std::string_view text);

// The first record whose city equals `city` exactly.
std::optional<CityClimateRecord> findCity(const std::vector<CityClimateRecord>& table,
                                          std::string_view city);

} // namespace glassfin
