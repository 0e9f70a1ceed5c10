#pragma once
// The inputs only the 2021 basis reads: the wind zone of the panel, how the wall is carried,
// and the design basic acceleration of the site.

#include "calc/input/condition_entries_2021.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

// Below it no earthquake is counted, and no acceleration is read.
inline constexpr double lowestSeismicIntensity2021 = 6;

enum class WindZone { wall, corner };
enum class Support { hung, standing };

namespace entries2021 {
inline constexpr std::string_view wallZone = "墙面区";
inline constexpr std::string_view cornerZone = "墙角区";
inline constexpr std::string_view hung = "吊挂式";
inline constexpr std::string_view standing = "落地式";

inline constexpr std::array<std::string_view, 2> windZones{wallZone, cornerZone};
inline constexpr std::array<std::string_view, 2> supports{hung, standing};

struct Acceleration {
    std::string_view text;
    double g;        // in units of g
    int intensity;   // the one intensity it belongs to; its first row is the intensity's own
    double alphaMax; // frequent earthquake
};
// The design basic accelerations of GB50011-2010 (2016) 3.2.2 and Appendix A, with αmax of
// GB55002-2021 Table 4.2.2-1 (JGJ102-2003 Table 5.3.4 with its bracketed values).
inline constexpr std::array<Acceleration, 6> accelerations{{
    {"0.05g", 0.05, 6, 0.04},
    {"0.10g", 0.10, 7, 0.08},
    {"0.15g", 0.15, 7, 0.12},
    {"0.20g", 0.20, 8, 0.16},
    {"0.30g", 0.30, 8, 0.24},
    {"0.40g", 0.40, 9, 0.32},
}};
// The same entries as texts, as the window lists them.
inline constexpr auto accelerationTexts = [] {
    std::array<std::string_view, accelerations.size()> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = accelerations[i].text;
    }
    return texts;
}();
} // namespace entries2021

struct Inputs2021 {
    WindZone windZone = WindZone::wall;
    Support support = Support::hung;
    double acceleration = 0;      // in units of g
    std::string accelerationText; // the entry as listed ("0.10g")
    DesignConditions2021 conditions{};
};

std::optional<WindZone> windZoneFromText(std::string_view text);
std::optional<Support> supportFromText(std::string_view text);
// The list entries the two choices are read from.
std::string_view windZoneText(WindZone zone);
std::string_view supportText(Support support);

// One of the six listed values; a capital G is read as g. Anything else has no value.
std::optional<double> accelerationFromText(std::string_view text);
// The row of a listed acceleration; null for any other value.
const entries2021::Acceleration* accelerationRow(double g);
// The listed entry of an acceleration read by accelerationFromText ("0.10g").
std::optional<std::string_view> accelerationEntry(double g);

// The acceleration a city takes from its intensity when no acceleration is given:
// 6 → 0.05g, 7 → 0.10g, 8 → 0.20g, 9 → 0.40g.
std::optional<double> accelerationForIntensity(int intensity);

// The acceleration a site takes: its own when the text gives one, else the one its (whole)
// intensity stands for. No value for a text that is none of the six, or an intensity without one.
std::optional<double> siteAcceleration(std::string_view text, double intensity);

// GB50011-2010 (2016) 3.2.2: 6度 0.05g; 7度 0.10g or 0.15g; 8度 0.20g or 0.30g; 9度 0.40g.
bool accelerationBelongsToIntensity(double acceleration, double intensity);

} // namespace glassfin
