#pragma once
// Schedules as .xlsx workbooks: the first sheet, a header row and rows. Read with the zip
// library and libxml2's streaming reader (shared strings, inline strings, numbers as
// numbers); written with libxlsxwriter.

#include "case/schedule.h"
#include "case/schedule_table.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glassfin {

// A part of the workbook larger than this, unpacked, is refused: a table of panel types is
// far smaller, and a packed part may unpack to any size.
inline constexpr std::size_t xlsxPartLimit = 64u << 20;

// The first sheet of the workbook, its first row that holds a text being the header.
TextTableRead readXlsxTable(std::string_view bytes);
// The same, handed to `sink` row by row; what stopped the reading, or nothing.
std::string readXlsxRows(std::string_view bytes, TableSink& sink);

ScheduleRead readScheduleXlsx(std::string_view bytes);

// The workbook's bytes: the header row frozen, the columns sized to their texts, each
// ratio written with three decimals, failing cells red and the governing cell bold; printed
// landscape, one page wide, the header row on every page. No
// value when libxlsxwriter fails; `problem` then says why.
// The workbook is made in a temporary file beside `output` (in the system's temporary folder
// for none or "-"), removed when done.
std::optional<std::string> xlsxBytes(const OutputTable& table, std::string& problem,
                                     const std::filesystem::path& output = {});

// The same workbook a row at a time: the header, then each row in order. With
// `constantMemory`, each row goes to a file as the next starts (texts inline, not shared),
// so that a sheet of a million rows is written in little memory.
class XlsxTableWriter {
  public:
    explicit XlsxTableWriter(const std::filesystem::path& output = {}, bool constantMemory = false);
    ~XlsxTableWriter();
    XlsxTableWriter(const XlsxTableWriter&) = delete;
    XlsxTableWriter& operator=(const XlsxTableWriter&) = delete;
    // False once the workbook can't be written; finish() then says why.
    bool header(std::span<const std::string> header);
    bool row(std::span<const TableCell> row);
    // The workbook's bytes; no value, with `problem`, when it could not be made.
    std::optional<std::string> finish(std::string& problem);
    // The same bytes handed to `take` a block at a time, until it returns false; whether
    // every block was taken (when not for want of a workbook, `problem` says why).
    bool finish(std::string& problem, const std::function<bool(std::string_view)>& take);

  private:
    struct Workbook;
    std::unique_ptr<Workbook> book_;
    std::string problem_;
};

} // namespace glassfin
