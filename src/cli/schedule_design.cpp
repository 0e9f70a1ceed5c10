#include "cli/schedule_design.h"

#include "case/schedule_csv.h"
#include "case/schedule_xlsx.h"
#include "cli/design_runner.h"
#include "cli/design_table.h"
#include "cli/schedule_calc.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace glassfin::cli {

RunReport runScheduleDesign(const std::string& schedulePath, const ScheduleOptions& options,
                            CityTable& table, const Catalogue& catalogue,
                            const DesignSettings& settings, std::string& out, std::string& err) {
    RunReport report;
    auto unusable = [&](const std::string& reason) {
        err += reason + '\n';
        report.worsen(unusableInput);
        return report;
    };
    TableFormat format = tableFormatNamed(options.format);
    auto loaded = scheduleToTabulate(schedulePath, options, report, err);
    if (!loaded) {
        return report;
    }
    // The rows are completed in order, then searched on the threads, each taking every n-th.
    std::vector<CaseDesign> designs;
    std::vector<RowCase> wholes;
    for (const ScheduleRow& row : loaded->schedule.rows) {
        wholes.push_back(rowCaseOf(row, loaded->base, table));
        designs.push_back({row.line, row.label(), wholes.back().reason, {}});
    }
    std::size_t used =
        std::clamp<std::size_t>(settings.threads, 1, std::max<std::size_t>(designs.size(), 1));
    auto run = [&](std::size_t w) {
        for (std::size_t i = w; i < designs.size(); i += used) {
            if (!designs[i].reason) {
                designs[i] =
                    designCase(designs[i].line, designs[i].label, std::move(wholes[i].fields),
                               catalogue, settings.top, settings.filters);
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t w = 1; w < used; ++w) {
            threads.emplace_back(run, w);
        }
        run(0);
    }
    std::string lines;
    for (const CaseDesign& design : designs) {
        report.add(appendDesign(lines, err, design, catalogue, "row"));
    }
    std::optional<std::string> bytes = std::move(lines);
    std::string problem;
    if (format == TableFormat::csv) {
        bytes = csvText(designTable(designs, catalogue));
    } else if (format == TableFormat::xlsx) {
        bytes = xlsxBytes(designTable(designs, catalogue), problem, options.output);
    }
    if (!bytes) {
        return unusable(problem);
    }
    if (auto failed = handOver(*bytes, options, out)) {
        return unusable(*failed);
    }
    return report;
}

} // namespace glassfin::cli
