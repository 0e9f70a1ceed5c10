#include "calc/basis2021/premises.h"

#include "calc/codes/clauses.h"
#include "calc/text/formula.h"
#include "calc/text/numbers.h"

#include <algorithm>

namespace glassfin {

double importanceFactor2021(SafetyGrade grade) {
    double table = grade == SafetyGrade::first    ? importanceFactorFirstGrade2021
                   : grade == SafetyGrade::second ? lowestImportanceFactor2021
                                                  : thirdGradeTableFactor2021;
    return std::max(table, lowestImportanceFactor2021);
}

namespace {

namespace f = formula;

// `tanAlpha` and `z` already held to their caps.
auto crestFormula(auto build, double kappa, double tanAlpha, double z, double H) {
    return f::power<2>(build.number(1) +
                       build.constant({"κ"}, kappa) * build.given({"tanα"}, tanAlpha) *
                           (build.number(1) - build.given({"z"}, z) / (build.number(hillReach2021) *
                                                                       build.given({"H"}, H))));
}

} // namespace

double crestFactor2021(double kappa, double tanAlpha, double z, double H) {
    double slope = std::min(tanAlpha, steepestSlope2021);
    double held = std::min(z, hillReach2021 * H);
    return crestFormula(f::numbers, kappa, slope, held, H).value();
}

Working crestWorking2021(const Premises2021& p) {
    return f::working({"η", "B"}, citation({ClauseId::gb50009_8_2_2}),
                      crestFormula(f::terms, p.kappa, p.tanAlpha, p.z, p.H));
}

Premises2021 premises2021(const DesignConditions2021& c, double Z) {
    Premises2021 p;
    p.grade = c.safetyGrade;
    p.gamma0 = importanceFactor2021(c.safetyGrade);
    p.workingLife = c.workingLife;
    p.topography = c.topography;
    p.etaD = c.windDirFactor;
    bool hill = c.topography == Topography::peak || c.topography == Topography::slope;
    if (hill && c.hillHeight && c.hillSlope) {
        p.crestComputed = true;
        p.kappa = c.topography == Topography::peak ? peakKappa2021 : slopeKappa2021;
        p.tanAlpha = std::min(*c.hillSlope, steepestSlope2021);
        p.H = *c.hillHeight;
        p.z = std::min(Z, hillReach2021 * p.H);
        p.etaB = crestFactor2021(p.kappa, *c.hillSlope, Z, p.H);
        p.etaH = p.etaB;
    }
    if (c.topography != Topography::flat && c.topoFactor) {
        p.etaHByHand = true;
        p.etaH = *c.topoFactor;
    }
    return p;
}

std::vector<std::string> conditionWarnings2021(const DesignConditions2021& c, const Premises2021& p,
                                               bool laminatedGlass) {
    std::vector<std::string> warnings;
    if (p.etaHByHand) {
        if (c.topography == Topography::basin && p.etaH > highestBasinFactor2021) {
            warnings.emplace_back("地形修正系数" + general(p.etaH) + "超出GB50009-2012 " +
                                  std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
                                  "山间盆地的取值范围0.75~0.85,按所填值计算(偏于安全)。");
        } else if (c.topography == Topography::valley && p.etaH > highestValleyFactor2021) {
            warnings.emplace_back("地形修正系数" + general(p.etaH) + "超出GB50009-2012 " +
                                  std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
                                  "谷口、山口的取值范围1.20~1.50,按所填值计算(偏于安全)。");
        } else if (p.crestComputed && p.etaH < p.etaB) {
            warnings.emplace_back("地形修正系数" + general(p.etaH) + "小于按GB50009-2012式(" +
                                  std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
                                  ")计算的山顶值" + resultNumber(p.etaB) + ",请确认。");
        }
    }
    if (c.sealantType == SealantType::acid && laminatedGlass) {
        warnings.emplace_back("夹层玻璃宜采用中性硅酮结构密封胶(JGJ102-2003 " +
                              std::string(clauseNumber(ClauseId::jgj102_7_4_1)) + "条文说明)。");
    }
    if (c.selfWeightPath == SelfWeightPath::joint) {
        warnings.emplace_back("玻璃自重不宜由结构胶缝单独承受(JGJ102-2003 " +
                              std::string(clauseNumber(ClauseId::jgj102_7_1_5)) + ")。");
    }
    if (c.workingLife == 100) {
        warnings.emplace_back("设计工作年限100年:基本风压应取100年重现期的值(GB55001-2021 " +
                              std::string(clauseNumber(ClauseId::gb55001_3_1_16)) +
                              "),请确认所填基本风压不是城市气候表的50年重现期值。");
    }
    return warnings;
}

} // namespace glassfin
