#pragma once
// Schedules as CSV, as Excel and WPS save it: UTF-8 with or without byte-order mark, or
// GB18030/GBK; comma or semicolon between fields; quoted fields holding separators, quotes
// and line breaks; CRLF or LF.

#include "case/schedule.h"
#include "case/schedule_table.h"

#include <span>
#include <string>
#include <string_view>

namespace glassfin {

// The table the bytes hold. The separator is the one the header row uses more of, outside
// quotes. Each row keeps its number (the header being 0) for messages.
TextTableRead readCsvTable(std::string bytes);
// The same, handed to `sink` row by row; what stopped the reading, or nothing.
std::string readCsvRows(std::string bytes, TableSink& sink);

ScheduleRead readScheduleCsv(std::string bytes);

// UTF-8 with a byte-order mark, comma separated, CRLF, so that Excel and WPS open it with
// the Chinese intact. A text that a spreadsheet would take for a formula (=, +, -, @ ahead
// of what is no number) is written after an apostrophe, which the reader takes off again.
std::string csvText(const OutputTable& table);
// The same a row at a time: the header (after the byte-order mark), then each row.
void appendCsvHeader(std::string& out, std::span<const std::string> header);
void appendCsvRow(std::string& out, std::span<const TableCell> cells);

} // namespace glassfin
