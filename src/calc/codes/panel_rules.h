#pragma once
// The panel's rules of JGJ102-2003 that the input and both bases take, each written once as a
// formula: the engine evaluates it with value(), the 2021 book renders the same tree.

#include "calc/codes/jgj102.h"
#include "calc/text/formula.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace glassfin {

// te of insulating glass is this share of ∛(t1³ + t2³); laminated glass takes it whole (6.1.4,
// 6.1.5).
inline constexpr double insulatingThicknessFactor = 0.95;

namespace panel_rules {

namespace f = formula;

// ∛x as the equivalent thickness has always been evaluated, std::pow(x, 1.0 / 3.0): std::cbrt
// differs from it in the last bit, and te reaches both bases' outputs.
template <f::Expression E> struct CubeRootByPow : f::Node {
    f::Root<f::RootKind::cube, E> root;
    double value() const { return std::pow(root.inner.value(), 1.0 / 3.0); }
    double printed(int s) const { return std::pow(root.inner.printed(s), 1.0 / 3.0); }
    bool hidden() const { return false; }
    f::Binding binding(f::Side side) const { return root.binding(side); }
    void render(WorkingText& out, f::Side side, int s) const { root.render(out, side, s); }
};
inline f::Num cubeRootByPow(f::Num x) {
    return {std::pow(x.x, 1.0 / 3.0)};
}
template <f::Expression E> CubeRootByPow<E> cubeRootByPow(E e) {
    return {{}, {{}, std::move(e)}};
}

// ti³ by std::pow, as the input reads it.
inline auto paneCube(auto build, Symbol t, double thickness) {
    return f::pow(build.given(t, thickness), build.number(3));
}

// te = 0.95∛(t1³+t2³) of insulating glass, ∛(t1³+t2³) of laminated glass.
inline auto equivalentThicknessFormula(auto build, double t1, double t2, bool laminated) {
    auto sum = paneCube(build, {"t", "1"}, t1) + paneCube(build, {"t", "2"}, t2);
    return f::unlessOne(build.constant({}, laminated ? 1.0 : insulatingThicknessFactor)) *
           cubeRootByPow(sum);
}

// The span a in mm, for a span in metres as the engineer gives it.
inline auto spanFormula(auto build, double aMetres) {
    return build.named({"a"}, build.number(1000) * build.given({}, aMetres), Digits::given);
}

// A load in kN/m² put into a formula in N/mm².
inline auto perSquareMillimetre(auto build, Symbol q, double kNPerSquareMetre) {
    return build.named(q, build.worked({}, kNPerSquareMetre) / build.number(1000));
}

// D = E te³ / (12 (1 − ν²)), 6.1.3-1.
template <f::Term T> auto rigidityFormula(auto build, T te) {
    return build.constant({"E"}, elasticModulus) * f::power<3>(te) /
           (build.number(12) *
            (build.number(1) - f::power<2>(build.constant({"ν"}, poissonRatio))));
}

// θ = q a⁴ / (E t⁴), 6.1.2-3, q in N/mm² and a in mm.
template <f::Term Q, f::Term A, f::Term T> auto thetaFormula(auto build, Q q, A a, T t) {
    return q * f::power<4>(a) / (build.constant({"E"}, elasticModulus) * f::power<4>(t));
}

// σ = 6 m q a² η / t², 6.1.2-1, q in N/mm² and a in mm.
template <f::Term Q, f::Term A, f::Term Eta, f::Term T>
auto bendingStressFormula(auto build, Q q, A a, Eta eta, T t) {
    return build.number(6) * build.constant({"m"}, momentCoefficient) * q * f::power<2>(a) * eta /
           f::power<2>(t);
}

// The limit a/60 in mm, 6.1.3.
inline auto deflectionLimitFormula(auto build, double aMetres) {
    return spanFormula(build, aMetres) / build.number(panelDeflectionDivisor);
}

// Two neighbouring rows of Table 6.1.2-2, between which η is interpolated linearly.
struct EtaRow {
    double theta;
    double eta;
};
struct EtaInterval {
    EtaRow low;
    EtaRow high;
};

// The rows about θ when 5 < θ < 400; none at the table's ends or beyond them.
std::optional<EtaInterval> etaInterval(double theta);

// η by linear interpolation between the rows about θ.
inline auto interpolatedEtaFormula(auto build, Symbol theta, double value, const EtaInterval& r) {
    return build.number(r.low.eta) - (build.worked(theta, value) - build.number(r.low.theta)) *
                                         ((build.number(r.low.eta) - build.number(r.high.eta)) /
                                          (build.number(r.high.theta) - build.number(r.low.theta)));
}

} // namespace panel_rules

// te of a two-pane panel, mm.
double equivalentThickness(double t1, double t2, bool laminated);

// η of Table 6.1.2-2, interpolated linearly; 1 up to θ = 5, 0.5 from θ = 400.
double reductionFactor(double theta);

// The working of η for the book: the interpolation, or the table's end value.
Working reductionWorking(Symbol eta, Symbol theta, double thetaValue);

} // namespace glassfin
