// The three combinations of loads normal to the wall in the 2021 book: the note of the load
// chapter and each pane's loads of the combination that governs it.

#include "calc/basis2021/clause_checks.h"
#include "calc/checks/not_computed.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "report/basis2021/book_sections.h"
#include "report/basis2021/book_statements.h"
#include "report/book_number.h"

namespace glassfin::book {

// Writes two quantities for pane i, the characteristic load and then the design load, under the
// combination that governs this pane. That need not be the one governing the panel's total load.
// The printed results are the engine's own pane.qk and pane.q; the products only show the
// substitution, so a change of formula in the engine must be repeated here.
void writePaneLoads2021(Book& b, const Case2021& c, std::size_t i, const std::string& j) {
    const PaneStress2021& pane = c.panel.strength.panes[i];
    switch (c.panel.strength.combined[i].governing) {
    case Combination2021::windLeading:
        // With the factors the combination note prints, 1 for wind and 0.5 for earthquake, wk =
        // 2.0 and qEk = 0.4 read as 2.0 + 0.5×0.4 = 2.2 kN/m².
        writeQuantity(
            b, {"荷载组合标准值", "JGJ102-2003 5.4.1, 5.4.3", symbol("q", "k" + j),
                RichText("ψ").sub("w").text("w").sub("k" + j).text("+ψ").sub("E").text("q").sub(
                    "Ek" + j),
                product({k(windCombinationFactor2021), n(pane.wk)})
                    .text("+")
                    .append(product({k(seismicCombinationFactor), n(pane.qEk)})),
                pane.qk, Unit::KiloNewtonPerSquareMetre});
        writeQuantity(b,
                      {"荷载组合设计值", "JGJ102-2003 5.4.1, 5.4.3", symbol("q", j),
                       RichText("ψ")
                           .sub("w")
                           .text("γ")
                           .sub("w")
                           .text("w")
                           .sub("k" + j)
                           .text("+ψ")
                           .sub("E")
                           .text("γ")
                           .sub("Eh")
                           .text("q")
                           .sub("Ek" + j),
                       product({k(windCombinationFactor2021), k(windPartialFactor2021), n(pane.wk)})
                           .text("+")
                           .append(product({k(seismicCombinationFactor),
                                            k(seismicPartialFactor2021), n(pane.qEk)})),
                       pane.q, Unit::KiloNewtonPerSquareMetre});
        return;
    case Combination2021::nonSeismic:
        // Without earthquake the characteristic load is the wind load alone, so the substitution
        // is a single value with no factor.
        writeQuantity(b, {"荷载标准值, 无地震组合控制", "JGJ102-2003 5.1.6", symbol("q", "k" + j),
                          RichText("w").sub("k" + j), n(pane.wk), pane.qk,
                          Unit::KiloNewtonPerSquareMetre});
        // γ0 enters in this combination only; the two with earthquake carry no importance factor.
        writeQuantity(
            b, {"荷载设计值, 无地震组合, 结构重要性系数γ0=" + factorText(c.panel.premises.gamma0),
                "JGJ102-2003 5.1.6, GB55001-2021 3.1.12", symbol("q", j),
                RichText("γ").sub("0").text("γ").sub("w").text("w").sub("k" + j),
                product({k(c.panel.premises.gamma0), k(windPartialFactor2021), n(pane.wk)}), pane.q,
                Unit::KiloNewtonPerSquareMetre});
        return;
    case Combination2021::seismicLeading:
        // The formula text spells out 0.2, while the substituted value comes from
        // seismicLeadingWindFactor2021. Change both together, or the formula and its numbers
        // disagree.
        writeQuantity(
            b,
            {"荷载组合标准值, 以地震作用为主", "GB55002-2021 4.3.2", symbol("q", "k" + j),
             RichText("q").sub("Ek" + j).text("+0.2w").sub("k" + j),
             n(pane.qEk).text("+").append(product({k(seismicLeadingWindFactor2021), n(pane.wk)})),
             pane.qk, Unit::KiloNewtonPerSquareMetre});
        writeQuantity(
            b,
            {"荷载组合设计值, 以地震作用为主", "GB55002-2021 4.3.2", symbol("q", j),
             RichText("γ").sub("Eh").text("q").sub("Ek" + j).text("+0.2γ").sub("w").text("w").sub(
                 "k" + j),
             product({k(seismicPartialFactor2021), n(pane.qEk)})
                 .text("+")
                 .append(product(
                     {k(seismicLeadingWindFactor2021), k(windPartialFactor2021), n(pane.wk)})),
             pane.q, Unit::KiloNewtonPerSquareMetre});
        return;
    }
}

void writePaneCombinations2021(Book& b, const Case2021& c, std::size_t i, const std::string& j) {
    const CombinedPane2021& combined = c.panel.strength.combined[i];
    // Without seismic loads there is one combination and nothing to compare, so the paragraph is
    // left out.
    if (!c.panel.loads.seismic) {
        return;
    }
    RichText line("各组合的弯曲应力(θ、η按各组合的标准值): ");
    // The index is cast to Combination2021 to get the name, so sigmas must be stored in the order
    // of the enumerators. Inside the loop, k also hides the helper k() used for constants above.
    for (std::size_t k = 0; k < combinationCount2021; ++k) {
        line.text(k ? "; " : "")
            .text(std::string(combinationName2021(static_cast<Combination2021>(k))) + " σ");
        line.sub(j).text(" = ").append(n(combined.sigmas[k])).unit(Unit::NewtonPerSquareMillimetre);
    }
    line.text("; 取最大值, 由" + std::string(combinationName2021(combined.governing)) + "控制。");
    b.paragraph(line);
}

// Prints the design load of the whole panel per combination. The entries of l.design are fixed by
// position: 0 without earthquake, 1 by JGJ102 5.4.1-2, 2 by GB55002 4.3.2. The maximum and its
// name are read from l.qd and l.governing, not worked out here.
void writeCombinationNote2021(Book& b, const Case2021& c) {
    const LoadCombination2021& l = c.panel.loads;
    RichText line("三种组合取较大者(JGJ102-2003 5.1.6、5.4.1-2; GB55002-2021 4.3.2): 无地震组合 q");
    line.sub("ns").text(" = γ0γwwk = ").append(n(l.design[0])).unit(Unit::KiloNewtonPerSquareMetre);
    // Entries 1 and 2 are shown only with seismic loads; otherwise the line goes straight from
    // q_ns to q_d.
    if (l.seismic) {
        line.text("; JGJ102 5.4.1-2 q").sub("jgj").text(" = γwwk + 0.5γEhqEk = ");
        line.append(n(l.design[1])).unit(Unit::KiloNewtonPerSquareMetre);
        line.text("; GB55002 4.3.2 q").sub("gb").text(" = γEhqEk + 0.2γwwk = ");
        line.append(n(l.design[2])).unit(Unit::KiloNewtonPerSquareMetre);
        line.text("(表4.3.2-1 按风荷载起控制作用取 0.2, 类推)");
    }
    line.text("; 取 q").sub("d").text(" = ").append(n(l.qd)).unit(Unit::KiloNewtonPerSquareMetre);
    line.text(", 由" + std::string(combinationName2021(l.governing)) +
              "控制。有地震作用组合与 R/γRE = R 比较; 挠度按 wk 计算, 不考虑组合(5.4.4)。");
    b.paragraph(line);
}

} // namespace glassfin::book
