#pragma once
// The wall's movement: the in-plane drift the wall is designed for, the glass's thermal
// lengthening and the gaps around the glass (JGJ102-2003 4.2.6, 5.1.3, 5.2.10, 7.1.2, 7.1.6).

#include "calc/checks/check_record.h"
#include "calc/input/design_conditions_2021.h"
#include "calc/text/working.h"

#include <optional>
#include <vector>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2021 {

inline constexpr double glassExpansion = 1.00e-5;    // /°C, upper value of JGJ102-2003 5.2.10
inline constexpr double yearlyTemperatureRange = 80; // °C, JGJ102-2003 4.3.9 commentary
inline constexpr double seismicDriftMultiple = 3;    // 3θ in seismic design, 4.2.6
inline constexpr double minimumGap = 8;              // mm, JGJ102-2003 7.1.6, 7.1.2

struct Movement {
    std::optional<double> n;  // θ = 1/n
    double driftMultiple = 1; // 1 or 3
    double gamma = 0;         // in-plane drift angle the wall is designed for
    double inPlane = 0;       // mm, γ × b
    double deltaT = 0;        // mm, the glass's thermal lengthening over its height
    double b = 0;             // m

    std::optional<std::string_view> outOfRange() const;
};

double thermalLengthening(double b);

// The working of each quantity, as the book prints it; γ and Δ only with the drift limit.
struct MovementWorking {
    Working gamma, inPlane, deltaT;
};
MovementWorking movementWorking(const Movement& movement);

Movement movement(const DesignInput& input, const DesignConditions2021& conditions, bool seismic);

// face_gap, channel_gap (advisory) and, for a hung wall, bottom_gap; each not computed without
// its gap.
void appendGapRecords(const Movement& movement, const DesignConditions2021& conditions, bool hung,
                      CheckList& records);

} // namespace glassfin::basis2021
