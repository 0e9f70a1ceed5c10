#pragma once
// One verdict of a design check: what is checked, under which clause, how close the demand
// comes to the capacity. Result lines, reports and glassfin-cli's records are all built
// from these, so a verdict rule lives in one place only.

#include <array>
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

// What a check's demand and capacity are measured in.
enum class CheckUnit { none, newtonPerSquareMillimetre, millimetre, metre };

struct CheckUnitOfId {
    std::string_view id;
    CheckUnit unit;
};
inline constexpr std::array<CheckUnitOfId, 12> checkUnits{{
    {"panel_strength", CheckUnit::newtonPerSquareMillimetre},
    {"panel_strength_outer", CheckUnit::newtonPerSquareMillimetre},
    {"panel_strength_inner", CheckUnit::newtonPerSquareMillimetre},
    {"panel_deflection", CheckUnit::millimetre},
    {"panel_thickness", CheckUnit::millimetre},
    {"laminated_ply", CheckUnit::millimetre},
    {"fin_strength", CheckUnit::newtonPerSquareMillimetre},
    {"fin_min_depth", CheckUnit::millimetre},
    {"fin_deflection", CheckUnit::millimetre},
    {"fin_stability", CheckUnit::metre},
    {"support_height", CheckUnit::metre},
    {"sealant", CheckUnit::newtonPerSquareMillimetre},
}};

constexpr CheckUnit checkUnit(std::string_view id) {
    for (const CheckUnitOfId& c : checkUnits) {
        if (c.id == id) {
            return c.unit;
        }
    }
    return CheckUnit::none;
}

// "N/mm²", "mm", "m"; empty for none.
constexpr const char* checkUnitText(CheckUnit unit) {
    switch (unit) {
    case CheckUnit::newtonPerSquareMillimetre:
        return "N/mm²";
    case CheckUnit::millimetre:
        return "mm";
    case CheckUnit::metre:
        return "m";
    case CheckUnit::none:
        break;
    }
    return "";
}

// The ratio a record's id stands for, in the symbols the results use ("σt1/fg", "a/L").
std::string_view ratioSymbols(std::string_view id);

// One line per record for a reader: "大片玻璃强度 σ/fg = 0.369 满足".
std::string checkSummary(const CheckRecord& record);

} // namespace glassfin
