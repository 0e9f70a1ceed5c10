#include "cli/schedule_design.h"

#include "case/schedule_csv.h"
#include "case/schedule_xlsx.h"
#include "cli/design_runner.h"
#include "cli/design_table.h"
#include "cli/schedule_calc.h"

#include <vector>

namespace glassfin::cli {

RunReport runScheduleDesign(const std::string& schedulePath, const ScheduleOptions& options,
                            CityTable& table, const Catalogue& catalogue, std::size_t top,
                            std::string& out, std::string& err) {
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
    std::vector<CaseDesign> designs;
    std::string lines;
    for (const ScheduleRow& row : loaded->schedule.rows) {
        RowCase whole = rowCaseOf(row, loaded->base, table);
        CaseDesign design{row.line, row.label, std::move(whole.reason), {}};
        if (!design.reason) {
            design = designCase(row.line, row.label, std::move(whole.fields), catalogue, top);
        }
        report.add(appendDesign(lines, err, design, catalogue, "row"));
        designs.push_back(std::move(design));
    }
    std::optional<std::string> bytes = std::move(lines);
    std::string problem;
    if (format == TableFormat::csv) {
        bytes = csvText(designTable(designs, catalogue));
    } else if (format == TableFormat::xlsx) {
        bytes = xlsxBytes(designTable(designs, catalogue), problem);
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
