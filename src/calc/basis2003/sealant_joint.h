#pragma once
// Stress of the structural silicone joint between panel and fin (JGJ102-2003 7.4.2).

#include "calc/checks/check_record.h"
#include "calc/codes/jgj102.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin::basis2003 {

struct SealantResult {
    double width = 0; // joint width = fin thickness lt, mm
    double f = 0;     // N/mm²
    double f1 = sealantStrength;

    std::optional<std::string_view> outOfRange() const;
};

// A fixed (straddling) fin takes the whole line load q × B on one joint; a flush fin
// shares it between two.
SealantResult sealantJoint(double q, double B, double lt, std::string_view finStyle);

// f/f1. The result panel passes only a stress strictly below f1 (AtEquality::Fails), the
// report also a stress equal to it.
CheckRecord sealantCheck(const SealantResult& sealant, AtEquality atEquality);

std::string sealantLine(const CheckRecord& check);
void appendSealantLine(std::string& text, const CheckRecord& check);

} // namespace glassfin::basis2003
