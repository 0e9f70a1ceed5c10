#include "calc/basis2021/movement.h"

#include "calc/checks/not_computed.h"
#include "calc/input/design_input.h"
#include "calc/input/range_check.h"

namespace glassfin {

double thermalLengthening2021(double b) {
    return glassExpansion2021 * yearlyTemperatureRange2021 * 1000 * b;
}

Movement2021 movement2021(const DesignInput& input, const DesignConditions2021& c, bool seismic) {
    Movement2021 m;
    m.n = c.driftLimit;
    m.driftMultiple = seismic ? seismicDriftMultiple2021 : 1;
    if (m.n) {
        m.gamma = m.driftMultiple / *m.n;
        m.inPlane = m.gamma * 1000 * input.b;
    }
    m.deltaT = thermalLengthening2021(input.b);
    return m;
}

std::optional<std::string_view> Movement2021::outOfRange() const {
    return firstOutOfRange({{"Δ", inPlane}, {"ΔT", deltaT}});
}

void appendGapRecords2021(const Movement2021& m, const DesignConditions2021& c, bool hung,
                          std::vector<CheckRecord>& records) {
    constexpr std::string_view faceClause = "JGJ102-2003 7.1.6";
    constexpr std::string_view channelClause = "JGJ102-2003 7.1.2";
    records.push_back(c.faceGap
                          ? checkRecord(CheckId::faceGap, faceClause, minimumGap2021, *c.faceGap)
                          : notComputedRecord(CheckId::faceGap, faceClause));
    records.push_back(c.channelGap ? advisoryRecord(CheckId::channelGap, channelClause,
                                                    minimumGap2021, *c.channelGap)
                                   : notComputedRecord(CheckId::channelGap, channelClause));
    if (hung) {
        records.push_back(
            c.bottomGap ? checkRecord(CheckId::bottomGap, channelClause, m.deltaT, *c.bottomGap)
                        : notComputedRecord(CheckId::bottomGap, channelClause));
    }
}

} // namespace glassfin
