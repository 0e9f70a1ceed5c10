#include "calc/basis2021/seismic_action.h"

#include "calc/basis2021/wind_load.h"
#include "calc/codes/clauses.h"
#include "calc/codes/jgj102.h"
#include "calc/input/inputs_2021.h"
#include "calc/input/range_check.h"
#include "calc/text/formula.h"
#include "calc/text/numbers.h"
#include "calc/text/text_join.h"

namespace glassfin::basis2021 {
namespace {

namespace f = formula;

auto glassWeightFormula(auto build, double t) {
    return build.constant({}, glassUnitWeight) * build.given({"t"}, t);
}

auto seismicFormula(auto build, double alphaMax, double GAK) {
    return build.constant({"β", "E"}, betaE) * build.worked({"α", "max"}, alphaMax) *
           build.worked({"G", "k", "/A"}, GAK) / build.number(1000);
}

auto seismicDesignFormula(auto build, double qEAk) {
    return build.constant({"γ", "Eh"}, seismicPartialFactor) * build.worked({"q", "Ek"}, qEAk);
}

auto standardCombinationFormula(auto build, double wk, double qEk) {
    return build.constant({"ψ", "w"}, windCombinationFactor) * build.worked({"w", "k"}, wk) +
           build.constant({"ψ", "E"}, seismicCombinationFactor) * build.worked({"q", "Ek"}, qEk);
}

auto designCombinationFormula(auto build, double W, double qEA) {
    return build.constant({"ψ", "w"}, windCombinationFactor) * build.worked({"w"}, W) +
           build.constant({"ψ", "E"}, seismicCombinationFactor) * build.worked({"q", "E"}, qEA);
}

} // namespace

std::optional<SeismicLevel> seismicLevel(double intensity, double acceleration) {
    const auto& table = entries2021::accelerations;
    const entries2021::Acceleration* row = accelerationRow(acceleration);
    if (!row) {
        return std::nullopt;
    }
    if (intensity < lowestSeismicIntensity2021) {
        return SeismicLevel{};
    }
    if (intensity > highestCoveredIntensity) {
        row = &table.back();
    }
    return SeismicLevel{row->alphaMax, row == &table.back()};
}

double glassSeismicLoad(double alphaMax, double thickness) {
    return betaE * alphaMax * glassUnitWeight * thickness / 1000;
}

double standardCombination(double wk, double qEk) {
    return windCombinationFactor * wk + seismicCombinationFactor * qEk;
}

double designCombination(double wk, double qEk) {
    return windCombinationFactor * (windPartialFactor * wk) +
           seismicCombinationFactor * (seismicPartialFactor * qEk);
}

SeismicLoad seismicAction(const SeismicLevel& level, double t, double Wk, double W) {
    SeismicLoad s;
    s.alphaMax = level.alphaMax;
    s.outsideScope = level.outsideScope;
    s.GAK = glassWeightFormula(f::numbers, t).value();
    s.qEAk = seismicFormula(f::numbers, s.alphaMax, s.GAK).value();
    s.qEA = seismicDesignFormula(f::numbers, s.qEAk).value();
    s.qk = standardCombinationFormula(f::numbers, Wk, s.qEAk).value();
    s.q = designCombinationFormula(f::numbers, W, s.qEA).value();
    return s;
}

SeismicWorking seismicWorking(const SeismicLoad& s, double t, double Wk, double W) {
    using f::working;
    return {
        working({"G", "k", "/A"}, citation({ClauseId::jgj102_5_3_1, ClauseId::jgj102_5_3_4}),
                glassWeightFormula(f::terms, t)),
        working({"q", "Ek"}, citation({ClauseId::jgj102_5_3_4}),
                seismicFormula(f::terms, s.alphaMax, s.GAK)),
        working({"q", "E"}, citation({ClauseId::gb55002_4_3_2, ClauseId::gb55002_table_4_3_2_2}),
                seismicDesignFormula(f::terms, s.qEAk)),
        working({"q", "k"}, citation({ClauseId::jgj102_5_4_1, ClauseId::jgj102_5_4_3}),
                standardCombinationFormula(f::terms, Wk, s.qEAk)),
        working({"q"}, citation({ClauseId::jgj102_5_4_1, ClauseId::jgj102_5_4_3}),
                designCombinationFormula(f::terms, W, s.qEA)),
    };
}

std::optional<std::string_view> SeismicLoad::outOfRange() const {
    return firstOutOfRange({{"GAK", GAK}, {"qEAk", qEAk}, {"qEA", qEA}, {"qk", qk}, {"q", q}});
}

std::optional<std::string> scopeWarning(const SeismicLoad& load) {
    if (!load.outsideScope) {
        return std::nullopt;
    }
    return join({"抗震设防烈度9度超出" + std::string(clauseCode(ClauseId::jgj102_1_0_2)) +
                     "的适用范围(" + std::string(clauseNumber(ClauseId::jgj102_1_0_2)) +
                     "),本计算按αmax=",
                 resultNumber(load.alphaMax), "计算,结果仅供参考!"});
}

} // namespace glassfin::basis2021
