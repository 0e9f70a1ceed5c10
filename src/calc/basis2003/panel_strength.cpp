#include "calc/basis2003/panel_strength.h"
#include "calc/codes/clauses.h"

#include "calc/basis2003/glass_strength.h"
#include "calc/basis2003/line_words.h"
#include "calc/basis2003/seismic_load.h"
#include "calc/input/design_input.h"
#include "calc/input/range_check.h"
#include "calc/text/numbers.h"
#include "calc/text/text_join.h"

#include <array>
#include <cmath>

namespace glassfin::basis2003 {
namespace {

// σ and θ of codes/panel_rules.h, in the order of operations this basis has always used: its
// outputs stay byte-identical, so it does not evaluate the shared formulas.
double stress(double eta, double a, double load, double thickness) {
    return eta *
           (std::pow(1000 * a, 2) * (6 * momentCoefficient * load / 1000) / std::pow(thickness, 2));
}

} // namespace

int strengthDesignValue(bool tempered, double thickness) {
    // The face values of the table are whole numbers, and the 2003 lines write them so.
    return static_cast<int>(
        bandValue(tempered ? temperedFaceStrength : floatFaceStrength, thickness));
}

PanelStrength panelStrength(const DesignInput& input, const SeismicLoad& load) {
    PanelStrength s;
    bool tempered = panelStrengthKind(input) == kinds::tempered;
    s.fg = strengthDesignValue(tempered, input.isTwoPane ? input.t1 : input.t);
    double span4 = std::pow(1000 * input.a, 4);
    if (!input.isTwoPane) {
        s.theta = span4 * load.q / (std::pow(input.t, 4) * s.E) / 1000;
        s.eta = reductionFactor(s.theta);
        s.sigma = stress(s.eta, input.a, load.q, input.t);
    } else {
        double q1 = load.q1.value_or(0);
        s.theta = span4 * q1 / (std::pow(input.t1, 4) * s.E) / 1000;
        s.eta = reductionFactor(s.theta);
        s.sigmaT1 = stress(s.eta, input.a, q1, input.t1);
        s.sigmaT2 = stress(s.eta, input.a, load.q2.value_or(0), input.t2);
    }
    return s;
}

std::optional<std::string_view> PanelStrength::outOfRange() const {
    return firstOutOfRange({{"θ", theta},
                            {"σ", sigma.value_or(0)},
                            {"σt1", sigmaT1.value_or(0)},
                            {"σt2", sigmaT2.value_or(0)}});
}

CheckList strengthChecks(const PanelStrength& s) {
    constexpr std::string_view cited = clause(ClauseId::jgj102_6_1_2);
    if (s.sigma) {
        return {checkRecord(CheckId::panelStrength, cited, *s.sigma, s.fg)};
    }
    return {checkRecord(CheckId::panelStrengthOuter, cited, s.sigmaT1.value_or(0), s.fg),
            checkRecord(CheckId::panelStrengthInner, cited, s.sigmaT2.value_or(0), s.fg)};
}

std::string_view stressSymbol(const CheckRecord& check) {
    if (check.id == CheckId::panelStrengthOuter) {
        return "σt1";
    }
    if (check.id == CheckId::panelStrengthInner) {
        return "σt2";
    }
    return "σ";
}

void appendStrengthLine(std::string& text, const CheckRecord& check) {
    std::string stress = resultNumber(check.demand);
    std::string limit = std::to_string(static_cast<int>(check.capacity));
    std::string_view symbol = stressSymbol(check);
    std::string_view sign = check.verdict == Verdict::passes ? "<=fg=" : ">fg=";
    appendJoined(text, {"  ", symbol, "=", stress, sign, limit, lineWord(check)});
}

std::string strengthLine(const CheckRecord& check) {
    std::string line;
    appendStrengthLine(line, check);
    return line;
}

} // namespace glassfin::basis2003
