#pragma once
// One case of a case file, seen through the interfaces the commands run against.

#include "case/case_dialogs.h"
#include "case/case_field_source.h"

namespace glassfin::cli {

using glassfin::CaseDialogs;

} // namespace glassfin::cli
