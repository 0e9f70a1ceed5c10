#include "calc/basis2021/self_weight.h"
#include "calc/codes/clauses.h"

#include "calc/checks/not_computed.h"
#include "calc/codes/fin_rules.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

// Each quantity's formula, evaluated by the engine and rendered by the book.

auto unitWeight(auto build) {
    return build.constant({"γ", "g"}, glassUnitWeight);
}

// kN/m² of the panel's glass, t in mm.
auto panelAreaWeightFormula(auto build, double t) {
    return unitWeight(build) * build.given({"t"}, t) / build.number(1000);
}

auto panelWeightFormula(auto build, double t, double a, double b) {
    return build.named({"g", "panel"}, panelAreaWeightFormula(build, t)) * build.given({"a"}, a) *
           build.given({"b"}, b);
}

// Divided by 10⁶ once, at the end, that the formula reads as it is computed.
auto finWeightFormula(auto build, double lt, double hr, double b) {
    return unitWeight(build) * build.given({"l", "t"}, lt) * build.given({"h", "r"}, hr) *
           build.given({"b"}, b) / build.number(1e6);
}

auto panelGk(auto build, const SelfWeight& s) {
    return build.worked({"G", "k,panel"}, s.GkPanel);
}
auto finGk(auto build, const SelfWeight& s) {
    return build.worked({"G", "k,fin"}, s.GkFin);
}
auto blades(auto build, const SelfWeight& s) {
    return build.constant({"n", "f"}, s.finCount);
}
auto designFactors(auto build, const SelfWeight& s) {
    return build.constant({"γ", "0"}, s.gamma0) * build.constant({"γ", "G"}, weightPartialFactor);
}

auto panelDesignFormula(auto build, const SelfWeight& s) {
    return designFactors(build, s) * panelGk(build, s);
}
auto finDesignFormula(auto build, const SelfWeight& s) {
    return designFactors(build, s) * finGk(build, s);
}

auto panelClampFormula(auto build, const SelfWeight& s) {
    return panelDesignFormula(build, s) / build.given({"n"}, s.clampsPerPanel);
}
auto finClampFormula(auto build, const SelfWeight& s) {
    return finDesignFormula(build, s) / build.given({"n", "fin"}, s.clampsPerFin);
}

// The panel and the fins at one joint.
auto weightFormula(auto build, const SelfWeight& s) {
    return panelGk(build, s) + blades(build, s) * finGk(build, s);
}

auto beamLoadFormula(auto build, const SelfWeight& s) {
    return weightFormula(build, s) / build.given({"a"}, s.a);
}
auto beamDesignFormula(auto build, const SelfWeight& s) {
    return build.constant({"γ", "G"}, weightPartialFactor) * build.worked({"g", "k"}, s.gk);
}

auto endReactionFormula(auto build, const SelfWeight& s) {
    return build.worked({"W", "d"}, s.Wd) * build.given({"b"}, s.b) /
           (build.number(2) * blades(build, s));
}

auto inPlaneSeismicFormula(auto build, const SelfWeight& s) {
    return build.constant({"β", "E"}, betaE) * build.constant({"α", "max"}, s.alphaMax) *
           weightFormula(build, s);
}
auto inPlaneSeismicDesignFormula(auto build, const SelfWeight& s) {
    return build.constant({"γ", "Eh"}, supportSeismicFactor) * build.worked({"P", "Ek"}, s.PEk);
}

auto weightStressFormula(auto build, const SelfWeight& s) {
    return designFactors(build, s) * unitWeight(build) * build.given({"b"}, s.b) /
           build.number(1000);
}

// Gd,panel in N over the bond, c joints w wide along the height in mm.
auto permanentStressFormula(auto build, const SelfWeight& s) {
    return panelDesignFormula(build, s) * build.number(1000) /
           (build.number(s.joints) * build.given({"w"}, s.w) * build.number(1000) *
            build.given({"b"}, s.b));
}

} // namespace

double panelWeight(double t, double a, double b) {
    return panelWeightFormula(f::numbers, t, a, b).value();
}

double finWeight(double lt, double hr, double b) {
    return finWeightFormula(f::numbers, lt, hr, b).value();
}

