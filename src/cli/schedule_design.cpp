#include "cli/schedule_design.h"

#include "case/schedule_csv.h"
#include "case/schedule_xlsx.h"
#include "cli/cli_messages.h"
#include "cli/design_runner.h"
#include "cli/design_table.h"
#include "cli/schedule_calc.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

namespace glassfin::cli {
namespace {

// Rows are completed and searched a block at a time, so that a schedule's cases are never
// held whole: a block keeps every thread busy for a while and bounds what is kept.
constexpr std::size_t rowBlock = 1024;

// A row searched, with its lines and reasons as `appendDesign` writes them.
struct RowDesign {
    CaseDesign design;
    std::string lines;
    std::string reasons;
    RunReport report;
};

// Searches rows [first, last) of the schedule on the threads asked for, each taking every n-th
// row so that slow and fast rows even out, and writing the row's lines on its thread too; the
// rows come back in their order.
std::vector<RowDesign> designBlock(const Schedule& schedule, std::size_t first, std::size_t last,
                                   const CaseFields& base, CityTable& table,
                                   const Catalogue& catalogue, const DesignSettings& settings) {
    std::vector<RowDesign> designs;
    std::vector<CaseFields> wholes;
    designs.reserve(last - first);
    wholes.reserve(last - first);
    // The city table is read on this thread alone.
    for (std::size_t i = first; i < last; ++i) {
        const ScheduleRow& row = schedule.rows[i];
        RowCase whole = rowCaseOf(row, base, table);
        designs.push_back({{row.line, row.label(), std::move(whole.reason), {}}, {}, {}, {}});
        wholes.push_back(std::move(whole.fields));
    }
    std::size_t used =
        std::clamp<std::size_t>(settings.threads, 1, std::max<std::size_t>(designs.size(), 1));
    auto run = [&](std::size_t w) {
        for (std::size_t i = w; i < designs.size(); i += used) {
            CaseDesign& design = designs[i].design;
            if (!design.reason) {
                design = designCase(design.line, design.label, std::move(wholes[i]), catalogue,
                                    settings.top, settings.filters);
            }
            designs[i].report =
                appendDesign(designs[i].lines, designs[i].reasons, design, catalogue, "row");
        }
    };
    std::vector<std::jthread> threads;
    for (std::size_t w = 1; w < used; ++w) {
        threads.emplace_back(run, w);
    }
    run(0);
    return designs;
}

} // namespace

RunReport runScheduleDesign(const std::string& schedulePath, const ScheduleOptions& options,
                            CityTable& table, const Catalogue& catalogue,
                            const DesignSettings& settings, std::string& out, std::string& err,
                            const OutputFlush& flush) {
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
    const Schedule& schedule = loaded->schedule;
    // A table's key and check columns are those of every option found, known only when every
    // row has been searched, and a search is too costly to run twice: a table keeps the rows'
    // options (never their cases) until the last row; JSON Lines go out a block at a time.
    std::vector<CaseDesign> kept;
    bool lines = format == TableFormat::jsonl;
    std::optional<ScheduleOutput> output;
    if (lines) {
        output.emplace(options.output, out, flush);
    }
    std::optional<std::string> failed;
    for (std::size_t first = 0; first < schedule.rows.size() && !failed; first += rowBlock) {
        std::size_t last = std::min(schedule.rows.size(), first + rowBlock);
        for (RowDesign& row :
             designBlock(schedule, first, last, loaded->base, table, catalogue, settings)) {
            report.add(row.report);
            err += row.reasons;
            if (lines) {
                output->buffer() += row.lines;
            } else {
                kept.push_back(std::move(row.design));
            }
        }
        if (lines) {
            failed = output->drain();
        }
    }
    if (lines) {
        if (!failed) {
            failed = output->finish();
        }
        if (failed) {
            return unusable(*failed);
        }
        return report;
    }
    std::optional<std::string> bytes;
    std::string problem;
    if (format == TableFormat::csv) {
        bytes = csvText(designTable(kept, catalogue));
    } else {
        bytes = xlsxBytes(designTable(kept, catalogue), problem, options.output);
    }
    if (!bytes) {
        return unusable(workbookNotWritten(options.output, problem));
    }
    if (auto handed = handOver(*bytes, options, out)) {
        return unusable(*handed);
    }
    return report;
}

} // namespace glassfin::cli
