#pragma once
// One verdict of a design check: what is checked, under which clause, how close the demand
// comes to the capacity. Result lines, reports and glassfin-cli's records are all built
// from these, so a verdict rule lives in one place only.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

// Whether a demand equal to its capacity still passes.
enum class AtEquality { Passes, Fails };

struct CheckRecord {
    std::string_view id;     // stable identifier: "panel_strength", "fin_deflection", …
    std::string_view what;   // what is checked, as the report names it
    std::string_view clause; // "JGJ102-2003 6.1.2"
    double demand = 0;
    double capacity = 0;
    double ratio = 0; // demand / capacity
    bool passes = true;
    bool advisory = false; // an advisory record never fails the case
};

// A failing record fails the whole case unless it is advisory.
constexpr bool failsCase(const CheckRecord& record) {
    return !record.passes && !record.advisory;
}

// The record of `demand` against `capacity`. The verdict compares the two values themselves,
// not their rounded ratio.
inline CheckRecord checkRecord(std::string_view id, std::string_view what, std::string_view clause,
                               double demand, double capacity,
                               AtEquality atEquality = AtEquality::Passes) {
    CheckRecord r{id, what, clause, demand, capacity};
    r.ratio = demand / capacity;
    r.passes = atEquality == AtEquality::Passes ? demand <= capacity : demand < capacity;
    return r;
}

// An advisory record: shown with its ratio, never failing the case.
inline CheckRecord advisoryRecord(std::string_view id, std::string_view what,
                                  std::string_view clause, double demand, double capacity) {
    CheckRecord r = checkRecord(id, what, clause, demand, capacity);
    r.advisory = true;
    return r;
}

// Every non-advisory record passes.
bool allPass(std::span<const CheckRecord> records);

// The record that governs: of the failing records the one of highest ratio, else of the
// passing ones, advisory records last.
const CheckRecord* governing(std::span<const CheckRecord> records);

const CheckRecord* findRecord(std::span<const CheckRecord> records, std::string_view id);

// A check of a least value (panel thickness, laminated ply, fin depth): its demand is the
// minimum, its capacity the value provided, and it reads best the other way round.
constexpr bool isMinimumCheck(std::string_view id) {
    return id == "panel_thickness" || id == "laminated_ply" || id == "fin_min_depth";
}

// The ratio a record's id stands for, in the symbols the results use ("σt1/fg", "a/L").
std::string_view ratioSymbols(std::string_view id);

// One line per record for a reader: "大片玻璃强度 σ/fg = 0.369 满足".
std::string checkSummary(const CheckRecord& record);

} // namespace glassfin
