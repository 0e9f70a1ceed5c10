/*
 * Finds the moment at which a glass fin blade buckles sideways, and from it the design resistance
 * and the printed working. The closed formulas are templates on `build`: finBuckling evaluates
 * them with f::numbers, and finStabilityWorking renders the same ones with f::terms, so a change
 * to a formula reaches both the value and the text. finBucklingOf decides whether a case needs the
 * calculation, gathers its data and calls finBuckling, whose result keeps a copy of that data.
 * finStabilityWorking must follow the same branches as finBuckling, because it dereferences the
 * optionals filled there.
 */
#include "calc/basis2021/fin_stability.h"

#include "calc/codes/clauses.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "calc/text/formula.h"

#include <algorithm>
#include <cmath>

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

// The mechanics works in N·mm, the book in kN·m.
constexpr double newtonMillimetresPerKilonewtonMetre = 1e6;

auto shearModulusFormula(auto build) {
    return build.constant({"E"}, elasticModulus) /
           (build.number(2) * (build.number(1) + build.constant({"ν"}, poissonRatio)));
}

// J = h t³ [1/3 − 0.21 (t/h)(1 − t⁴/(12 h⁴))], Roark's solid rectangle.
auto torsionFormula(auto build, Symbol ply, double h, double t) {
    // The bracket corrects the thin-strip value h t³/3 for the ends of the section: at t/h = 0.05
    // it is about 0.323, and for a square, t = h, it falls to 1/3 − 0.21 · 11/12 = 0.141. It needs
    // t ≤ h.
    auto H = build.given({"h", "r"}, h);
    auto T = build.given(ply, t);
    return H * f::power<3>(T) *
           (build.number(1) / build.number(3) -
            build.number(0.21) * (T / H) *
                (build.number(1) - f::power<4>(T) / (build.number(12) * f::power<4>(H))));
}

// The layered limit: each ply bends out of plane and twists on its own, a lower bound for any
// interlayer.
auto onePlyBendingFormula(auto build, double h, double t) {
    return build.constant({"E"}, elasticModulus) * build.given({"h", "r"}, h) *
           f::power<3>(build.given({"l", "t"}, t)) / build.number(12);
}
// The cubes are added, not the thicknesses: plies of 12 and 12 mm give 1728 + 1728 = 3456, a
// quarter of the 24³ = 13824 of a solid 24 mm fin.
auto twoPlyBendingFormula(auto build, double h, double t1, double t2) {
    return build.constant({"E"}, elasticModulus) * build.given({"h", "r"}, h) *
           (f::power<3>(build.given({"t", "1"}, t1)) + f::power<3>(build.given({"t", "2"}, t2))) /
           build.number(12);
}

auto onePlyTorsionFormula(auto build, double G, double J) {
    return build.worked({"G"}, G) * build.worked({"J"}, J);
}
// G times the sum of the plies' own torsion constants, so the two plies twist side by side with no
// coupling between them.
auto twoPlyTorsionFormula(auto build, double G, double J1, double J2) {
    return build.worked({"G"}, G) * (build.worked({"J", "1"}, J1) + build.worked({"J", "2"}, J2));
}

// In-plane every ply shares the moment, as 7.3.6 has it.
auto sectionModulusFormula(auto build, double lt, double h) {
    // `lt` is the sum of both plies here, unlike in the bending and torsion formulas: 24 mm by 500
    // mm gives 24 · 500² / 6 = 10⁶ mm³.
    return build.given({"l", "t"}, lt) * f::power<2>(build.given({"h", "r"}, h)) / build.number(6);
}

// The bonded line from the centroid: the fin's edge behind the panels, or the middle of the
// joint between their edges, p further in for a fin standing out.
auto backBondedLineFormula(auto build, double h) {
    return build.given({"h", "r"}, h) / build.number(2);
}
auto flushBondedLineFormula(auto build, double h, double w) {
    return build.given({"h", "r"}, h) / build.number(2) -
           build.given({"t", "j"}, w) / build.number(2);
}
// With h = 400, p = 50 and w = 20 mm the line lies 200 − 50 − 10 = 140 mm from the centroid; with
// p = 0 it would be the flush formula's 190 mm.
auto protrudingBondedLineFormula(auto build, double h, double p, double w) {
    return build.given({"h", "r"}, h) / build.number(2) - build.given({"p"}, p) -
           build.given({"t", "j"}, w) / build.number(2);
}

