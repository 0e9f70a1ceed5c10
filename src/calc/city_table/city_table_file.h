#pragma once
// fy.txt read from disk, by the window and by glassfin-cli alike: UTF-8 (with or without a
// byte-order mark) or GB18030, lines ended by LF, CRLF or CR.

#include "calc/city_table/city_table.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace glassfin {

// A table larger than this is not a city table (and /dev/zero is not one either).
inline constexpr std::size_t cityTableSizeLimit = 16u << 20;

enum class CityTableFault {
    Missing,     // no such file
    NotAFile,    // a folder, a FIFO, a device…
    TooLarge,    // over cityTableSizeLimit
    Unreadable,  // opening or reading failed
    Undecodable, // neither UTF-8 nor GB18030, at `line`, `byte`
    NulByte,     // a NUL byte at `line`, `byte`: not a text file
};

struct CityTableProblem {
    CityTableFault fault = CityTableFault::Unreadable;
    int line = 0; // from 1, for the two faults that have a place
    int byte = 0; // from 1, within the line
};

struct CityTableFileRead {
    std::optional<CityTableContents> contents;
    CityTableProblem problem; // when there are no contents
};

CityTableFileRead readCityTableFile(const std::filesystem::path& path);

// The contents of a table file's bytes, or where they fail.
CityTableFileRead readCityTableBytes(std::string bytes);

// The problem in a few English words, for glassfin-cli: "line 3, byte 7: neither UTF-8 nor
// GB18030 text".
std::string describe(const CityTableProblem& problem);

} // namespace glassfin