SelfWeight selfWeight(const DesignInput& input, const DesignConditions2021& conditions,
                      double gamma0, double alphaMax, double hr, double Wd, double w) {
    SelfWeight s;
    s.gamma0 = gamma0;
    s.hung = input.inputs2021.support == Support::hung;
    s.finCount = finTypeRule(input.finType).blades;
    s.t = input.t;
    s.lt = input.lt;
    s.hr = hr;
    s.a = input.a;
    s.b = input.b;
    s.alphaMax = alphaMax;
    s.Wd = Wd;
    s.w = w;
    s.GkPanel = panelWeight(input.t, input.a, input.b);
    s.GkFin = finWeight(input.lt, hr, input.b);
    s.GdPanel = panelDesignFormula(f::numbers, s).value();
    s.GdFin = finDesignFormula(f::numbers, s).value();
    s.clampsPerPanel = conditions.clampsPerPanel;
    s.clampsPerFin = conditions.clampsPerFin;
    s.NdPanel = panelClampFormula(f::numbers, s).value();
    s.NdFin = finClampFormula(f::numbers, s).value();
    s.gk = beamLoadFormula(f::numbers, s).value();
    s.gkDesign = beamDesignFormula(f::numbers, s).value();
    s.endReaction = endReactionFormula(f::numbers, s).value();
    s.PEk = inPlaneSeismicFormula(f::numbers, s).value();
    s.PEkDesign = inPlaneSeismicDesignFormula(f::numbers, s).value();
    s.sigmaWeight = weightStressFormula(f::numbers, s).value();
    s.onJoint = conditions.selfWeightPath == SelfWeightPath::joint;
    // A flush joint has a joint of its own on each vertical edge; a fixed one half the fin.
    s.joints = input.finStyle == kinds::flushStyle ? 2 : 1;
    s.bondArea = s.joints * w * 1000 * input.b;
    s.tauG = permanentStressFormula(f::numbers, s).value();
    return s;
}

SelfWeightWorking selfWeightWorking(const SelfWeight& s) {
    using f::working;
    constexpr std::string_view weightClause = clause(ClauseId::jgj102_5_3_1);
    const std::string clampClause = citation({ClauseId::jgj102_5_4_2_2, ClauseId::jgj102_7_1_7});
    // 7.1.3 is the hanging structure's; a standing wall rests on the main structure (5.5.1).
    const std::string_view supportClause =
        clause(s.hung ? ClauseId::jgj102_7_1_3 : ClauseId::jgj102_5_5_1);
    const std::string seismicClause = citation({ClauseId::jgj102_5_3_5, ClauseId::jgj102_5_3_6});
    return {
        working({"g", "panel"}, weightClause, panelAreaWeightFormula(f::terms, s.t)),
        working({"G", "k,panel"}, weightClause, panelWeightFormula(f::terms, s.t, s.a, s.b)),
        working({"G", "k,fin"}, weightClause, finWeightFormula(f::terms, s.lt, s.hr, s.b)),
        working({"N", "d,panel"}, clampClause, panelClampFormula(f::terms, s)),
        working({"N", "d,fin"}, clampClause, finClampFormula(f::terms, s)),
        working({"g", "k"}, supportClause, beamLoadFormula(f::terms, s)),
        working({"g", "d"}, supportClause, beamDesignFormula(f::terms, s)),
        working({"R"}, supportClause, endReactionFormula(f::terms, s)),
        working({"P", "Ek"}, seismicClause, inPlaneSeismicFormula(f::terms, s)),
        working({"P", "E"}, seismicClause, inPlaneSeismicDesignFormula(f::terms, s)),
        working({"σ", "G"}, clause(ClauseId::jgj102_5_4_2_2), weightStressFormula(f::terms, s)),
        working({"τ", "G"}, clause(ClauseId::jgj102_5_6_2), permanentStressFormula(f::terms, s)),
    };
}

// gk alone is left out: a span of next to nothing spreads the fin's weight over it without
// bound, and gk is a statement for the structure's designer, not a check.
std::optional<std::string_view> SelfWeight::outOfRange() const {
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

void appendSelfWeightRecords(const SelfWeight& s, const DesignConditions2021& c, bool hung,
                             std::vector<CheckRecord>& records) {
    constexpr std::string_view clampClause = clause(ClauseId::jgj102_7_1_7);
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
        records.push_back(checkRecord(CheckId::sealantPermanent, clause(ClauseId::jgj102_5_6_2),
                                      s.tauG, permanentSealantStrength));
    }
}

} // namespace glassfin::basis2021
