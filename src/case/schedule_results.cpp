#include "case/schedule_results.h"

#include "calc/text/numbers.h"

#include <algorithm>
#include <array>

namespace glassfin {
namespace {

TableCell textCell(std::string text, bool failing = false) {
    return TableCell{std::move(text), std::nullopt, failing, false, false};
}

// A check without a ratio (left undone, or beyond any number) has an empty cell: no 0 that
// reads as a result.
TableCell ratioCell(std::optional<double> ratio, bool failing, bool governing) {
    return TableCell{ratio ? format(*ratio) : std::string(), ratio, failing, governing, false};
}

} // namespace

std::vector<CheckId> checkColumns(std::span<const RowRun> runs) {
    std::vector<CheckId> ids;
    for (const RowRun& run : runs) {
        addCheckColumns(ids, run);
    }
    return ids;
}

void addCheckColumns(std::vector<CheckId>& ids, const RowRun& run) {
    for (const CheckRecord& record : run.outcome.checks()) {
        if (!hasSameCheck(ids, record.id)) {
            ids.push_back(record.id);
        }
    }
}

ResultLayout::ResultLayout(const Schedule& schedule, std::vector<CheckId> checks, Headings headings)
    : ids(std::move(checks)), keys(headings == Headings::keys) {
    // The depth has a column of its own, holding the depth used whether given or not.
    for (const ScheduleColumn& column : schedule.columns) {
        if (column.kind == ScheduleColumn::Kind::field) {
            inputs.push_back(column);
        }
    }
}

std::vector<std::string> ResultLayout::header() const {
    ScheduleColumn depth{ScheduleColumn::Kind::finWidth};
    auto heading = [this](const ScheduleColumn& column) {
        return keys ? std::string(columnKey(column)) : columnHeading(column);
    };
    std::vector<std::string> header = {keys ? "line" : "行号",
                                       heading({ScheduleColumn::Kind::label})};
    for (const ScheduleColumn& column : inputs) {
        header.push_back(heading(column));
    }
    for (CheckId id : ids) {
        header.push_back(keys ? std::string(checkKey(id)) : checkRatioHeading(id));
    }
    header.push_back(heading(depth));
    header.emplace_back(keys ? depthSourceKey : depthSourceCaption);
    for (const char* name : keys ? std::array{"governing", "governing_ratio", "verdict"}
                                 : std::array{"控制验算", "比值", "结论"}) {
        header.emplace_back(name);
    }
    return header;
}

std::vector<TableCell> ResultLayout::row(const ScheduleRow& row, const RowRun& run) const {
    ScheduleColumn depth{ScheduleColumn::Kind::finWidth};
    std::vector<TableCell> cells;
    cells.reserve(ids.size() + inputs.size() + 7);
    cells.push_back(TableCell{std::to_string(run.line), run.line, false, false, true});
    cells.push_back(textCell(row.label()));
    for (const ScheduleColumn& column : inputs) {
        cells.push_back(inputCell(cellText(row, column)));
    }
    std::optional<CaseVerdict> verdict = rowVerdict(run);
    auto records = run.outcome.checks();
    for (CheckId id : ids) {
        const CheckRecord* record = findSameCheck(records, id);
        // A row that stopped has no ratios: what it reached is no verdict.
        if (!record || !verdict) {
            cells.push_back(textCell({}));
            continue;
        }
        cells.push_back(
            ratioCell(shownRatio(*record), failsCase(*record), verdict->governs(records, *record)));
    }
    // A row that stopped before its fin was sized has no depth, and no source of one.
    std::string used = run.depth ? *run.depth : cellText(row, depth);
    cells.push_back(inputCell(used));
    cells.push_back(
        textCell(used.empty() ? std::string() : std::string(depthSourceText(run.depthSource))));
    if (verdict && verdict->governing) {
        const CheckRecord& governing = *verdict->governing;
        cells.push_back(
            textCell(keys ? std::string(checkKey(governing.id)) : std::string(governing.what),
                     failsCase(governing)));
        cells.push_back(ratioCell(verdict->governingRatio(), failsCase(governing), true));
    } else {
        cells.push_back(textCell({}));
        cells.push_back(textCell({}));
    }
    cells.push_back(textCell(verdictText(run), !run.passes()));
    return cells;
}

OutputTable resultTable(const Schedule& schedule, std::span<const RowRun> runs, Headings headings) {
    ResultLayout layout(schedule, checkColumns(runs), headings);
    OutputTable table;
    table.header = layout.header();
    for (std::size_t r = 0; r < runs.size() && r < schedule.rows.size(); ++r) {
        table.rows.push_back(layout.row(schedule.rows[r], runs[r]));
    }
    return table;
}

} // namespace glassfin
