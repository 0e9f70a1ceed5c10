#pragma once
// Allowable span of glass supported on two opposite edges (JGJ113-2003 4.2.2).

#include "calc/checks/check_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2003 {

inline constexpr double allowableSpanCoefficient = 0.142; // of L = 0.142 α^0.5 t / Wk^0.5

struct AllowableSpan {
    double alpha = 0;     // α, wind-pressure adjustment factor
    double thickness = 0; // mm: the inner pane of insulating glass, else the total t
    double L = 0;         // m

    std::optional<std::string_view> outOfRange() const;
};

// JGJ113-2003 Table 4.2.2; no value for a kind outside the list.
std::optional<double> windPressureAdjustment(std::string_view panelKind,
                                             std::string_view panelPlyKind);

AllowableSpan allowableSpan(const DesignInput& input, double Wk);

// a/L. The result panel passes only a span strictly below L (AtEquality::Fails), the
// report also a span equal to it.
CheckRecord spanCheck(const AllowableSpan& span, double a, AtEquality atEquality);

std::string spanLine(const CheckRecord& check);
void appendSpanLine(std::string& text, const CheckRecord& check);

} // namespace glassfin::basis2003
