#pragma once
// A schedule with its results, as a table: `line`, `label`, the schedule's own input
// columns, one column per check id holding its ratio (empty where the row has no such
// check), then `governing`, `governing_ratio` and `verdict`.

#include "case/schedule.h"
#include "case/schedule_run.h"
#include "case/schedule_table.h"

#include <span>

namespace glassfin {

// `runs` holds one run per row of the schedule, in its order.
OutputTable resultTable(const Schedule& schedule, std::span<const RowRun> runs);

} // namespace glassfin
