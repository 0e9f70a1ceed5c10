#pragma once
// 四、胶缝强度校核: the structural sealant joint.

#include "calc/design_input.h"
#include "calc/sealant_joint.h"
#include "report_writer.h"

namespace glassfin::report {

void writeSealantSection(ReportWriter& w, const DesignInput& input, const SealantResult& sealant,
                         double q);

} // namespace glassfin::report
