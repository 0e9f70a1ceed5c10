#include "case/case_schedule.h"

#include "case/case_json.h"
#include "case/text_excerpt.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace glassfin {

std::string scheduleJson(const Schedule& schedule) {
    std::string json = "[";
    for (std::size_t r = 0; r < schedule.rows.size(); ++r) {
        const ScheduleRow& row = schedule.rows[r];
        json += r == 0 ? "\n    {" : ",\n    {";
        bool first = true;
        for (const ScheduleColumn& column : schedule.columns) {
            // The first row names every column, so that the columns keep their order; an
            // empty text leaves the key to the base case, as an empty cell does.
            std::string text = cellText(row, column);
            if (text.empty() && r > 0) {
                continue;
            }
            json += first ? "" : ", ";
            first = false;
            json += jsonString(columnKey(column));
            json += ": ";
            json += jsonString(text);
        }
        json += "}";
    }
    json += schedule.rows.empty() ? "]" : "\n  ]";
    return json;
}

CaseScheduleRead scheduleOfCase(std::string_view caseText) {
    auto json = nlohmann::ordered_json::parse(caseText, nullptr, false);
    if (!json.is_object() || !json.contains(scheduleKey)) {
        return {};
    }
    const auto& rows = json[std::string(scheduleKey)];
    if (!rows.is_array()) {
        return {std::nullopt, "field schedule must be a list of rows"};
    }
    Schedule schedule;
    int line = 0;
    for (const auto& object : rows) {
        ++line;
        std::string where = "schedule row " + std::to_string(line) + ": ";
        if (!object.is_object()) {
            return {std::nullopt, where + "a row must be a JSON object"};
        }
        ScheduleRow row;
        row.line = line;
        for (const auto& [key, value] : object.items()) {
            HeaderMeaning meaning = headerMeaning(key);
            if (!meaning.column || key != columnKey(*meaning.column)) {
                return {std::nullopt, where + "unknown field " + quotedExcerpt(key)};
            }
            if (!value.is_string() && !value.is_number()) {
                return {std::nullopt,
                        where + "field " + quotedExcerpt(key) + " must be a text or a number"};
            }
            if (std::find(schedule.columns.begin(), schedule.columns.end(), *meaning.column) ==
                schedule.columns.end()) {
                schedule.columns.push_back(*meaning.column);
            }
            setCell(row, *meaning.column,
                    value.is_string() ? value.get<std::string>() : value.dump());
        }
        schedule.rows.push_back(std::move(row));
    }
    return {std::move(schedule), {}};
}

} // namespace glassfin
