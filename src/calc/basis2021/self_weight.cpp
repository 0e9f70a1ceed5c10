#include "calc/basis2021/self_weight.h"

#include "calc/checks/not_computed.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "calc/input/range_check.h"

namespace glassfin {

double panelWeight2021(double t, double a, double b) {
    return glassUnitWeight * t / 1000 * a * b;
}

double finWeight2021(double lt, double Lbxz, double b) {
    return glassUnitWeight * lt / 1000 * Lbxz / 1000 * b;
}

SelfWeight2021 selfWeight2021(const DesignInput& input, const DesignConditions2021& conditions,
                              double gamma0, double alphaMax, double Lbxz, double Wd, double w) {
    SelfWeight2021 s;
    s.gamma0 = gamma0;
    s.finCount = kinds::isSingleFin(input.finType) ? 1 : 2;
    s.GkPanel = panelWeight2021(input.t, input.a, input.b);
    s.GkFin = finWeight2021(input.lt, Lbxz, input.b);
    s.GdPanel = gamma0 * weightPartialFactor2021 * s.GkPanel;
    s.GdFin = gamma0 * weightPartialFactor2021 * s.GkFin;
    s.clampsPerPanel = conditions.clampsPerPanel;
    s.clampsPerFin = conditions.clampsPerFin;
    s.NdPanel = s.GdPanel / conditions.clampsPerPanel;
    s.NdFin = s.GdFin / conditions.clampsPerFin;
    double weight = s.GkPanel + s.finCount * s.GkFin;
    s.gk = weight / input.a;
    s.gkDesign = weightPartialFactor2021 * s.gk;
    s.endReaction = Wd * input.b / (2 * s.finCount);
    s.PEk = betaE * alphaMax * weight;
    s.PEkDesign = supportSeismicFactor2021 * s.PEk;
    s.sigmaWeight = gamma0 * weightPartialFactor2021 * glassUnitWeight * input.b / 1000;
    s.onJoint = conditions.selfWeightPath == SelfWeightPath::joint;
    // A flush joint has a joint of its own on each vertical edge; a fixed one half the fin.
    double joints = input.finStyle == kinds::flushStyle ? 2 : 1;
    s.bondArea = joints * w * 1000 * input.b;
    s.tauG = s.GdPanel * 1000 / s.bondArea;
    return s;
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
