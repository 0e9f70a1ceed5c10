#include "calc/basis2021/pane_stress.h"

#include "calc/basis2021/powers.h"
#include "calc/codes/jgj102.h"

namespace glassfin {

double paneStress2021(double q, double a, double eta, double thickness) {
    return 6 * momentCoefficient * (q / 1000) * square(1000 * a) * eta / square(thickness);
}

} // namespace glassfin
