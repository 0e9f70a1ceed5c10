#pragma once
// `design` on a schedule (.csv, .xlsx, or a .gfcase that holds one): each row's lightest
// passing build-ups, as JSON Lines or as a table.

#include "calc/design/catalogue.h"
#include "cli/case_runner.h"
#include "cli/design_runner.h"
#include "cli/schedule_command.h"

#include <cstddef>
#include <string>

namespace glassfin::cli {

// Each row's lines carry the row's "line" and "label" as `calc` gives them; a row that
// can't be run has one line with its reason, which also goes to `err`. The rows are searched
// a block at a time on `settings.threads`; JSON Lines are handed to `flush` (or to -o's file)
// after each block, so that memory stays bounded however many rows the schedule has.
RunReport runScheduleDesign(const std::string& schedulePath, const ScheduleOptions& options,
                            CityTable& table, const Catalogue& catalogue,
                            const DesignSettings& settings, std::string& out, std::string& err,
                            const OutputFlush& flush = {});

} // namespace glassfin::cli