// 骑缝或后置式: the fin's edge slides along the bonded faces, the joint in shear.
auto shearJointFormula(auto build, double Gs, double w, double ts) {
    return build.given({"G", "s"}, Gs) * build.given({"w"}, w) / build.given({"t", "s"}, ts);
}
// 平齐或突出式: one joint pressed and one pulled, 2 E_s w / t_s with E_s = 3 G_s, the
// unconfined (lower) value of an incompressible layer.
auto pressedJointFormula(auto build, double Gs, double w, double ts) {
    return build.number(6) * build.given({"G", "s"}, Gs) * build.given({"t", "j"}, w) /
           build.given({"t", "s"}, ts);
}

// The line load belongs to the joint and is shared equally by its blades: 6 kN/m on two blades is
// 3 kN/m each. Every moment after this is per blade.
auto bladeLoadFormula(auto build, double Wd, double blades) {
    return build.worked({"W", "d"}, Wd) / build.number(blades);
}

// kN/m by m² is kN·m.
auto designMomentFormula(auto build, double wd, double b) {
    // The midspan moment of a simply supported span: 3 kN/m over 10 m gives 3 · 100 / 8 = 37.5
    // kN·m. `b` stays in metres here, while the beam's length is in millimetres.
    return build.worked({"w", "d"}, wd) * f::power<2>(build.given({"b"}, b)) / build.number(8);
}

auto governingMomentFormula(auto build, double suction, double pressure) {
    return f::min(build.worked({"M", "cr,T"}, suction), build.worked({"M", "cr,C"}, pressure));
}

auto bucklingFactorFormula(auto build, double Mcr, double MEd) {
    return build.worked({"M", "cr"}, Mcr) / build.worked({"M", "Ed"}, MEd);
}

auto factorResistanceFormula(auto build, double Mcr, double K) {
    return build.worked({"M", "cr"}, Mcr) / build.given({"K"}, K);
}

// W_y f is N·mm: M_cr is written as the N·mm it makes.
auto slendernessFormula(auto build, double Wy, bool designStrength, double f, double Mcr) {
    // The symbol follows the source of the value: f_g when the edge strength is used, f_LT when a
    // separate strength was entered for the slenderness.
    auto strength = designStrength ? build.constant({"f", "g"}, f) : build.given({"f", "LT"}, f);
    // With W_y = 10⁶ mm³, f = 50 N/mm² and M_cr = 50 kN·m, both sides of the fraction are 5·10⁷
    // N·mm and the slenderness is 1. Without the factor 10⁶ it would come out a thousand times too
    // large.
    return f::sqrt(build.worked({"W", "y"}, Wy) * strength /
                   build.named({"M", "cr"}, build.number(newtonMillimetresPerKilonewtonMetre) *
                                                build.worked({}, Mcr)));
}

// The form of EN 1993-1-1 6.3.2.2 with the printed curve's constants.
auto phiFormula(auto build, double alpha, double lambda0, double lambda) {
    auto l = build.worked({"λ̄", "LT"}, lambda);
    return build.number(0.5) *
           (build.number(1) +
            build.given({"α", "LT"}, alpha) * (l - build.given({"λ̄", "LT,0"}, lambda0)) +
            f::power<2>(l));
}
// With α = 0.5, λ₀ = 0.2 and λ = 1, Φ is 0.5 (1 + 0.4 + 1) = 1.2 and χ is 1 / (1.2 + √0.44) =
// 0.537. The minimum with 1 keeps the resistance from exceeding W_y f_d.
auto chiFormula(auto build, double phi, double lambda) {
    auto p = build.worked({"Φ", "LT"}, phi);
    return f::min(build.number(1),
                  build.number(1) / (p + f::sqrt(f::power<2>(p) -
                                                 f::power<2>(build.worked({"λ̄", "LT"}, lambda)))));
}

auto curveResistanceFormula(auto build, double chi, double Wy, double fd) {
    return build.worked({"χ", "LT"}, chi) * build.worked({"W", "y"}, Wy) *
           build.constant({"f", "g"}, fd) / build.number(newtonMillimetresPerKilonewtonMetre);
}

