#include "calc/basis2021/seismic_action.h"

#include "calc/basis2021/wind_load.h"
#include "calc/codes/jgj102.h"
#include "calc/input/inputs_2021.h"
#include "calc/input/range_check.h"
#include "calc/text/numbers.h"
#include "calc/text/text_join.h"

namespace glassfin {

std::optional<SeismicLevel2021> seismicLevel2021(double intensity, double acceleration) {
    const auto& table = entries2021::accelerations;
    const entries2021::Acceleration* row = accelerationRow(acceleration);
    if (!row) {
        return std::nullopt;
    }
    if (intensity < lowestSeismicIntensity2021) {
        return SeismicLevel2021{};
    }
    if (intensity > highestCoveredIntensity2021) {
        row = &table.back();
    }
    return SeismicLevel2021{row->alphaMax, row == &table.back()};
}

double glassSeismicLoad2021(double alphaMax, double thickness) {
    return betaE * alphaMax * glassUnitWeight * thickness / 1000;
}

double standardCombination2021(double wk, double qEk) {
    return windCombinationFactor2021 * wk + seismicCombinationFactor * qEk;
}

double designCombination2021(double wk, double qEk) {
    return windCombinationFactor2021 * (windPartialFactor2021 * wk) +
           seismicCombinationFactor * (seismicPartialFactor2021 * qEk);
}

SeismicLoad2021 seismicAction2021(const SeismicLevel2021& level, double t, double Wk, double W) {
    SeismicLoad2021 s;
    s.alphaMax = level.alphaMax;
    s.outsideScope = level.outsideScope;
    s.GAK = glassUnitWeight * t;
    s.qEAk = glassSeismicLoad2021(s.alphaMax, t);
    s.qEA = seismicPartialFactor2021 * s.qEAk;
    s.qk = standardCombination2021(Wk, s.qEAk);
    s.q = windCombinationFactor2021 * W + seismicCombinationFactor * s.qEA;
    return s;
}

std::optional<std::string_view> SeismicLoad2021::outOfRange() const {
    return firstOutOfRange({{"GAK", GAK}, {"qEAk", qEAk}, {"qEA", qEA}, {"qk", qk}, {"q", q}});
}

std::optional<std::string> scopeWarning2021(const SeismicLoad2021& load) {
    if (!load.outsideScope) {
        return std::nullopt;
    }
    return join({"抗震设防烈度9度超出JGJ102-2003的适用范围(1.0.2),本计算按αmax=",
                 resultNumber(load.alphaMax), "计算,结果仅供参考!"});
}

} // namespace glassfin
