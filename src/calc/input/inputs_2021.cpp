/*
 * Turns the texts of the 2021 inputs into enum values and accelerations, and back again. The
 * acceleration functions all search the one table entries2021::accelerations, whose row order
 * decides which value an intensity stands for. A text or number without a match gives no value,
 * and the caller has to decide what follows.
 */
#include "calc/input/inputs_2021.h"

#include <cmath>

namespace glassfin {

// The comparison is exact, so a text that differs in a single character gives no value.
std::optional<WindZone> windZoneFromText(std::string_view text) {
    if (text == entries2021::wallZone)
        return WindZone::wall;
    if (text == entries2021::cornerZone)
        return WindZone::corner;
    return std::nullopt;
}

std::optional<Support> supportFromText(std::string_view text) {
    if (text == entries2021::hung)
        return Support::hung;
    if (text == entries2021::standing)
        return Support::standing;
    return std::nullopt;
}

std::string_view windZoneText(WindZone zone) {
    // Every value but corner reads as the wall zone, so a further zone would need its own branch.
    return zone == WindZone::corner ? entries2021::cornerZone : entries2021::wallZone;
}

std::string_view supportText(Support support) {
    return support == Support::standing ? entries2021::standing : entries2021::hung;
}

std::optional<double> accelerationFromText(std::string_view text) {
    // As listed, "0.20g", or with a capital G.
    if (text.empty() || (text.back() != 'g' && text.back() != 'G')) {
        return std::nullopt;
    }
    // The unit is cut from both sides, which lets "0.20G" match "0.20g". The digits must still be
    // as listed: "0.2g" leaves "0.2" and has no value.
    std::string_view number = text.substr(0, text.size() - 1);
    for (const auto& entry : entries2021::accelerations) {
        if (number == entry.text.substr(0, entry.text.size() - 1)) {
            return entry.g;
        }
    }
    return std::nullopt;
}

const entries2021::Acceleration* accelerationRow(double g) {
    for (const auto& entry : entries2021::accelerations) {
        // Exact equality holds for values taken from this table. A computed one can miss its row,
        // as 0.1 + 0.05 is not the double 0.15.
        if (entry.g == g) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<std::string_view> accelerationEntry(double g) {
    const auto* row = accelerationRow(g);
    return row ? std::optional(row->text) : std::nullopt;
}

std::optional<double> accelerationForIntensity(int intensity) {
    for (const auto& entry : entries2021::accelerations) {
        // The first matching row wins, so 7 gives 0.10 and not 0.15; the table must keep each
        // intensity's own value first.
        if (entry.intensity == intensity) {
            return entry.g;
        }
    }
    return std::nullopt;
}

bool accelerationBelongsToIntensity(double acceleration, double intensity) {
    const auto* row = accelerationRow(acceleration);
    return row && row->intensity == intensity;
}

std::optional<double> siteAcceleration(std::string_view text, double intensity) {
    if (!text.empty()) {
        // A text that is given but not listed ends here without a value; it does not fall back on
        // the intensity.
        return accelerationFromText(text);
    }
    double whole = std::nearbyint(intensity);
    // Refuses 7.5, which rounds to 8, and NaN, which equals nothing. The bound catches infinity,
    // which equals its own rounding, and keeps the cast to int defined.
    if (whole != intensity || !(std::fabs(whole) < 100)) {
        return std::nullopt;
    }
    return accelerationForIntensity(static_cast<int>(whole));
}

} // namespace glassfin
