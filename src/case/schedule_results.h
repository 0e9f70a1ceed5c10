#pragma once
// A schedule with its results, as a table: `line`, `label`, the schedule's own input
// columns, one column per check holding its ratio (empty where the row has no such check),
// the depth each row was checked with and its source (`Lbxz`, `Lbxz_source`), then
// `governing`, `governing_ratio` and `verdict`. Headed by the window's captions (行号, 名称,
// …, "玻璃肋强度 比值", …, 肋宽 Lbxz, 肋宽来源, 控制验算, 比值, 结论; the governing check by
// its name), or by keys.

#include "case/schedule.h"
#include "case/schedule_run.h"
#include "case/schedule_table.h"

#include <span>
#include <string>
#include <vector>

namespace glassfin {

// The check columns in the order the checks first ran: each basis runs its checks in one
// order, so a schedule of one basis lists them as its book does.
std::vector<CheckId> checkColumns(std::span<const RowRun> runs);
// The same, a run at a time, for a schedule too large to hold its runs.
void addCheckColumns(std::vector<CheckId>& ids, const RowRun& run);

// The columns of a result table, so that its rows can be written one by one as they run.
struct ResultLayout {
    ResultLayout(const Schedule& schedule, std::vector<CheckId> checks, Headings headings);
    std::vector<std::string> header() const;
    std::vector<TableCell> row(const ScheduleRow& row, const RowRun& run) const;

    std::vector<CheckId> ids;
    std::vector<ScheduleColumn> inputs;
    bool keys = false;
};

// `runs` holds one run per row of the schedule, in its order.
OutputTable resultTable(const Schedule& schedule, std::span<const RowRun> runs,
                        Headings headings = Headings::captions);

} // namespace glassfin