// A value the mechanics found, with no formula to print: the book says how it is found.
Working foundValue(Symbol symbol, std::string_view cited, double x) {
    // The formula text is the result itself, so the entry prints as a plain value with its symbol
    // and clause.
    Working w;
    w.symbol = symbol;
    w.clause = std::string(cited);
    w.value = x;
    w.formula = resultText(x);
    return w;
}

// A non-finite moment stays non-finite through the division, which the isfinite tests in
// finBuckling depend on.
double kilonewtonMetres(double Nmm) {
    return Nmm / newtonMillimetresPerKilonewtonMetre;
}

} // namespace

double rectangleTorsionConstant(double h, double t) {
    return torsionFormula(f::numbers, {"t"}, h, t).value();
}

// For the same joint the flush form is six times as stiff: G_s = 0.5 N/mm², w = 12 mm and t_s = 6
// mm give 6 N/mm² pressed and 1 N/mm² in shear.
double jointStiffness(bool flush, double Gs, double w, double ts) {
    return flush ? pressedJointFormula(f::numbers, Gs, w, ts).value()
                 : shearJointFormula(f::numbers, Gs, w, ts).value();
}

FinBuckling finBuckling(const FinStabilityData& d) {
    FinBuckling r;
    r.data = d;
    r.G = shearModulusFormula(f::numbers).value();
    // A second ply of zero thickness is what marks a monolithic fin; finStabilityWorking makes the
    // same test.
    bool laminated = d.t2 > 0;
    r.L = 1000 * d.b;
    r.J1 = rectangleTorsionConstant(d.h, d.t1);
    if (laminated) {
        r.J2 = rectangleTorsionConstant(d.h, d.t2);
        r.EIz = twoPlyBendingFormula(f::numbers, d.h, d.t1, d.t2).value();
        r.GJ = twoPlyTorsionFormula(f::numbers, r.G, r.J1, r.J2).value();
    } else {
        r.EIz = onePlyBendingFormula(f::numbers, d.h, d.t1).value();
        r.GJ = onePlyTorsionFormula(f::numbers, r.G, r.J1).value();
    }
    r.Wy = sectionModulusFormula(f::numbers, d.t1 + d.t2, d.h).value();
    r.er = !d.flush  ? backBondedLineFormula(f::numbers, d.h).value()
           : d.p > 0 ? protrudingBondedLineFormula(f::numbers, d.h, d.p, d.w).value()
                     : flushBondedLineFormula(f::numbers, d.h, d.w).value();
    r.wd = bladeLoadFormula(f::numbers, d.Wd, d.blades).value();
    r.MEd = designMomentFormula(f::numbers, r.wd, d.b).value();
    // The search for a critical moment stops at 100 times the larger of the design moment and W_y
    // f_d. With M_Ed = 37.5 kN·m as the larger, the cap is 3750 kN·m.
    double capNmm = 100 * std::max(r.MEd * newtonMillimetresPerKilonewtonMetre, r.Wy * d.fd);

    // The first solution is made before the joint's stiffness is set, and its result stands as
    // M_cr when the joint's data are incomplete.
    LateralBeam beam{r.L, r.EIz, r.GJ};
    r.MUnrestrained =
        kilonewtonMetres(ritzCriticalMoment(beam, ReferenceLoad::uniformLine, capNmm).Mcr);
    r.Mcr = r.MUnrestrained;
    if (d.ts && d.Gs) {
        r.k = jointStiffness(d.flush, *d.Gs, d.w, *d.ts);
        beam.k = *r.k;
        // The load enters through the joint: it acts on the bonded line.
        beam.zr = beam.zq = r.er;
        r.MSuction =
            kilonewtonMetres(ritzCriticalMoment(beam, ReferenceLoad::uniformLine, capNmm).Mcr);
        // Pressure reverses the side on which the joint and the load act relative to the
        // compressed edge, so both offsets change sign together; the stiffness set above stays in
        // force.
        beam.zr = beam.zq = -r.er;
        r.MPressure =
            kilonewtonMetres(ritzCriticalMoment(beam, ReferenceLoad::uniformLine, capNmm).Mcr);
        // If suction gives 80 kN·m and pressure has no finite result, M_cr is 80. If neither is
        // finite, M_cr is the cap and λ_cr comes out at 100 or more.
        if (std::isfinite(*r.MSuction) && std::isfinite(*r.MPressure)) {
            r.Mcr = governingMomentFormula(f::numbers, *r.MSuction, *r.MPressure).value();
        } else {
            // A direction that does not buckle below the cap does not govern; where neither
            // does, the cap is a lower bound of M_cr.
            r.Mcr = std::isfinite(*r.MSuction)    ? *r.MSuction
                    : std::isfinite(*r.MPressure) ? *r.MPressure
                                                  : kilonewtonMetres(capNmm);
        }
    }
    r.lambdaCr = bucklingFactorFormula(f::numbers, r.Mcr, r.MEd).value();
    // Without the joint's stiffness the critical moment and λ_cr are still reported, but no
    // resistance or ratio is formed.
    if (!r.k) {
        return r;
    }
    // Each criterion needs its own inputs; if one is absent, MRd stays empty, and callers read
    // that as not computed.
    if (d.method == StabilityCriterion::factor && d.K) {
        r.MRd = factorResistanceFormula(f::numbers, r.Mcr, *d.K).value();
    } else if (d.method == StabilityCriterion::curve && d.alpha && d.lambda0) {
        r.lambdaLT =
            slendernessFormula(f::numbers, r.Wy, !d.fSlender, d.fSlender.value_or(d.fd), r.Mcr)
                .value();
        r.phi = phiFormula(f::numbers, *d.alpha, *d.lambda0, r.lambdaLT).value();
        // Up to λ₀ there is no reduction, and the curve must not be evaluated there: with α = 0.5,
        // λ₀ = 1.2 and λ = 1, Φ is 0.95 and the root would be of 0.9025 − 1.
        r.chi = r.lambdaLT <= *d.lambda0 ? 1 : chiFormula(f::numbers, r.phi, r.lambdaLT).value();
        // The resistance uses f_d even when the slenderness was found with its own strength.
        r.MRd = curveResistanceFormula(f::numbers, r.chi, r.Wy, d.fd).value();
    }
    if (r.MRd) {
        r.ratio = r.MEd / *r.MRd;
    }
    return r;
}

