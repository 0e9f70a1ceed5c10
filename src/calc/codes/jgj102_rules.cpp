#include "calc/codes/jgj102_rules.h"

#include "calc/codes/jgj102.h"

#include <array>

namespace glassfin {
namespace {

struct EtaRow {
    double theta;
    double eta;
};

constexpr std::array<EtaRow, 14> etaTable{{
    {5, 1.00},
    {10, 0.96},
    {20, 0.92},
    {40, 0.84},
    {60, 0.78},
    {80, 0.73},
    {100, 0.68},
    {120, 0.65},
    {150, 0.61},
    {200, 0.57},
    {250, 0.54},
    {300, 0.52},
    {350, 0.51},
    {400, 0.50},
}};

} // namespace

double reductionFactor(double theta) {
    if (theta <= etaTable.front().theta) {
        return 1.0;
    }
    if (theta >= etaTable.back().theta) {
        return 0.50;
    }
    for (std::size_t i = 0; i + 1 < etaTable.size(); ++i) {
        const EtaRow& low = etaTable[i];
        const EtaRow& high = etaTable[i + 1];
        if (theta > low.theta && theta <= high.theta) {
            double slope = (low.eta - high.eta) / (high.theta - low.theta);
            return low.eta - (theta - low.theta) * slope;
        }
    }
    return 0.50; // not reached: the intervals cover (5, 400)
}

double panelDeflectionLimit(double a) {
    return 1000 * a / panelDeflectionDivisor;
}

} // namespace glassfin
