#include "calc/basis2003/panel_stiffness.h"
#include "calc/codes/clauses.h"

#include "calc/basis2003/line_words.h"
#include "calc/input/design_input.h"
#include "calc/input/range_check.h"
#include "calc/text/numbers.h"
#include "calc/text/text_join.h"

#include <cmath>

namespace glassfin::basis2003 {

PanelStiffness panelStiffness(const DesignInput& input, double Wk, double E, double eta) {
    PanelStiffness s;
    double thickness = deflectionThickness(input);
    // D of codes/panel_rules.h in this basis's own order of operations, for byte-identical
    // outputs.
    s.D = std::pow(thickness, 3) * E / ((1 - std::pow(s.v, 2)) * 12);
    s.df = eta * (std::pow(1000 * input.a, 4) * (s.mu * Wk / 1000) / s.D);
    s.dfLim = panelDeflectionLimit(input.a);
    return s;
}

std::optional<std::string_view> PanelStiffness::outOfRange() const {
    return firstOutOfRange({{"D", D}, {"df", df}, {"df.lim", dfLim}});
}

CheckRecord deflectionCheck(const PanelStiffness& s) {
    return checkRecord(CheckId::panelDeflection, clause(ClauseId::jgj102_6_1_3), s.df, s.dfLim);
}

void appendStiffnessLine(std::string& text, const CheckRecord& check) {
    std::string df = resultNumber(check.demand);
    std::string limit = resultNumber(check.capacity);
    std::string_view sign = check.verdict == Verdict::passes ? "<=dflim=" : ">dflim=";
    appendJoined(text, {"df=", df, sign, limit, lineWord(check)});
}

std::string stiffnessLine(const CheckRecord& check) {
    std::string line;
    appendStiffnessLine(line, check);
    return line;
}

} // namespace glassfin::basis2003