FinStabilityWorking finStabilityWorking(const FinBuckling& r) {
    using f::working;
    const FinStabilityData& d = r.data;
    const std::string cited(clause(ClauseId::jgj102_7_3_7));
    bool laminated = d.t2 > 0;
    // The entries follow the order of FinStabilityWorking's fields. Each {} holds the place of an
    // optional that is filled below where the case reaches it, so a new field needs its entry at
    // the same position.
    FinStabilityWorking w{
        working({"G"}, citation({ClauseId::jgj102_5_2_8, ClauseId::jgj102_5_2_9}),
                shearModulusFormula(f::terms)),
        working(
            {"J", laminated ? "1" : ""}, cited,
            torsionFormula(f::terms, {laminated ? "t" : "l", laminated ? "1" : "t"}, d.h, d.t1)),
        {},
        laminated ? working({"EI", "z"}, cited, twoPlyBendingFormula(f::terms, d.h, d.t1, d.t2))
                  : working({"EI", "z"}, cited, onePlyBendingFormula(f::terms, d.h, d.t1)),
        laminated ? working({"GJ"}, cited, twoPlyTorsionFormula(f::terms, r.G, r.J1, r.J2))
                  : working({"GJ"}, cited, onePlyTorsionFormula(f::terms, r.G, r.J1)),
        working({"W", "y"}, cited, sectionModulusFormula(f::terms, d.t1 + d.t2, d.h)),
        !d.flush  ? working({"e", "r"}, cited, backBondedLineFormula(f::terms, d.h))
        : d.p > 0 ? working({"e", "r"}, cited, protrudingBondedLineFormula(f::terms, d.h, d.p, d.w))
                  : working({"e", "r"}, cited, flushBondedLineFormula(f::terms, d.h, d.w)),
        {},
        {},
        working({"M", "Ed"}, cited, designMomentFormula(f::terms, r.wd, d.b)),
        foundValue({"M", "cr,0"}, cited, r.MUnrestrained),
        {},
        {},
        {},
        working({"λ", "cr"}, cited, bucklingFactorFormula(f::terms, r.Mcr, r.MEd)),
        {},
        {},
        {},
        {},
    };
    if (laminated) {
        w.J2 = working({"J", "2"}, cited, torsionFormula(f::terms, {"t", "2"}, d.h, d.t2));
    }
    // One blade takes the whole joint load, so its value is printed without a division by 1.
    if (d.blades != 1) {
        w.wd = working({"w", "d"}, cited, bladeLoadFormula(f::terms, d.Wd, d.blades));
    } else {
        w.wd = foundValue({"w", "d"}, cited, r.wd);
    }
    // A stiffness in the result implies that G_s, t_s and both directional moments were set in the
    // same branch of finBuckling, so they can be dereferenced here.
    if (r.k) {
        w.k = d.flush ? working({"k"}, cited, pressedJointFormula(f::terms, *d.Gs, d.w, *d.ts))
                      : working({"k"}, cited, shearJointFormula(f::terms, *d.Gs, d.w, *d.ts));
        // A direction that does not buckle has no working: the book says so in words.
        if (std::isfinite(*r.MSuction)) {
            w.MSuction = foundValue({"M", "cr,T"}, cited, *r.MSuction);
        }
        if (std::isfinite(*r.MPressure)) {
            w.MPressure = foundValue({"M", "cr,C"}, cited, *r.MPressure);
        }
        // The lower of two moments is shown as a formula when both exist; with one or none there
        // is no minimum to print.
        if (w.MSuction && w.MPressure) {
            w.Mcr = working({"M", "cr"}, cited,
                            governingMomentFormula(f::terms, *r.MSuction, *r.MPressure));
        }
    }
    if (!r.MRd) {
        return w;
    }
    // MRd being present proves that K was given under the factor method, and that α and λ₀ were
    // given under the curve.
    if (!r.curve()) {
        w.MRd = working({"M", "Rd"}, cited, factorResistanceFormula(f::terms, r.Mcr, *d.K));
        return w;
    }
    w.lambdaLT =
        working({"λ̄", "LT"}, cited,
                slendernessFormula(f::terms, r.Wy, !d.fSlender, d.fSlender.value_or(d.fd), r.Mcr));
    // The same limit as in finBuckling: at or below λ₀ the working shows χ = 1 and omits Φ,
    // although the result still holds a number for it.
    if (r.lambdaLT > *d.lambda0) {
        w.phi = working({"Φ", "LT"}, cited, phiFormula(f::terms, *d.alpha, *d.lambda0, r.lambdaLT));
        w.chi = working({"χ", "LT"}, cited, chiFormula(f::terms, r.phi, r.lambdaLT));
    } else {
        w.chi = working({"χ", "LT"}, cited, f::terms.number(1));
    }
    w.MRd = working({"M", "Rd"}, cited, curveResistanceFormula(f::terms, r.chi, r.Wy, d.fd));
    return w;
}

