#pragma once
// The weight of panel and fin and where it goes: the design weight on the clamps of a hung
// wall, the line load and reactions on the supporting structure, the axial stress of the
// weight, and the joint's permanent stress when the weight is left on it (JGJ102-2003 5.3.1,
// 5.3.5, 5.3.6, 5.4.2, 5.6.2, 7.1.3-7.1.5, 7.1.7; GB55001-2021 3.1.13).

#include "calc/checks/check_record.h"
#include "calc/input/design_conditions_2021.h"
#include "calc/text/working.h"

#include <optional>
#include <vector>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2021 {

// γG where the weight alone is the load, so that it governs (JGJ102-2003 5.4.2-2); it is
// above GB55001-2021 3.1.13's floor of 1.3.
inline constexpr double weightPartialFactor = 1.35;
inline constexpr double permanentSealantStrength = 0.01; // f2, N/mm², JGJ102-2003 5.6.2
inline constexpr double supportSeismicFactor = 1.4;      // γEh on PEk

struct SelfWeight {
    double gamma0 = 1;
    double finCount = 1; // fins at each joint: 1 单肋, 2 双肋
    double GkPanel = 0;  // kN
    double GkFin = 0;    // kN, one fin of the chosen depth
    double GdPanel = 0;  // γ0 × 1.35 × Gk, kN
    double GdFin = 0;
    int clampsPerPanel = 2;
    int clampsPerFin = 1;
    double NdPanel = 0; // kN per clamp
    double NdFin = 0;
    double gk = 0;          // kN/m, the weight on the hanging beam per metre of wall
    double gkDesign = 0;    // 1.35 gk
    double endReaction = 0; // kN, at each end of one fin: Wd b / (2 n_f)
    double PEk = 0;         // kN, in-plane earthquake of panel and fins, 5.3.5
    double PEkDesign = 0;   // 1.4 PEk
    double sigmaWeight = 0; // N/mm², tension of a hung wall, compression of a standing one
    bool onJoint = false;   // the panel's weight is left on the structural joint
    bool hung = true;       // 吊挂式; a standing wall's weight goes to the structure below
    double bondArea = 0;    // mm², c w b
    double tauG = 0;        // N/mm²
    // What the weights were found from, for their working.
    double t = 0;  // mm, the panel's glass
    double lt = 0; // mm
    double hr = 0; // mm
    double a = 0;  // m
    double b = 0;  // m
    double alphaMax = 0;
    double Wd = 0;     // kN/m
    double joints = 1; // c: 2 平齐或突出式, 1 骑缝或后置式
    double w = 0;      // mm, the joint's bond width

    std::optional<std::string_view> outOfRange() const;
};

double panelWeight(double t, double a, double b);
double finWeight(double lt, double hr, double b);

// The working of each quantity, as the book prints it.
struct SelfWeightWorking {
    Working gPanel, GkPanel, GkFin, NdPanel, NdFin, gk, gkDesign, endReaction, PEk, PEkDesign,
        sigmaWeight, tauG;
};
SelfWeightWorking selfWeightWorking(const SelfWeight& weight);

// `Wd` the fin's design line load, kN/m; `w` the joint's bond width, mm.
SelfWeight selfWeight(const DesignInput& input, const DesignConditions2021& conditions,
                      double gamma0, double alphaMax, double hr, double Wd, double w);

// clamp_panel and clamp_fin of a hung wall: with the clamp's capacity, else not computed;
// sealant_permanent when the weight is left on the joint.
void appendSelfWeightRecords(const SelfWeight& weight, const DesignConditions2021& conditions,
                             bool hung, std::vector<CheckRecord>& records);

} // namespace glassfin::basis2021
