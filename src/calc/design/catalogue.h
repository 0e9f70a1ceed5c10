#pragma once
// The build-ups design mode tries: panels and fins, each as the case keys a case file would
// hold for it, with the step the fin depth is rounded up to.

#include "calc/input/field_source.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

inline constexpr std::string_view catalogueFormat = "glassfin-catalogue";
inline constexpr int catalogueVersion = 1;
inline constexpr double defaultDepthStep = 10; // mm
// The deepest fin a search offers when the catalogue names none: deeper blades are seldom
// made or handled on site.
inline constexpr double defaultMaxDepth = 1000; // mm
// A larger catalogue is refused rather than searched for minutes.
inline constexpr std::size_t maxCombinations = 1000000;

struct BuildUpKey {
    Field field;
    std::string text;
};

struct BuildUp {
    std::vector<BuildUpKey> keys; // in the order the entry gives them
    // The largest short and long edge (m) a factory makes the build-up in; none: no limit.
    std::optional<double> maxA;
    std::optional<double> maxB;

    // The entry's text for the field; none when the entry leaves it out.
    const std::string* text(Field field) const;
    // Whether a panel of a × b (m) lies within the limits.
    bool fits(double a, double b) const;
};

struct Catalogue {
    double depthStep = defaultDepthStep;
    double maxDepth = defaultMaxDepth; // mm, the deepest fin a search tries
    std::vector<BuildUp> panels;
    std::vector<BuildUp> fins;

    std::size_t combinations() const { return panels.size() * fins.size(); }
};

// The keys a panel entry, and a fin entry, may hold.
bool isPanelKey(Field field);
bool isFinKey(Field field);

// A build-up as a reader names it: "夹层玻璃(钢化玻璃) 10+10", "钢化玻璃 19 单肋".
std::string buildUpText(const BuildUp& entry);

} // namespace glassfin
