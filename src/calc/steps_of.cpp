/*
 * Turns a design basis into its calculation steps, which the caller then owns.
 */
#include "calc/case_run.h"

#include "calc/basis2003/make_steps.h"
#include "calc/basis2021/make_steps.h"

namespace glassfin {

std::unique_ptr<BasisSteps> stepsOf(Basis basis) {
    if (basis == Basis::code2021) {
        return basis2021::makeSteps();
    }
    // Any basis other than code2021 lands here, so a new one needs its own branch above.
    return basis2003::makeSteps();
}

} // namespace glassfin
