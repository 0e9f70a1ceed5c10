#include "cli/design_table.h"

#include "calc/checks/check_table.h"
#include "calc/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace glassfin::cli {
namespace {

TableCell textCell(std::string text, bool failing = false) {
    return TableCell{std::move(text), std::nullopt, failing, false, false};
}

TableCell numberCell(std::string text, double value, bool failing, bool governing) {
    // Should a value not be finite, it is no number of the workbook.
    std::optional<double> number;
    if (std::isfinite(value)) {
        number = value;
    }
    return TableCell{std::move(text), number, failing, governing, false};
}

// A check without a ratio (left undone) has an empty cell, not a 0 that reads as a result.
TableCell ratioCell(const CheckRecord& record, bool governing) {
    std::optional<double> ratio = shownRatio(record);
    return TableCell{ratio ? format(*ratio) : std::string(), ratio, failsCase(record), governing,
                     false};
}

TableCell wholeCell(std::size_t value) {
    return TableCell{std::to_string(value), static_cast<double>(value), false, false, true};
}

// Every option of the designs, with the rank it has (none for the one closest to passing).
struct Ranked {
    const DesignOption* option;
    std::optional<std::size_t> rank;
};

std::vector<Ranked> rankedOptions(const CaseDesign& design) {
    std::vector<Ranked> ranked;
    if (designStop(design) || design.reason) {
        return ranked;
    }
    for (std::size_t i = 0; i < design.found.options.size(); ++i) {
        ranked.push_back({&design.found.options[i], i + 1});
    }
    if (design.found.leastFailing) {
        ranked.push_back({&*design.found.leastFailing, std::nullopt});
    }
    return ranked;
}

} // namespace

OutputTable designTable(std::span<const CaseDesign> designs, const Catalogue& catalogue) {
    // Key columns in the order of the fields, check columns in the order the checks first ran.
    std::vector<Field> keys;
    std::vector<CheckId> ids;
    for (const CaseDesign& design : designs) {
        for (const Ranked& ranked : rankedOptions(design)) {
            for (const BuildUpKey& key : optionKeys(catalogue, *ranked.option)) {
                if (std::find(keys.begin(), keys.end(), key.field) == keys.end()) {
                    keys.push_back(key.field);
                }
            }
            for (const CheckRecord& record : ranked.option->checks) {
                if (!hasSameCheck(ids, record.id)) {
                    ids.push_back(record.id);
                }
            }
        }
    }
    std::sort(keys.begin(), keys.end());

    OutputTable table;
    table.header = {"line", "label", "rank"};
    for (Field field : keys) {
        table.header.emplace_back(fieldName(field));
    }
    for (const char* name : {"Lbxz", "weight", "governing", "governing_ratio"}) {
        table.header.emplace_back(name);
    }
    for (CheckId id : ids) {
        table.header.emplace_back(checkKey(id));
    }
    for (const CaseDesign& design : designs) {
        auto start = [&] {
            auto& cells = table.rows.emplace_back();
            cells.push_back(wholeCell(static_cast<std::size_t>(std::max(design.line, 0))));
            cells.push_back(textCell(design.label.value_or("")));
            return &cells;
        };
        std::vector<Ranked> ranked = rankedOptions(design);
        if (ranked.empty()) {
            const InputStop* stop = designStop(design);
            std::string message = design.reason ? *design.reason
                                  : stop        ? stop->message.text
                                                : std::string();
            auto& cells = *start();
            cells.resize(table.header.size());
            cells[3 + keys.size() + 2] = textCell(std::move(message), true);
            continue;
        }
        for (const Ranked& option : ranked) {
            auto& cells = *start();
            cells.push_back(option.rank ? wholeCell(*option.rank) : textCell({}));
            std::vector<BuildUpKey> given = optionKeys(catalogue, *option.option);
            for (Field field : keys) {
                auto found = std::find_if(given.begin(), given.end(), [field](const BuildUpKey& k) {
                    return k.field == field;
                });
                cells.push_back(textCell(found == given.end() ? std::string() : found->text));
            }
            cells.push_back(
                numberCell(general(option.option->hr), option.option->hr, false, false));
            cells.push_back(
                numberCell(general(option.option->weight), option.option->weight, false, false));
            const CheckRecord& governs = option.option->governingCheck();
            bool failing = !option.option->passes;
            cells.push_back(textCell(std::string(checkKey(governs.id)), failing));
            cells.push_back(ratioCell(governs, true));
            for (CheckId id : ids) {
                const CheckRecord* record = findSameCheck(option.option->checks, id);
                if (!record) {
                    cells.push_back(textCell({}));
                    continue;
                }
                cells.push_back(ratioCell(*record, record == &governs));
            }
        }
    }
    return table;
}

} // namespace glassfin::cli
