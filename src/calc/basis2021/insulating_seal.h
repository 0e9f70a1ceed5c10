#pragma once
// The insulating unit's edge seal: the bonded width of its secondary seal (JGJ102-2003 5.6.3,
// 3.4.3-2) under the outer pane's share of the load, and its gas space (3.4.3-1).

#include "calc/checks/check_record.h"
#include "calc/input/condition_entries_2021.h"
#include "calc/text/working.h"

#include <optional>
#include <string_view>
#include <vector>

namespace glassfin::basis2021 {
struct PanelStrength;

struct InsulatingSeal {
    double w = 0;                 // kN/m², the outer pane's design load
    double a = 0;                 // m, the span the seal carries across
    double f1 = 0;                // N/mm²
    double cs = 0;                // mm, the width required
    std::optional<double> width;  // mm, as given
    std::optional<double> cavity; // mm, as given

    std::optional<std::string_view> outOfRange() const;
};

// None for a panel that is not insulating.
std::optional<InsulatingSeal> insulatingSeal(const PanelStrength& strength,
                                             const DesignConditions2021& conditions);

// ig_seal_width (not computed without a width), and ig_cavity when the gas space is given.
void appendInsulatingSealRecords(const InsulatingSeal& seal, std::vector<CheckRecord>& records);

// The working of cs, as the book prints it.
Working insulatingSealWorking(const InsulatingSeal& seal);

} // namespace glassfin::basis2021
