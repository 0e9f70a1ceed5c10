#pragma once
// Glass fin: strength design value, minimum width, the engineer's chosen width and the
// fin's deflection (JGJ102-2003 7.3).

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

struct DesignInput;
struct Prompt;

struct FinSizing {
    double Sc0 = 0;   // edge strength design value of the fin glass, N/mm²
    double B = 0;     // spacing of two fins = panel short edge, m
    double Hsjcg = 0; // distance between the fin's supports = panel long edge, m
    double Lb = 0;    // minimum width, mm, held to four decimals, never below 100

    std::optional<std::string_view> outOfRange() const;
};

struct FinDeflection {
    double Lbxz = 0;   // chosen width, mm
    double df1 = 0;    // mm
    double dfLim1 = 0; // mm, Hsjcg × 1000 / 200

    bool passes() const { return df1 <= dfLim1; }
    std::optional<std::string_view> outOfRange() const;
};

inline constexpr double minimumFinWidth = 100; // mm

// JGJ102-2003 Table 5.2.1 (edge strength); a laminated fin by its plies, any thickness.
double finStrengthDesignValue(std::string_view finKind, std::string_view finPlyKind, double lt);

bool isSingleFin(std::string_view finType);

FinSizing finSizing(const DesignInput& input, double W);
FinDeflection finDeflection(const DesignInput& input, const FinSizing& sizing, double Wk, double E,
                            double Lbxz);

// The fin-width prompt built from the minimum width.
Prompt finWidthPrompt(double Lb);

std::string finDeflectionLine(const FinDeflection& deflection);

} // namespace glassfin
