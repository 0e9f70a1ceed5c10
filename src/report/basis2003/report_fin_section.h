#pragma once
// 三、玻璃肋宽度选用及校核: the fin glass, its minimum and chosen width, its deflection.

#include "calc/basis2003/glass_fin.h"
#include "calc/input/design_input.h"
#include "report/report_writer.h"

namespace glassfin::report2003 {

// Rows 1 to 12: the fin glass and the data of the width formula.
void writeFinData(ReportWriter& w, const DesignInput& input, const basis2003::FinSizing& sizing,
                  double W);

// Rows 13 to 27: the minimum width, the width chosen, the deflection and its verdict.
void writeFinWidthAndDeflection(ReportWriter& w, const DesignInput& input,
                                const basis2003::FinSizing& sizing,
                                const basis2003::FinDeflection& deflection, double W, double Wk,
                                double E);

} // namespace glassfin::report2003
