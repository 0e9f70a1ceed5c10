#include "case/schedule_table.h"

namespace glassfin {

OutputTable inputTable(const Schedule& schedule) {
    OutputTable table;
    for (const ScheduleColumn& column : schedule.columns) {
        table.header.emplace_back(columnKey(column));
    }
    for (const ScheduleRow& row : schedule.rows) {
        auto& cells = table.rows.emplace_back();
        for (const ScheduleColumn& column : schedule.columns) {
            cells.push_back(TableCell{cellText(row, column), std::nullopt, false, false, false});
        }
    }
    return table;
}

} // namespace glassfin
