#include "case/schedule_results.h"

#include "calc/text/numbers.h"

#include <algorithm>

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

OutputTable resultTable(const Schedule& schedule, std::span<const RowRun> runs) {
    // The check columns in the order the checks first ran: each basis runs its checks in
    // one order, so a schedule of one basis lists them as its book does.
    std::vector<CheckId> ids;
    for (const RowRun& run : runs) {
        for (const CheckRecord& record : run.outcome.checks()) {
            if (std::find(ids.begin(), ids.end(), record.id) == ids.end()) {
                ids.push_back(record.id);
            }
        }
    }
    std::vector<ScheduleColumn> inputs;
    for (const ScheduleColumn& column : schedule.columns) {
        if (column.kind != ScheduleColumn::Kind::label) {
            inputs.push_back(column);
        }
    }
    OutputTable table;
    table.header = {"line", "label"};
    for (const ScheduleColumn& column : inputs) {
        table.header.emplace_back(columnKey(column));
    }
    for (CheckId id : ids) {
        table.header.emplace_back(checkKey(id));
    }
    for (const char* name : {"governing", "governing_ratio", "verdict"}) {
        table.header.emplace_back(name);
    }
    for (std::size_t r = 0; r < runs.size() && r < schedule.rows.size(); ++r) {
        const RowRun& run = runs[r];
        const ScheduleRow& row = schedule.rows[r];
        auto& cells = table.rows.emplace_back();
        cells.push_back(TableCell{std::to_string(run.line), run.line, false, false, true});
        cells.push_back(textCell(row.label));
        for (const ScheduleColumn& column : inputs) {
            cells.push_back(textCell(cellText(row, column)));
        }
        std::optional<CaseVerdict> verdict = rowVerdict(run);
        auto records = run.outcome.checks();
        for (CheckId id : ids) {
            const CheckRecord* record = findRecord(records, id);
            if (!record) {
                cells.push_back(textCell({}));
                continue;
            }
            cells.push_back(ratioCell(shownRatio(*record), failsCase(*record),
                                      verdict && verdict->governs(records, *record)));
        }
        if (verdict && verdict->governing) {
            const CheckRecord& governing = *verdict->governing;
            cells.push_back(textCell(std::string(checkKey(governing.id)), failsCase(governing)));
            cells.push_back(ratioCell(verdict->governingRatio(), failsCase(governing), true));
        } else {
            cells.push_back(textCell({}));
            cells.push_back(textCell({}));
        }
        cells.push_back(textCell(verdictText(run), !run.passes()));
    }
    return table;
}

} // namespace glassfin
