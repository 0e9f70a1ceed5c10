#pragma once
// `design`'s options as a table: line, label, rank, the build-up keys, hr, weight,
// governing, governing_ratio, then one column per check id holding its ratio.

#include "case/schedule_table.h"
#include "cli/design_runner.h"

#include <span>

namespace glassfin::cli {

// A row per option, in the cases' order; a case stopped before any option has one row, its
// message under governing.
OutputTable designTable(std::span<const CaseDesign> designs, const Catalogue& catalogue);

} // namespace glassfin::cli
