#pragma once
// The premises of the design: the importance factor of the safety grade, the design working
// life, and the topography and wind-direction factors on the wind (GB55001-2021 2.2.1,
// 3.1.12, 4.6.6, 4.6.7; JGJ102-2003 5.1.6; GB50009-2012 8.2.2).

#include "calc/input/design_conditions_2021.h"
#include "calc/text/working.h"

#include <string>
#include <vector>

namespace glassfin::basis2021 {

// γ0 of GB55001-2021 Table 3.1.12 (一级 1.1, 二级 1.0, 三级 0.9), held to JGJ102-2003 5.1.6's
// floor of 1.0 for every façade member.
inline constexpr double importanceFactorFirstGrade = 1.1;
inline constexpr double lowestImportanceFactor = 1.0;
inline constexpr double thirdGradeTableFactor = 0.9;
inline constexpr double seismicAdjustmentFactor = 1.0; // γRE, JGJ102-2003 5.1.6
// GB50009-2012 8.2.2: κ of a peak and a slope, the slope's cap and the hill's reach of 2.5H.
inline constexpr double peakKappa = 2.2;
inline constexpr double slopeKappa = 1.4;
inline constexpr double steepestSlope = 0.3;
inline constexpr double hillReach = 2.5;
// GB50009-2012 8.2.2's ranges for a basin and a valley mouth; a larger value is safe.
inline constexpr double highestBasinFactor = 0.85;
inline constexpr double highestValleyFactor = 1.50;

struct Premises {
    SafetyGrade grade = SafetyGrade::second;
    double gamma0 = 1.0;
    double gammaRE = seismicAdjustmentFactor;
    int workingLife = 50;
    Topography topography = Topography::flat;
    bool crestComputed = false; // ηB of formula 8.2.2 was worked
    double kappa = 0;
    double tanAlpha = 0; // held to 0.3
    double H = 0;        // m
    double z = 0;        // m, held to 2.5H
    double etaB = 1;
    bool etaHByHand = false;
    double etaH = 1;
    double etaD = 1;
};

double importanceFactor(SafetyGrade grade);
// ηB = [1 + κ tanα (1 − z/(2.5H))]², tanα held to 0.3 and z to 2.5H.
double crestFactor(double kappa, double tanAlpha, double z, double H);

// ηB's working, for the book; a crest that was not worked has none.
Working crestWorking(const Premises& premises);

Premises premises(const DesignConditions2021& conditions, double Z);

// What the engineer is told, the case being computed all the same: a factor by hand
// outside GB50009-2012's range or below the crest's own, acid sealant on laminated glass,
// a panel weight on the joint, a 100-year life.
// Each with a code of its own for glassfin-cli's JSON ("self_weight_on_joint").
struct ConditionWarning {
    std::string_view code;
    std::string text;
};
std::vector<ConditionWarning> conditionWarnings(const DesignConditions2021& conditions,
                                                const Premises& premises, bool laminatedGlass);

} // namespace glassfin::basis2021
