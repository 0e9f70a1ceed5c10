#pragma once
// 四、胶缝强度校核: the structural sealant joint.

#include "calc/basis2003/sealant_joint.h"
#include "calc/input/design_input.h"
#include "report/report_writer.h"

namespace glassfin::report2003 {

void writeSealantSection(ReportWriter& w, const DesignInput& input,
                         const basis2003::SealantResult& sealant, double q);

} // namespace glassfin::report2003
