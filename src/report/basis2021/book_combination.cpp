// The three combinations of loads normal to the wall in the 2021 book: the note of the load
// chapter and each pane's loads of the combination that governs it.

#include "calc/basis2021/clause_checks.h"
#include "calc/checks/not_computed.h"
#include "calc/codes/clauses.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "report/basis2021/book_sections.h"
#include "report/basis2021/book_statements.h"
#include "report/book_number.h"

namespace glassfin::book2021 {

// Writes the standard and design load of pane i for the combination that governs that pane, which
// need not be the one that governs its neighbour. The index must be valid for strength.combined.
void writePaneLoads(book::Book& b, const Case& c, std::size_t i, const std::string&) {
    const basis2021::CombinedLoadWorking load = basis2021::paneWorking(c.panel.strength, i).load;
    constexpr book::Unit unit = book::Unit::KiloNewtonPerSquareMetre;
    // There is no default branch: a combination added to the enum would write no loads until it
    // gets a case here.
    switch (c.panel.strength.combined[i].governing) {
    case basis2021::Combination::windLeading:
        writeWorking(b, "荷载组合标准值", load.standard, unit);
        writeWorking(b, "荷载组合设计值", load.design, unit);
        return;
    case basis2021::Combination::nonSeismic:
        writeWorking(b, "荷载标准值, 无地震组合控制", load.standard, unit);
        // Only this combination quotes γ0 in its caption, with the value taken from the premises.
        writeWorking(
            b, "荷载设计值, 无地震组合, 结构重要性系数γ0=" + factorText(c.panel.premises.gamma0),
            load.design, unit);
        return;
    case basis2021::Combination::seismicLeading:
        writeWorking(b, "荷载组合标准值, 以地震作用为主", load.standard, unit);
        writeWorking(b, "荷载组合设计值, 以地震作用为主", load.design, unit);
        return;
    }
}

// Lists the pane's bending stress under each combination and names the governing one. Stresses are
// compared rather than loads because θ and η follow each combination's own standard value, so the
// larger load need not give the larger stress.
void writePaneCombinations(book::Book& b, const Case& c, std::size_t i, const std::string& j) {
    const basis2021::CombinedPane& combined = c.panel.strength.combined[i];
    // Without a seismic action there is nothing to compare, and the paragraph is left out.
    if (!c.panel.loads.seismic) {
        return;
    }
    book::RichText line("各组合的弯曲应力(θ、η按各组合的标准值): ");
    // k serves both as an index into sigmas and as a Combination, so the enumerators must run from
    // 0 without gaps in the order in which sigmas is filled.
    for (std::size_t k = 0; k < basis2021::combinationCount; ++k) {
        line.text(k ? "; " : "")
            .text(std::string(basis2021::combinationName(static_cast<basis2021::Combination>(k))) +
                  " σ");
        line.sub(j)
            .text(" = ")
            .append(n(combined.sigmas[k]))
            .unit(book::Unit::NewtonPerSquareMillimetre);
    }
    // The name comes from the stored governing combination, not from a search for the maximum
    // here; it must have been chosen from these same stresses.
    line.text("; 取最大值, 由" + std::string(basis2021::combinationName(combined.governing)) +
              "控制。");
    b.paragraph(line);
}

void writeCombinationNote(book::Book& b, const Case& c) {
    const basis2021::LoadCombination& l = c.panel.loads;
    // The workings are read by position: 0 is the combination without earthquake, 1 the wind-led
    // and 2 the earthquake-led one. The last two are used only when the case has a seismic action.
    const auto designs = basis2021::loadCombinationWorking(l);
    constexpr book::Unit unit = book::Unit::KiloNewtonPerSquareMetre;
    b.paragraph("三种组合取较大者(JGJ102-2003 " +
                std::string(clauseNumber(ClauseId::jgj102_5_1_6)) + "、" +
                std::string(clauseNumber(ClauseId::jgj102_5_4_1_2)) + "; GB55002-2021 " +
                std::string(clauseNumber(ClauseId::gb55002_4_3_2)) + "):");
    writeWorking(b, "无地震组合", designs[0], unit);
    if (l.seismic) {
        writeWorking(
            b, "JGJ102 " + std::string(clauseNumber(ClauseId::jgj102_5_4_1_2)) + ", 以风荷载为主",
            designs[1], unit);
        writeWorking(b,
                     "GB55002 " + std::string(clauseNumber(ClauseId::gb55002_4_3_2)) +
                         ", 以地震作用为主(" +
                         std::string(clauseNumber(ClauseId::gb55002_4_3_2_1)) +
                         " 按风荷载起控制作用取 0.2, 类推)",
                     designs[2], unit);
    }
    // The closing remark on R/γRE = R is what lets the combinations be compared by load alone: the
    // resistance is the same with and without earthquake, so the largest q decides.
    book::RichText line("取 q");
    line.sub("d").text(" = ").append(n(l.qd)).unit(unit);
    line.text(", 由" + std::string(basis2021::combinationName(l.governing)) +
              "控制。有地震作用组合与 R/γRE = R 比较; 挠度按 wk 计算, 不考虑组合(" +
              std::string(clauseNumber(ClauseId::jgj102_5_4_4)) + ")。");
    b.paragraph(line);
}

} // namespace glassfin::book2021
