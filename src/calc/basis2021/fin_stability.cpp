#include "calc/basis2021/fin_stability.h"

#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "calc/text/formula.h"

#include <algorithm>
#include <cmath>

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

auto shearModulusFormula(auto build) {
    return build.constant({"E"}, elasticModulus) /
           (build.number(2) * (build.number(1) + build.constant({"ν"}, poissonRatio)));
}

// J = h t³ [1/3 − 0.21 (t/h)(1 − t⁴/(12 h⁴))], Roark's solid rectangle.
auto torsionFormula(auto build, double h, double t) {
    auto H = build.given({"h"}, h);
    auto T = build.given({"t"}, t);
    return H * f::power<3>(T) *
           (build.number(1) / build.number(3) -
            build.number(0.21) * (T / H) *
                (build.number(1) - f::power<4>(T) / (build.number(12) * f::power<4>(H))));
}

auto jointStiffnessFormula(auto build, bool flush, double Gs, double w, double ts) {
    auto shear = build.given({"G", "s"}, Gs) * build.given({"w"}, w) / build.given({"t", "s"}, ts);
    // An unconfined incompressible layer: E_s = 3 G_s, the lower value.
    return flush ? build.number(2) * build.number(3) * shear : build.number(1) * shear;
}

auto designMomentFormula(auto build, double wd, double L) {
    return build.worked({"w", "d"}, wd) * f::power<2>(build.given({"L"}, L)) / build.number(8);
}

auto slendernessFormula(auto build, double Wy, double f, double Mcr) {
    return f::sqrt(build.worked({"W", "y"}, Wy) * build.given({"f"}, f) /
                   build.worked({"M", "cr"}, Mcr));
}

// The form of EN 1993-1-1 6.3.2.2 with the printed curve's constants.
double reductionFactor(double alpha, double lambda0, double lambda) {
    if (lambda <= lambda0) {
        return 1;
    }
    double phi = 0.5 * (1 + alpha * (lambda - lambda0) + lambda * lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

} // namespace

double FinBuckling::governingMoment() const {
    if (MSuction && MPressure) {
        return std::min(*MSuction, *MPressure);
    }
    return MUnrestrained;
}

double rectangleTorsionConstant(double h, double t) {
    return torsionFormula(f::numbers, h, t).value();
}

double jointStiffness(bool flush, double Gs, double w, double ts) {
    return jointStiffnessFormula(f::numbers, flush, Gs, w, ts).value();
}

FinBuckling finBuckling(const FinStabilityData& d) {
    FinBuckling r;
    double G = shearModulusFormula(f::numbers).value();
    double tSum = d.t1 + d.t2;
    double cubes = d.t1 * d.t1 * d.t1 + d.t2 * d.t2 * d.t2;
    r.L = 1000 * d.b;
    // The layered limit: each ply bends out of plane and twists on its own, a lower bound for
    // any interlayer; in-plane every ply shares the moment.
    r.EIz = elasticModulus * d.h * cubes / 12;
    r.GJ = G * (rectangleTorsionConstant(d.h, d.t1) +
                (d.t2 > 0 ? rectangleTorsionConstant(d.h, d.t2) : 0));
    r.Wy = tSum * d.h * d.h / 6;
    r.er = d.flush ? d.h / 2 - d.p - d.w / 2 : d.h / 2;
    r.wd = d.Wd / d.blades;
    r.MEd = designMomentFormula(f::numbers, r.wd, r.L).value();
    double cap = 100 * std::max(r.MEd, r.Wy * d.fd);

    LateralBeam beam{r.L, r.EIz, r.GJ};
    r.MUnrestrained = ritzCriticalMoment(beam, ReferenceLoad::uniformLine, cap).Mcr;
    if (d.ts && d.Gs) {
        r.k = jointStiffness(d.flush, *d.Gs, d.w, *d.ts);
        beam.k = *r.k;
        // The load enters through the joint: it acts on the bonded line.
        beam.zr = beam.zq = r.er;
        r.MSuction = ritzCriticalMoment(beam, ReferenceLoad::uniformLine, cap).Mcr;
        beam.zr = beam.zq = -r.er;
        r.MPressure = ritzCriticalMoment(beam, ReferenceLoad::uniformLine, cap).Mcr;
    }
    double Mcr = r.governingMoment();
    r.lambdaCr = Mcr / r.MEd;
    if (!r.k) {
        return r;
    }
    if (d.method == StabilityCriterion::factor && d.K) {
        r.MRd = Mcr / *d.K;
    } else if (d.method == StabilityCriterion::curve && d.alpha && d.lambda0) {
        // Not critical: no slenderness, the full section's strength.
        r.lambdaLT =
            std::isfinite(Mcr)
                ? slendernessFormula(f::numbers, r.Wy, d.fSlender.value_or(d.fd), Mcr).value()
                : 0;
        r.chi = reductionFactor(*d.alpha, *d.lambda0, r.lambdaLT);
        r.MRd = r.chi * r.Wy * d.fd;
    }
    if (r.MRd) {
        r.ratio = r.MEd / *r.MRd;
    }
    return r;
}

std::optional<FinBuckling> finBucklingOf(const DesignInput& input, double hr, double Wd, double fd,
                                         double w) {
    const DesignConditions2021& c = input.inputs2021.conditions;
    bool asked = c.sealantShearModulus || c.finStabilityFactor || c.finStabilityAlpha;
    if (!(input.b > stabilityAdvisedHeight) && !asked) {
        return std::nullopt;
    }
    FinStabilityData d;
    d.b = input.b;
    d.h = hr;
    d.t1 = input.isLaminatedFin ? input.finT1 : input.lt;
    d.t2 = input.isLaminatedFin ? input.finT2 : 0;
    d.blades = input.finType == kinds::doubleFin ? 2 : 1;
    d.Wd = Wd;
    d.flush = input.finStyle == kinds::flushStyle;
    d.w = w;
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
