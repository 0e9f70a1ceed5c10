#pragma once
// Glass fin: strength design value, minimum width, the engineer's chosen width and the
// fin's deflection (JGJ102-2003 7.3).

#include "calc/checks/check_record.h"
#include "calc/codes/jgj102.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {
struct DesignInput;
struct Prompt;
} // namespace glassfin

namespace glassfin::basis2003 {

struct FinSizing {
    double Sc0 = 0;   // edge strength design value of the fin glass, N/mm²
    double B = 0;     // spacing of two fins = panel short edge, m
    double Hsjcg = 0; // distance between the fin's supports = panel long edge, m
    double hrReq = 0; // minimum width, mm, held to four decimals, never below 100

    std::optional<std::string_view> outOfRange() const;
};

struct FinDeflection {
    double hr = 0;     // chosen width, mm
    double df1 = 0;    // mm
    double dfLim1 = 0; // mm, Hsjcg × 1000 / 200

    std::optional<std::string_view> outOfRange() const;
};

// JGJ102-2003 Table 5.2.1 (edge strength); a laminated fin by its plies, any thickness.
double finStrengthDesignValue(std::string_view finKind, std::string_view finPlyKind, double lt);

FinSizing finSizing(const DesignInput& input, double W);
FinDeflection finDeflection(const DesignInput& input, const FinSizing& sizing, double Wk, double E,
                            double hr);

// The fin-width prompt built from the minimum width. Its default answer is the width rounded
// up to a whole millimetre, so that accepting it never gives a fin below the minimum.
Prompt finWidthPrompt(double hrReq);

// The chosen width against the minimum: (hrReq/hr)², the fin's stress at the chosen width
// as a share of Sc0. Passes when hr >= hrReq.
CheckRecord finStrengthCheck(const FinSizing& sizing, double hr);
// df1/df.lim1; equality passes.
CheckRecord finDeflectionCheck(const FinDeflection& deflection);

// The failing verdict of a chosen width below the minimum ("玻璃肋宽度Lbxz=180<Lb=204.531
// 强度不满足!"); nothing for a width that passes.
std::optional<std::string> finStrengthLine(const CheckRecord& check, const FinSizing& sizing,
                                           double hr);
// The same line appended to `text`; false for a width that passes.
bool appendFinStrengthLine(std::string& text, const CheckRecord& check, const FinSizing& sizing,
                           double hr);
std::string finDeflectionLine(const CheckRecord& check);
void appendFinDeflectionLine(std::string& text, const CheckRecord& check);

} // namespace glassfin::basis2003
