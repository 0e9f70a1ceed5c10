#pragma once
// Glass fin: required depth, the checks of the chosen depth and the fin's stability
// (JGJ102-2003 7.3.1-7.3.4, 7.3.6, 7.3.7).

#include "calc/basis2021/fin_sizing.h"
#include "calc/basis2021/fin_stability.h"
#include "calc/basis2021/glass_strength.h"
#include "calc/checks/check_record.h"
#include "calc/codes/jgj102.h"
#include "calc/input/condition_entries_2021.h"
#include "calc/input/messages.h"
#include "calc/text/working.h"

#include <memory>
#include <optional>
#include <string_view>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2021 {

// The least depth and thickness (7.3.1), k (7.3.2) and c (7.3.3) are in codes/fin_rules.h;
// the limit b/200 (7.3.4) and the heights of the stability rule (7.3.7) in codes/jgj102.h.

// A monolithic fin by its thickness; a laminated fin the lower of its plies, each by its own.
double finEdgeStrength(const DesignInput& input, Glass glass);
double finDepthFactor(std::string_view finType);
// hrReq = sqrt(3 q a b² / (k fg lt)), mm.
double requiredFinDepth(double q, double a, double b, double k, double fg, double lt);
double offeredFinWidth(double hrReq);

FinSizing glassFinSizing(const DesignInput& input, Glass glass, double q);

// The fin-width prompt, offering the whole millimetre above the required depth; or the depth
// chosen before (`previous`, mm, 0 for none) while it is still no less, saying so.
Prompt finWidthPrompt(const FinSizing& sizing, double previous = 0);

struct FinStrength {
    double hrReq = 0;
    double hr = 0; // chosen depth, mm
    double fg = 0;
    double sigma = 0; // fg (hrReq / hr)², N/mm²

    std::optional<std::string_view> outOfRange() const;
    CheckRecord record() const;
};

struct FinDeflection {
    double hr = 0;
    double c = 0;
    double Wk = 0;     // kN/m²
    double a = 0;      // m
    double b = 0;      // m
    double lt = 0;     // mm
    double df1 = 0;    // mm
    double dfLim1 = 0; // mm

    std::optional<std::string_view> outOfRange() const;
    CheckRecord record() const;
};

enum class FinStabilityNeed { none, advised, required };

struct FinStability {
    double b = 0;
    FinStabilityNeed need = FinStabilityNeed::none;
    // Computed above 8 m, or where an input of it is given. Held apart: the fin checks are
    // moved about whole, and an empty result inline slowed a short fin's calculation by 9 %.
    std::shared_ptr<const FinBuckling> buckling;

    // With a ratio: M_Ed / M_Rd, for information up to 8 m, advisory to 12 m, counted above.
    // Without one: b / 12 up to 8 m (not asked for), left undone to 12 m, failing above.
    CheckRecord record() const;
};

FinStrength finStrength(const FinSizing& sizing, double hr);
// 100 / hr, JGJ102-2003 7.3.1.
CheckRecord finMinDepthRecord(double hr);
// c of 7.3.3; a double fin takes the printed 5/16 unless the engineer chose the beam's 5/64.
double finDeflectionFactor(std::string_view finType,
                           DoubleFinCoefficient choice = DoubleFinCoefficient::printed);
FinDeflection finDeflection(const FinSizing& sizing, std::string_view finType, double Wk, double hr,
                            DoubleFinCoefficient choice = DoubleFinCoefficient::printed);
FinStability finStability(double b);

// The working of each quantity, as the book prints it; hrRequired from the panel's load
// alone, as `sizing` was first found (before its depth took the fin's own weight).
struct FinWorking {
    Working lt, hrRequired, sigma, df1, dfLim1;
};
FinWorking finWorking(const DesignInput& input, const FinSizing& sizing,
                      const FinStrength& strength, const FinDeflection& deflection);

} // namespace glassfin::basis2021
