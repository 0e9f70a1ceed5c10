// Bytes read as a CSV schedule and as an .xlsx workbook: the readers say what is wrong or
// give a schedule, never crash; a schedule written as CSV reads back the same.

#include "case/schedule_csv.h"
#include "case/schedule_xlsx.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void requireSameSchedule(const glassfin::Schedule& a, const glassfin::Schedule& b) {
    if (a.columns != b.columns || a.rows.size() != b.rows.size()) {
        std::abort();
    }
    for (std::size_t r = 0; r < a.rows.size(); ++r) {
        for (const auto& column : a.columns) {
            if (cellText(a.rows[r], column) != cellText(b.rows[r], column)) {
                std::abort();
            }
        }
    }
}

void roundTrip(const glassfin::ScheduleRead& read) {
    if (!read.schedule) {
        if (read.problem.empty()) {
            std::abort();
        }
        return;
    }
    // A row's problem is not written, nor is a schedule without an input column.
    for (const auto& row : read.schedule->rows) {
        if (!row.problem().empty()) {
            return;
        }
    }
    if (read.schedule->columns.empty()) {
        return;
    }
    glassfin::ScheduleRead again = glassfin::readScheduleCsv(csvText(inputTable(*read.schedule)));
    if (!again.schedule) {
        std::abort();
    }
    requireSameSchedule(*read.schedule, *again.schedule);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    roundTrip(glassfin::readScheduleXlsx(bytes));
    roundTrip(glassfin::readScheduleCsv(bytes));
    return 0;
}
