#pragma once
// The premises of the design: the importance factor of the safety grade, the design working
// life, and the topography and wind-direction factors on the wind (GB55001-2021 2.2.1,
// 3.1.12, 4.6.6, 4.6.7; JGJ102-2003 5.1.6; GB50009-2012 8.2.2).

#include "calc/input/design_conditions_2021.h"
#include "calc/text/working.h"

#include <string>
#include <vector>

namespace glassfin {

// γ0 of GB55001-2021 Table 3.1.12 (一级 1.1, 二级 1.0, 三级 0.9), held to JGJ102-2003 5.1.6's
// floor of 1.0 for every façade member.
inline constexpr double importanceFactorFirstGrade2021 = 1.1;
inline constexpr double lowestImportanceFactor2021 = 1.0;
inline constexpr double thirdGradeTableFactor2021 = 0.9;
inline constexpr double seismicAdjustmentFactor2021 = 1.0; // γRE, JGJ102-2003 5.1.6
// GB50009-2012 8.2.2: κ of a peak and a slope, the slope's cap and the hill's reach of 2.5H.
inline constexpr double peakKappa2021 = 2.2;
inline constexpr double slopeKappa2021 = 1.4;
inline constexpr double steepestSlope2021 = 0.3;
inline constexpr double hillReach2021 = 2.5;
// GB50009-2012 8.2.2's ranges for a basin and a valley mouth; a larger value is safe.
inline constexpr double highestBasinFactor2021 = 0.85;
inline constexpr double highestValleyFactor2021 = 1.50;

struct Premises2021 {
    SafetyGrade grade = SafetyGrade::second;
    double gamma0 = 1.0;
    double gammaRE = seismicAdjustmentFactor2021;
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

double importanceFactor2021(SafetyGrade grade);
// ηB = [1 + κ tanα (1 − z/(2.5H))]², tanα held to 0.3 and z to 2.5H.
double crestFactor2021(double kappa, double tanAlpha, double z, double H);

// ηB's working, for the book; a crest that was not worked has none.
Working crestWorking2021(const Premises2021& premises);

Premises2021 premises2021(const DesignConditions2021& conditions, double Z);

// What the engineer is told, the case being computed all the same: a factor by hand
// outside GB50009-2012's range or below the crest's own, acid sealant on laminated glass,
// a panel weight on the joint, a 100-year life.
std::vector<std::string> conditionWarnings2021(const DesignConditions2021& conditions,
                                               const Premises2021& premises, bool laminatedGlass);

} // namespace glassfin
