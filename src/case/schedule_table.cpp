#include "case/schedule_table.h"

#include "calc/text/numbers.h"

namespace glassfin {

TableCell inputCell(std::string text) {
    std::optional<double> number = localeNumber(text, ".");
    return TableCell{std::move(text), number, false, false, number.has_value()};
}

OutputTable inputTable(const Schedule& schedule, Headings headings) {
    OutputTable table;
    for (const ScheduleColumn& column : schedule.columns) {
        table.header.push_back(headings == Headings::keys ? std::string(columnKey(column))
                                                          : columnHeading(column));
    }
    for (const ScheduleRow& row : schedule.rows) {
        auto& cells = table.rows.emplace_back();
        for (const ScheduleColumn& column : schedule.columns) {
            cells.push_back(
                column.kind == ScheduleColumn::Kind::label
                    ? TableCell{cellText(row, column), std::nullopt, false, false, false}
                    : inputCell(cellText(row, column)));
        }
    }
    return table;
}

} // namespace glassfin
