#include "calc/basis2021/panel_theta.h"

#include "calc/basis2021/powers.h"
#include "calc/codes/jgj102.h"

namespace glassfin {

double panelTheta2021(double qk, double a, double thickness) {
    return (qk / 1000) * fourthPower(1000 * a) / (elasticModulus * fourthPower(thickness));
}

} // namespace glassfin
