#pragma once
// A schedule saved with its base case: a .gfcase of case version 2 holds, beside the base
// case's fields, "schedule": [ {row}, … ], each row an object of the keys it gives itself
// ("label", case keys, "Lbxz") as texts.

#include "case/schedule.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

inline constexpr std::string_view scheduleKey = "schedule";

// The schedule's value: its rows, their keys in the schedule's column order; the
// first row names every column (with an empty text for a key it leaves to the base case).
nlohmann::ordered_json scheduleJson(const Schedule& schedule);

struct CaseScheduleRead {
    std::optional<Schedule> schedule; // none when the case holds none
    std::string problem;              // why the schedule it holds can't be read
};

// The schedule of a case's text (one JSON object); the columns are the keys in the order
// the rows first give them.
CaseScheduleRead scheduleOfCase(std::string_view caseText);

} // namespace glassfin
