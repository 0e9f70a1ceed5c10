#pragma once
// Stress of the structural silicone joint between panel and fin (JGJ102-2003 7.4.2, 5.6.2).

#include "calc/checks/check_record.h"
#include "calc/codes/jgj102.h"
#include "calc/text/working.h"

#include <optional>
#include <string_view>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2021 {

// f1 (sealantStrength, JGJ102-2003 5.6.2) is in codes/jgj102.h, as both bases take it.

struct SealantJoint {
    bool flush = false; // 平齐或突出式: two joints on the panel glass; else one on the fin
    double tj = 0;      // mm, the joint width the load is spread on
    // The engineer's width (w, strips of 7.4.3) rather than the code's tj or lt: per joint for
    // 平齐或突出式, the whole fin edge (both panels' bonds) for 骑缝或后置式.
    bool widthGiven = false;
    double lt = 0; // mm, the fin's thickness
    double f = 0;  // N/mm²
    double f1 = sealantStrength;
    double q = 0; // kN/m², the panel's design load
    double a = 0; // m

    std::optional<std::string_view> outOfRange() const;
    CheckRecord record() const;
};

// The panel glass at the joint: t, t1 + t2 of laminated glass, the thinner insulating pane.
double panelJointThickness(const DesignInput& input);

// `q` is the panel's design load, kN/m²; `width` the bond width given, else the code's.
SealantJoint sealantJoint(const DesignInput& input, double q,
                          std::optional<double> width = std::nullopt);

// The working of f, as the book prints it.
Working sealantStressWorking(const SealantJoint& joint);

} // namespace glassfin::basis2021
