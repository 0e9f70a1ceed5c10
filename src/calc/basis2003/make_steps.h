#pragma once
// The 2003 basis's steps behind the common interface, for the code that picks a basis without
// needing its calculation.

#include "calc/interfaces/basis_steps.h"

#include <memory>

namespace glassfin::basis2003 {

std::unique_ptr<BasisSteps> makeSteps();

} // namespace glassfin::basis2003