std::optional<FinBuckling> finBucklingOf(const DesignInput& input, double hr, double Wd, double fd,
                                         double w) {
    const DesignConditions2021& c = input.inputs2021.conditions;
    // A shear modulus, a factor K or an α asks for the calculation at any height; a joint
    // thickness, λ₀ or slenderness strength alone does not.
    bool asked = c.sealantShearModulus || c.finStabilityFactor || c.finStabilityAlpha;
    if (!(input.b > stabilityAdvisedHeight) && !asked) {
        return std::nullopt;
    }
    FinStabilityData d;
    d.b = input.b;
    d.h = hr;
    // A laminated fin passes its two plies separately, since their stiffnesses are found ply by
    // ply; a monolithic one passes its full thickness and 0.
    d.t1 = input.isLaminatedFin ? input.finT1 : input.lt;
    d.t2 = input.isLaminatedFin ? input.finT2 : 0;
    d.blades = input.finType == kinds::doubleFin ? 2 : 1;
    d.Wd = Wd;
    d.flush = input.finStyle == kinds::flushStyle;
    d.w = w;
    // A protrusion entered for another style is dropped, so p > 0 implies a flush fin.
    d.p = d.flush ? c.finProtrusion : 0;
    d.ts = c.jointThickness;
    d.Gs = c.sealantShearModulus;
    d.fd = fd;
    d.method = c.finStabilityMethod;
    d.K = c.finStabilityFactor;
    d.alpha = c.finStabilityAlpha;
    d.lambda0 = c.finStabilityLambda0;
    d.fSlender = c.finStabilitySlendernessStrength;
    return finBuckling(d);
}

} // namespace glassfin::basis2021
