#pragma once
// The fin's out-of-plane (lateral-torsional) stability: the elastic critical moment of each
// blade, fork-supported over b, with the structural joint as a continuous lateral spring on its
// bonded edge, under suction (bonded edge in tension) and pressure (in compression); the
// design moment, the buckling factor and the ratio of the engineer's criterion. JGJ102-2003
// 7.3.7 asks for the check and gives no method: the mechanics is classical (lateral_buckling.h).

#include "calc/basis2021/lateral_buckling.h"
#include "calc/input/condition_entries_2021.h"
#include "calc/text/working.h"

#include <optional>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2021 {

// What the fin's stability is found from, N and mm.
struct FinStabilityData {
    double b = 0;             // m
    double h = 0;             // mm, the chosen depth
    double t1 = 0;            // mm, the one ply or the first
    double t2 = 0;            // mm, the second ply of a laminated fin; 0 for a monolithic one
    double blades = 1;        // blades at each joint: 1 单肋, 2 双肋
    double Wd = 0;            // kN/m = N/mm, the governing combination's line load on a joint
    bool flush = false;       // 平齐或突出式: the fin between the panels' edges
    double w = 0;             // mm, the joint's bond width
    double p = 0;             // mm, 突出式: how far the fin stands beyond the panels' face
    std::optional<double> ts; // mm, the joint's thickness
    std::optional<double> Gs; // N/mm², the sealant's shear modulus
    double fd = 0;            // N/mm², the fin's edge strength
    StabilityCriterion method = StabilityCriterion::factor;
    std::optional<double> K;        // the least buckling factor the design requires
    std::optional<double> alpha;    // α_LT of the printed curve
    std::optional<double> lambda0;  // λ̄_LT,0
    std::optional<double> fSlender; // N/mm², the slenderness's strength; none: fd
};

// Moments in kN·m, as the book prints them; the mechanics works in N·mm.
struct FinBuckling {
    FinStabilityData data;
    double L = 0;             // mm
    double G = 0;             // N/mm²
    double J1 = 0, J2 = 0;    // mm⁴, each ply's torsion constant; J2 = 0 for one ply
    double EIz = 0;           // N·mm², the plies each on their own
    double GJ = 0;            // N·mm²
    double Wy = 0;            // mm³, every ply
    double er = 0;            // mm, the bonded line from the centroid
    std::optional<double> k;  // N/mm², the joint's lateral stiffness; none without ts and Gs
    double wd = 0;            // kN/m per blade
    double MEd = 0;           // kN·m per blade, wd b²/8
    double MUnrestrained = 0; // kN·m, k = 0 (both directions alike)
    // With the joint; `notCritical` where no finite moment lies below the cap, none without
    // the joint's stiffness.
    std::optional<double> MSuction, MPressure;
    double Mcr = 0;      // kN·m, the lower direction (the unrestrained one without the joint)
    double lambdaCr = 0; // M_cr / M_Ed
    // The curve's slenderness, Φ and reduction factor, 稳定曲线法 only.
    double lambdaLT = 0;
    double phi = 0;
    double chi = 1;
    // The design resistance: M_cr / K (稳定系数法) or χ W_y f_d (稳定曲线法), kN·m; none while
    // an input is missing. The ratio is M_Ed over it.
    std::optional<double> MRd;
    std::optional<double> ratio;

    bool restrained() const { return k.has_value(); }
    bool curve() const { return data.method == StabilityCriterion::curve; }
};

// Torsion constant of a solid rectangle h by t (t ≤ h).
double rectangleTorsionConstant(double h, double t);

// 骑缝或后置式: G_s w / t_s, the fin's edge in shear; 平齐或突出式: 6 G_s w / t_s, one joint
// pressed and one pulled, E_s = 3 G_s.
double jointStiffness(bool flush, double Gs, double w, double ts);

FinBuckling finBuckling(const FinStabilityData& data);

// The fin's data from the case at depth hr, the joint's width w and the line load Wd (kN/m);
// none for a fin of 8 m or less that asks for nothing of it, so that its calculation stays
// as quick as it was.
std::optional<FinBuckling> finBucklingOf(const DesignInput& input, double hr, double Wd, double fd,
                                         double w);

// The working of each quantity, as the book prints it; a quantity the case does not reach
// (the joint's without it, the curve's under the factor) has none.
struct FinStabilityWorking {
    Working G, J1;
    std::optional<Working> J2;
    Working EIz, GJ, Wy, er;
    std::optional<Working> k, wd;
    Working MEd, MUnrestrained;
    std::optional<Working> MSuction, MPressure, Mcr;
    Working lambdaCr;
    std::optional<Working> lambdaLT, phi, chi, MRd;
};
FinStabilityWorking finStabilityWorking(const FinBuckling& f);

} // namespace glassfin::basis2021
