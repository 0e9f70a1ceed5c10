#pragma once
// Schedules as .xlsx workbooks: the first sheet, a header row and rows. Read with the zip
// library and libxml2's streaming reader (shared strings, inline strings, numbers as
// numbers); written with libxlsxwriter.

#include "case/schedule.h"
#include "case/schedule_table.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

// A part of the workbook larger than this, unpacked, is refused: a table of panel types is
// far smaller, and a packed part may unpack to any size.
inline constexpr std::size_t xlsxPartLimit = 64u << 20;

// The first sheet of the workbook, its first row that holds a text being the header.
TextTableRead readXlsxTable(std::string_view bytes);

ScheduleRead readScheduleXlsx(std::string_view bytes);

// The workbook's bytes: the header row frozen, the columns sized to their texts, each
// ratio written with three decimals, failing cells red and the governing cell bold; printed
// landscape, one page wide, the header row on every page. No
// value when libxlsxwriter fails; `problem` then says why.
// The workbook is made in a temporary file beside `output` (in the system's temporary folder
// for none or "-"), removed when done.
std::optional<std::string> xlsxBytes(const OutputTable& table, std::string& problem,
                                     const std::filesystem::path& output = {});

} // namespace glassfin
