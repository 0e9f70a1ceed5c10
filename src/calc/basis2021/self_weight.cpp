#include "calc/basis2021/self_weight.h"

#include "calc/checks/not_computed.h"
#include "calc/codes/fin_rules.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"

namespace glassfin {
namespace {

namespace f = formula;

// Each quantity's formula, evaluated by the engine and rendered by the book.

auto unitWeight() {
    return f::constant({"γ", "g"}, glassUnitWeight);
}

// kN/m² of the panel's glass, t in mm.
auto panelAreaWeightFormula(double t) {
    return unitWeight() * f::given({"t"}, t) / f::number(1000);
}

auto panelWeightFormula(double t, double a, double b) {
    return f::named({"g", "panel"}, panelAreaWeightFormula(t)) * f::given({"a"}, a) *
           f::given({"b"}, b);
}

// Divided by 10⁶ once, at the end, that the formula reads as it is computed.
auto finWeightFormula(double lt, double Lbxz, double b) {
    return unitWeight() * f::given({"l", "t"}, lt) * f::given({"h", "r"}, Lbxz) *
           f::given({"b"}, b) / f::number(1e6);
}

auto panelGk(const SelfWeight2021& s) {
    return f::worked({"G", "k,panel"}, s.GkPanel);
}
auto finGk(const SelfWeight2021& s) {
    return f::worked({"G", "k,fin"}, s.GkFin);
}
auto blades(const SelfWeight2021& s) {
    return f::constant({"n", "f"}, s.finCount);
}
auto designFactors(const SelfWeight2021& s) {
    return f::constant({"γ", "0"}, s.gamma0) * f::constant({"γ", "G"}, weightPartialFactor2021);
}

auto panelDesignFormula(const SelfWeight2021& s) {
    return designFactors(s) * panelGk(s);
}
auto finDesignFormula(const SelfWeight2021& s) {
    return designFactors(s) * finGk(s);
}

auto panelClampFormula(const SelfWeight2021& s) {
    return panelDesignFormula(s) / f::given({"n"}, s.clampsPerPanel);
}
auto finClampFormula(const SelfWeight2021& s) {
    return finDesignFormula(s) / f::given({"n", "fin"}, s.clampsPerFin);
}

// The panel and the fins at one joint.
auto weightFormula(const SelfWeight2021& s) {
    return panelGk(s) + blades(s) * finGk(s);
}

auto beamLoadFormula(const SelfWeight2021& s) {
    return weightFormula(s) / f::given({"a"}, s.a);
}
auto beamDesignFormula(const SelfWeight2021& s) {
    return f::constant({"γ", "G"}, weightPartialFactor2021) * f::worked({"g", "k"}, s.gk);
}

auto endReactionFormula(const SelfWeight2021& s) {
    return f::worked({"W", "d"}, s.Wd) * f::given({"b"}, s.b) / (f::number(2) * blades(s));
}

auto inPlaneSeismicFormula(const SelfWeight2021& s) {
    return f::constant({"β", "E"}, betaE) * f::constant({"α", "max"}, s.alphaMax) *
           weightFormula(s);
}
auto inPlaneSeismicDesignFormula(const SelfWeight2021& s) {
    return f::constant({"γ", "Eh"}, supportSeismicFactor2021) * f::worked({"P", "Ek"}, s.PEk);
}

auto weightStressFormula(const SelfWeight2021& s) {
    return designFactors(s) * unitWeight() * f::given({"b"}, s.b) / f::number(1000);
}

// Gd,panel in N over the bond, c joints w wide along the height in mm.
auto permanentStressFormula(const SelfWeight2021& s) {
    return panelDesignFormula(s) * f::number(1000) /
           (f::number(s.joints) * f::given({"w"}, s.w) * f::number(1000) * f::given({"b"}, s.b));
}

} // namespace

double panelWeight2021(double t, double a, double b) {
    return panelWeightFormula(t, a, b).value();
}

double finWeight2021(double lt, double Lbxz, double b) {
    return finWeightFormula(lt, Lbxz, b).value();
}

SelfWeight2021 selfWeight2021(const DesignInput& input, const DesignConditions2021& conditions,
                              double gamma0, double alphaMax, double Lbxz, double Wd, double w) {
    SelfWeight2021 s;
    s.gamma0 = gamma0;
    s.finCount = finTypeRule(input.finType).blades;
    s.t = input.t;
    s.lt = input.lt;
    s.Lbxz = Lbxz;
    s.a = input.a;
    s.b = input.b;
    s.alphaMax = alphaMax;
    s.Wd = Wd;
    s.w = w;
    s.GkPanel = panelWeight2021(input.t, input.a, input.b);
    s.GkFin = finWeight2021(input.lt, Lbxz, input.b);
    s.GdPanel = panelDesignFormula(s).value();
    s.GdFin = finDesignFormula(s).value();
    s.clampsPerPanel = conditions.clampsPerPanel;
    s.clampsPerFin = conditions.clampsPerFin;
    s.NdPanel = panelClampFormula(s).value();
    s.NdFin = finClampFormula(s).value();
    s.gk = beamLoadFormula(s).value();
    s.gkDesign = beamDesignFormula(s).value();
    s.endReaction = endReactionFormula(s).value();
    s.PEk = inPlaneSeismicFormula(s).value();
    s.PEkDesign = inPlaneSeismicDesignFormula(s).value();
    s.sigmaWeight = weightStressFormula(s).value();
    s.onJoint = conditions.selfWeightPath == SelfWeightPath::joint;
    // A flush joint has a joint of its own on each vertical edge; a fixed one half the fin.
    s.joints = input.finStyle == kinds::flushStyle ? 2 : 1;
    s.bondArea = s.joints * w * 1000 * input.b;
    s.tauG = permanentStressFormula(s).value();
    return s;
}

SelfWeightWorking2021 selfWeightWorking2021(const SelfWeight2021& s) {
    using f::working;
    constexpr std::string_view weightClause = "JGJ102-2003 5.3.1";
    constexpr std::string_view clampClause = "JGJ102-2003 5.4.2-2, 7.1.7";
    constexpr std::string_view supportClause = "JGJ102-2003 7.1.3";
    constexpr std::string_view seismicClause = "JGJ102-2003 5.3.5, 5.3.6";
    return {
        working({"g", "panel"}, weightClause, panelAreaWeightFormula(s.t)),
        working({"G", "k,panel"}, weightClause, panelWeightFormula(s.t, s.a, s.b)),
        working({"G", "k,fin"}, weightClause, finWeightFormula(s.lt, s.Lbxz, s.b)),
        working({"N", "d,panel"}, clampClause, panelClampFormula(s)),
        working({"N", "d,fin"}, clampClause, finClampFormula(s)),
        working({"g", "k"}, supportClause, beamLoadFormula(s)),
        working({"g", "d"}, supportClause, beamDesignFormula(s)),
        working({"R"}, supportClause, endReactionFormula(s)),
        working({"P", "Ek"}, seismicClause, inPlaneSeismicFormula(s)),
        working({"P", "E"}, seismicClause, inPlaneSeismicDesignFormula(s)),
        working({"σ", "G"}, "JGJ102-2003 5.4.2-2", weightStressFormula(s)),
        working({"τ", "G"}, "JGJ102-2003 5.6.2", permanentStressFormula(s)),
    };
}

// gk alone is left out: a span of next to nothing spreads the fin's weight over it without
// bound, and gk is a statement for the structure's designer, not a check.
std::optional<std::string_view> SelfWeight2021::outOfRange() const {
    return firstOutOfRange({{"Gk", GkPanel},
                            {"Gk,fin", GkFin},
                            {"Gd", GdPanel},
                            {"Gd,fin", GdFin},
                            {"Nd", NdPanel},
                            {"Nd,fin", NdFin},
                            {"R", endReaction},
                            {"PEk", PEk},
                            {"τG", tauG}});
}

void appendSelfWeightRecords2021(const SelfWeight2021& s, const DesignConditions2021& c, bool hung,
                                 std::vector<CheckRecord>& records) {
    constexpr std::string_view clampClause = "JGJ102-2003 7.1.7";
    if (hung) {
        if (c.clampRatedLoad) {
            records.push_back(
                checkRecord(CheckId::clampPanel, clampClause, s.NdPanel, *c.clampRatedLoad));
            records.push_back(
                checkRecord(CheckId::clampFin, clampClause, s.NdFin, *c.clampRatedLoad));
        } else {
            records.push_back(notComputedRecord(CheckId::clampPanel, clampClause));
            records.push_back(notComputedRecord(CheckId::clampFin, clampClause));
        }
    }
    if (s.onJoint) {
        records.push_back(checkRecord(CheckId::sealantPermanent, "JGJ102-2003 5.6.2", s.tauG,
                                      permanentSealantStrength2021));
    }
}

} // namespace glassfin
