#include "calc/basis2021/premises.h"

#include "calc/codes/clauses.h"
#include "calc/text/formula.h"
#include "calc/text/numbers.h"

#include <algorithm>

namespace glassfin::basis2021 {

double importanceFactor(SafetyGrade grade) {
    double table = grade == SafetyGrade::first    ? importanceFactorFirstGrade
                   : grade == SafetyGrade::second ? lowestImportanceFactor
                                                  : thirdGradeTableFactor;
    return std::max(table, lowestImportanceFactor);
}

namespace {

namespace f = formula;

// `tanAlpha` and `z` already held to their caps.
auto crestFormula(auto build, double kappa, double tanAlpha, double z, double H) {
    return f::power<2>(build.number(1) +
                       build.constant({"κ"}, kappa) * build.given({"tanα"}, tanAlpha) *
                           (build.number(1) - build.given({"z"}, z) / (build.number(hillReach) *
                                                                       build.given({"H"}, H))));
}

} // namespace

double crestFactor(double kappa, double tanAlpha, double z, double H) {
    double slope = std::min(tanAlpha, steepestSlope);
    double held = std::min(z, hillReach * H);
    return crestFormula(f::numbers, kappa, slope, held, H).value();
}

Working crestWorking(const Premises& p) {
    return f::working({"η", "B"}, citation({ClauseId::gb50009_8_2_2}),
                      crestFormula(f::terms, p.kappa, p.tanAlpha, p.z, p.H));
}

Premises premises(const DesignConditions2021& c, double Z) {
    Premises p;
    p.grade = c.safetyGrade;
    p.gamma0 = importanceFactor(c.safetyGrade);
    p.workingLife = c.workingLife;
    p.topography = c.topography;
    p.etaD = c.windDirFactor;
    bool hill = c.topography == Topography::peak || c.topography == Topography::slope;
    if (hill && c.hillHeight && c.hillSlope) {
        p.crestComputed = true;
        p.kappa = c.topography == Topography::peak ? peakKappa : slopeKappa;
        p.tanAlpha = std::min(*c.hillSlope, steepestSlope);
        p.H = *c.hillHeight;
        p.z = std::min(Z, hillReach * p.H);
        p.etaB = crestFactor(p.kappa, *c.hillSlope, Z, p.H);
        p.etaH = p.etaB;
    }
    if (c.topography != Topography::flat && c.topoFactor) {
        p.etaHByHand = true;
        p.etaH = *c.topoFactor;
    }
    return p;
}

std::vector<ConditionWarning> conditionWarnings(const DesignConditions2021& c, const Premises& p,
                                                bool laminatedGlass) {
    std::vector<ConditionWarning> warnings;
    if (p.etaHByHand) {
        if (c.topography == Topography::basin && p.etaH > highestBasinFactor) {
            warnings.push_back(
                {"topography_range", "地形修正系数" + general(p.etaH) + "超出GB50009-2012 " +
                                         std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
                                         "山间盆地的取值范围0.75~0.85,按所填值计算(偏于安全)。"});
        } else if (c.topography == Topography::valley && p.etaH > highestValleyFactor) {
            warnings.push_back(
                {"topography_range", "地形修正系数" + general(p.etaH) + "超出GB50009-2012 " +
                                         std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
                                         "谷口、山口的取值范围1.20~1.50,按所填值计算(偏于安全)。"});
        } else if (p.crestComputed && p.etaH < p.etaB) {
            warnings.push_back({"topography_below_crest",
                                "地形修正系数" + general(p.etaH) + "小于按GB50009-2012式(" +
                                    std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
                                    ")计算的山顶值" + resultNumber(p.etaB) + ",请确认。"});
        }
    }
    if (c.sealantType == SealantType::acid && laminatedGlass) {
        warnings.push_back({"acid_sealant_laminated",
                            "夹层玻璃宜采用中性硅酮结构密封胶(JGJ102-2003 " +
                                std::string(clauseNumber(ClauseId::jgj102_7_4_1)) + "条文说明)。"});
    }
    if (c.selfWeightPath == SelfWeightPath::joint) {
        warnings.push_back({"self_weight_on_joint",
                            "玻璃自重不宜由结构胶缝单独承受(JGJ102-2003 " +
                                std::string(clauseNumber(ClauseId::jgj102_7_1_5)) + ")。"});
    }
    if (c.workingLife == 100) {
        warnings.push_back(
            {"working_life_100", "设计工作年限100年:基本风压应取100年重现期的值(GB55001-2021 " +
                                     std::string(clauseNumber(ClauseId::gb55001_3_1_16)) +
                                     "),请确认所填基本风压不是城市气候表的50年重现期值。"});
    }
    return warnings;
}

} // namespace glassfin::basis2021
