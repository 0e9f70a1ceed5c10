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

namespace glassfin {

// `runs` holds one run per row of the schedule, in its order.
OutputTable resultTable(const Schedule& schedule, std::span<const RowRun> runs,
                        Headings headings = Headings::captions);

} // namespace glassfin
