#include "calc/basis2003/wind_load.h"

#include "calc/input/range_check.h"
#include "calc/text/numbers.h"

#include <array>
#include <cmath>

namespace glassfin::basis2003 {
namespace {

struct Coefficients {
    double cf;   // μf factor
    double fExp; // μf exponent
    double K;    // gust factor multiplier
    double cz;   // μz factor
    double zExp; // μz exponent
};

// GB50009-2001 7.5.1 and Table 7.2.1, worked out per ground roughness category.
constexpr std::array<Coefficients, 4> coefficients{{
    {0.387, -0.12, 0.92, 1.379, 0.24},
    {0.5, -0.16, 0.89, 1.0, 0.32},
    {0.734, -0.22, 0.85, 0.616, 0.44},
    {1.2248, -0.3, 0.80, 0.318, 0.60},
}};

} // namespace

WindLoad windLoad(double W0, double Z, std::optional<TerrainCategory> category) {
    WindLoad wind;
    if (category) {
        const Coefficients& c = coefficients[static_cast<std::size_t>(*category)];
        double muF = c.cf * std::pow(Z / 10, c.fExp);
        double betaGz = c.K * (1 + 2 * muF);
        double muZ = 0;
        if (*category == TerrainCategory::A) {
            betaGz = heldToFourDecimals(betaGz);
        }
        if (*category == TerrainCategory::B) {
            muZ = std::pow(Z / 10, c.zExp);
        } else {
            muZ = c.cz * std::pow(Z / 10, c.zExp);
        }
        wind.muF = muF;
        wind.betaGz = betaGz;
        wind.muZ = muZ;
    }
    wind.WkBeforeFloor = wind.betaGz.value_or(0) * W0 * wind.muZ.value_or(0) * wind.muS;
    wind.Wk = wind.WkBeforeFloor < minimumWk ? minimumWk : wind.WkBeforeFloor;
    wind.W = windPartialFactor * wind.Wk;
    return wind;
}

std::optional<std::string_view> WindLoad::outOfRange() const {
    return firstOutOfRange({{"μf", muF.value_or(0)},
                            {"βgz", betaGz.value_or(0)},
                            {"μz", muZ.value_or(0)},
                            {"Wk", WkBeforeFloor},
                            {"W", W}});
}

} // namespace glassfin::basis2003
