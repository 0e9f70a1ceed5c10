#include "calc/case_run.h"

#include "calc/basis2003/steps.h"
#include "calc/basis2021/steps.h"

namespace glassfin {

std::unique_ptr<BasisSteps> stepsOf(Basis basis) {
    if (basis == Basis::code2021) {
        return std::make_unique<Basis2021Steps>();
    }
    return std::make_unique<Basis2003Steps>();
}

} // namespace glassfin
