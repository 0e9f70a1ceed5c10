#pragma once
// What to change when a failing check is the same for every build-up of the catalogue.

#include "calc/checks/check_record.h"

#include <string>

namespace glassfin {

// "胶缝变位厚度不随选型变化:请加大胶缝厚度至≥30.6mm,或核对层间位移角"
std::string fixedCheckAdvice(const CheckRecord& record);

// A ratio as design mode words it, two decimals; "—" for none.
std::string ratioText(const CheckRecord& record);

} // namespace glassfin
