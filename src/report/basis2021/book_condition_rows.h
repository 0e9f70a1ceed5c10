#pragma once
// The design conditions' rows of 基本参数.

#include "report/basis2021/book.h"
#include "report/basis2021/book_sections.h"

#include <vector>

namespace glassfin::book2021 {

// Each condition the case's numbers take, with its value and "(设计人输入)", "(默认,设计人确认)"
// or 未给出; the rows of a hung wall's clamps only for a hung wall, an insulating unit's seal
// only for an insulating panel, the double fins' factor only for double fins.
void appendConditionRows(const Case& c, std::vector<book::TableRow>& rows);

} // namespace glassfin::book2021
