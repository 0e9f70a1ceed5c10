#include "calc/basis2021/wind_load.h"

#include "calc/input/range_check.h"

#include <algorithm>
#include <cmath>

namespace glassfin {

const TerrainProfile2021& terrainProfile2021(TerrainCategory category) {
    return terrainProfiles2021[static_cast<std::size_t>(category)];
}

double windHeight2021(double Z, TerrainCategory category) {
    const TerrainProfile2021& p = terrainProfile2021(category);
    return std::clamp(Z, p.cutOffHeight, p.gradientHeight);
}

double heightVariation2021(double z, TerrainCategory category) {
    const TerrainProfile2021& p = terrainProfile2021(category);
    return p.muZFactor * std::pow(z / 10, p.muZExponent);
}

double gustFactor2021(double z, TerrainCategory category) {
    const TerrainProfile2021& p = terrainProfile2021(category);
    return 1 + 2 * peakFactor2021 * p.I10 * std::pow(z / 10, -p.alpha);
}

double gustFactorFloor2021(double muZ) {
    return 1 + gustFloorFactor2021 / std::sqrt(muZ);
}

double localShapeFactor2021(WindZone zone) {
    return zone == WindZone::corner ? cornerZoneShapeFactor2021 : wallZoneShapeFactor2021;
}

double basicWindPressure2021(double W0) {
    return std::max(W0, minimumW0_2021);
}

WindLoad2021 windLoad2021(double W0, double Z, TerrainCategory category, WindZone zone, double etaH,
                          double etaD) {
    WindLoad2021 w;
    w.z = windHeight2021(Z, category);
    w.muZ = heightVariation2021(w.z, category);
    w.betaGzTable = gustFactor2021(w.z, category);
    w.etaH = etaH;
    w.muZh = etaH * w.muZ;
    w.etaD = etaD;
    w.betaGzFloor = gustFactorFloor2021(w.muZh);
    w.betaGz = std::max(w.betaGzTable, w.betaGzFloor);
    w.muSl = localShapeFactor2021(zone);
    w.w0 = basicWindPressure2021(W0);
    w.WkBeforeFloor = w.betaGz * w.muSl * w.muZh * w.etaD * w.w0;
    w.Wk = std::max(w.WkBeforeFloor, minimumWk);
    w.W = windPartialFactor2021 * w.Wk;
    return w;
}

std::optional<std::string_view> WindLoad2021::outOfRange() const {
    return firstOutOfRange({{"w0", w0}, {"Wk", WkBeforeFloor}, {"W", W}});
}

} // namespace glassfin
