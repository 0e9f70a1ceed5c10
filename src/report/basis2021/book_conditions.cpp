// The design premises, the combinations, the weight and its hanging, the joint's geometry,
// the movement and the scope of the 2021 book: each statement where its subject is computed.

#include "calc/basis2021/clause_checks.h"
#include "calc/checks/not_computed.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "report/basis2021/book_sections.h"
#include "report/book_number.h"

#include <cmath>

namespace glassfin::book {
namespace {

// A value of the engine with three decimals, or a dash where none could be held.
RichText v(double x) {
    // isfinite turns away NaN as well as both infinities, so a quotient without a usable divisor
    // does not print as a number.
    return std::isfinite(x) ? n(x) : RichText("—");
}

// A factor with at least one decimal, as the codes print them ("1.0", "1.1").
std::string factor(double x) {
    std::string text = constantText(x);
    // A text without a decimal point gets ".0": "1" becomes "1.0", while "1.35" stays as it is.
    return text.find('.') == std::string::npos ? text + ".0" : text;
}

// An input as the engineer gave it, within a text.
std::string givenText(double x) {
    return given(x).plain();
}

// The check of a record, or the clause's requirement when its input is not given.
void writeRecordOrRequirement(Book& b, const Case2021& c, std::string_view id,
                              const RichText& demand, const RichText& capacity,
                              std::string_view requirement) {
    // A missing record is passed over in silence, unlike record2021, which throws. This suits
    // checks that the case may not have.
    const CheckRecord* r = findRecord(c.checks.records, id);
    if (!r) {
        return;
    }
    // The requirement is printed in place of the check, followed by the caption of the input it
    // waits for. Pass it without a closing stop, because "; " is appended to it.
    if (isNotComputed(*r)) {
        b.paragraph(std::string(requirement) + "; 设计人未给出" +
                    std::string(fieldCaption(missingInput2021(id, c.inputs.conditions))) +
                    ", 本项未验算。");
        return;
    }
    writeCheck(b, *r, demand, capacity);
}

} // namespace

// States the assumptions the later chapters rest on, mostly from the engine's premises. The basic
// wind pressure is the exception: it is printed from the input's own text, so it keeps the digits
// as entered.
void writePremises2021(Chapters& chapters, const Case2021& c) {
    Book& b = chapters.book();
    const Premises2021& p = c.panel.premises;
    chapters.chapter("设计前提");
    b.paragraph("结构安全等级：" + std::string(safetyGradeText(p.grade)) +
                "；结构重要性系数 γ0 = " + factor(p.gamma0) +
                "（GB55001-2021 第3.1.12条；JGJ102-2003 第5.1.6条：γ0 应取不小于1.0）。");
    b.paragraph("承载力抗震调整系数 γRE = " + factor(p.gammaRE) +
                "（JGJ102-2003 第5.1.6条）；有地震作用组合不乘 γ0（GB55001-2021 表3.1.12）。");
    b.paragraph("幕墙设计工作年限 " + std::to_string(p.workingLife) +
                " 年（GB55001-2021 第2.2.2条；与主体结构不一致时按第2.2.4条于设计文件中标明）。");
    // Only a working life of exactly 100 years selects the 100-year return period; every other
    // life prints as 50 years.
    b.paragraph("基本风压 w0 = " + c.input.W0Text + " kN/m²，" +
                (p.workingLife == 100 ? std::string("100 年重现期（GB55001-2021 第3.1.16条）")
                                      : std::string("50 年重现期")) +
                "（GB50009-2012 第8.1.2条；GB55001-2021 第4.6.2条）。");
    // The switch fills this text and the paragraph after it joins it to the wind direction factor.
    // A new kind of terrain needs its own case, or the sentence would begin with a bare separator.
    std::string topography;
    switch (p.topography) {
    case Topography::flat:
        topography = "地形修正系数 ηh = 1.0（平坦地形，GB55001-2021 第4.6.6条第4款）";
        break;
    case Topography::peak:
    case Topography::slope:
        // A factor given by hand has no derivation to show, so only its value and source are
        // printed. Otherwise the whole formula is written out with its numbers.
        if (p.etaHByHand) {
            topography =
                "地形修正系数 ηh = " + factor(p.etaH) + "（" +
                std::string(topographyText(p.topography)) +
                "，设计人给定，GB50009-2012 第8.2.2条，不小于1.0，GB55001-2021 第4.6.6条）";
        } else {
            // With κ = 1.4, tanα = 0.3, z = 20 and H = 40 the formula gives [1 + 0.42×(1 −
            // 20/100)]² = 1.336² ≈ 1.785. The result shown is the engine's p.etaH; nothing is
            // recomputed, and the limits on tanα and z are only stated in words.
            topography = "地形修正系数 ηh = ηB = [1 + κ tanα (1 − z/(2.5H))]² = [1 + " +
                         constantText(p.kappa) + "×" + constantText(p.tanAlpha) + "×(1 − " +
                         bookNumber(p.z).plain() + "/(2.5×" + givenText(p.H) +
                         "))]² = " + bookNumber(p.etaH).plain() + "（" +
                         std::string(topographyText(p.topography)) +
                         "顶部，GB50009-2012 第8.2.2条；tanα大于0.3时取0.3，z大于2.5H时取2.5H）";
        }
        break;
    // The range of the clause is wording only: the value is printed as the premises hold it and is
    // not compared with the range here.
    case Topography::basin:
        topography =
            "地形修正系数 ηh = " + factor(p.etaH) +
            "（山间盆地，GB50009-2012 第8.2.2条 0.75～0.85；不小于0.75，GB55001-2021 第4.6.6条）";
        break;
    case Topography::valley:
        topography =
            "地形修正系数 ηh = " + factor(p.etaH) +
            "（谷口、山口，GB50009-2012 第8.2.2条 1.20～1.50；不小于1.20，GB55001-2021 第4.6.6条）";
        break;
    }
    // The comparison is exact. A factor of 1.0 takes the default wording, and any other value,
    // however close, is described as derived from wind records.
    std::string direction =
        p.etaD == 1.0 ? "风向影响系数 ηd = 1.0（第4.6.7条第2款）"
                      : "风向影响系数 ηd = " + factor(p.etaD) +
                            "（按15年以上风气象资料统计确定，GB55001-2021 第4.6.7条第1款）";
    b.paragraph(topography + "；" + direction + "。");
    // What the window told the engineer stands in the book too.
    bool laminated = c.input.isLaminated || c.input.isLaminatedFin;
    for (const std::string& warning :
         conditionWarnings2021(c.inputs.conditions, c.panel.premises, laminated)) {
        b.paragraph(RichText(warning).red());
    }
}

// The subscript j is pasted into every symbol of the pane, so the caller decides how panes are
// told apart in print. Each branch writes the characteristic load before the design load and then
// returns; a combination without a branch would leave the pane with no loads in the book.
void writePaneLoads2021(Book& b, const Case2021& c, std::size_t i, const std::string& j) {
    const PaneStress2021& pane = c.panel.strength.panes[i];
    switch (c.panel.strength.combined[i].governing) {
    case Combination2021::windLeading:
        writeQuantity(
            b, {"荷载组合标准值", "JGJ102-2003 5.4.1, 5.4.3", symbol("q", "k" + j),
                RichText("ψ").sub("w").text("w").sub("k" + j).text("+ψ").sub("E").text("q").sub(
                    "Ek" + j),
                product({k(windCombinationFactor2021), n(pane.wk)})
                    .text("+")
                    .append(product({k(seismicCombinationFactor2021), n(pane.qEk)})),
                pane.qk, Unit::KiloNewtonPerSquareMetre});
        // The design value repeats the combination above with a partial factor on each load, so
        // both lines must keep the same terms in the same order as their substituted products.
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
                           .append(product({k(seismicCombinationFactor2021),
                                            k(seismicPartialFactor2021), n(pane.qEk)})),
                       pane.q, Unit::KiloNewtonPerSquareMetre});
        return;
    case Combination2021::nonSeismic:
        writeQuantity(b, {"荷载标准值, 无地震组合控制", "JGJ102-2003 5.1.6", symbol("q", "k" + j),
                          RichText("w").sub("k" + j), n(pane.wk), pane.qk,
                          Unit::KiloNewtonPerSquareMetre});
        // The importance factor stands in the title as well as in the product, because it is a
        // premise of the case and not a constant of the code.
        writeQuantity(
            b, {"荷载设计值, 无地震组合, 结构重要性系数γ0=" + factor(c.panel.premises.gamma0),
                "JGJ102-2003 5.1.6, GB55001-2021 3.1.12", symbol("q", j),
                RichText("γ").sub("0").text("γ").sub("w").text("w").sub("k" + j),
                product({k(c.panel.premises.gamma0), k(windPartialFactor2021), n(pane.wk)}), pane.q,
                Unit::KiloNewtonPerSquareMetre});
        return;
    case Combination2021::seismicLeading:
        // Here the earthquake counts in full and the wind at 0.2: wk = 2.0 and qEk = 0.4 give 0.4
        // + 0.2×2.0 = 0.8 kN/m².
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

// Shows why the governing combination was chosen for this pane, by listing the bending stress
// under each. Stresses are compared and not loads, since θ and η follow the characteristic load of
// each combination, and stress is then not simply proportional to load.
void writePaneCombinations2021(Book& b, const Case2021& c, std::size_t i, const std::string& j) {
    const CombinedPane2021& combined = c.panel.strength.combined[i];
    if (!c.panel.loads.seismic) {
        return;
    }
    RichText line("各组合的弯曲应力(θ、η按各组合的标准值): ");
    // Position in sigmas and enumerator value must agree, as the name is found by casting the
    // index. The separator is skipped for index 0.
    for (std::size_t k = 0; k < combinationCount2021; ++k) {
        line.text(k ? "; " : "")
            .text(std::string(combinationName2021(static_cast<Combination2021>(k))) + " σ");
        line.sub(j).text(" = ").append(n(combined.sigmas[k])).unit(Unit::NewtonPerSquareMillimetre);
    }
    line.text("; 取最大值, 由" + std::string(combinationName2021(combined.governing)) + "控制。");
    b.paragraph(line);
}

// The governing combination named here is that of the panel's total load. Panes and fin each hold
// a governing value of their own, and these can differ from it.
void writeCombinationNote2021(Book& b, const Case2021& c) {
    const LoadCombination2021& l = c.panel.loads;
    RichText line("三种组合取较大者(JGJ102-2003 5.1.6、5.4.1-2; GB55002-2021 4.3.2): 无地震组合 q");
    line.sub("ns").text(" = γ0γwwk = ").append(n(l.design[0])).unit(Unit::KiloNewtonPerSquareMetre);
    // The two seismic loads are printed only when they were formed. Their labels are tied to
    // positions 1 and 2 of l.design, so reordering that array would put the wrong formula beside a
    // value.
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

// Explains the line load on the fin at its chosen depth, including the earthquake force from the
// fin's own weight. The load therefore depends on the depth, and the required depth printed near
// the end belongs to this load.
void writeFinLoad2021(Book& b, const Case2021& c) {
    const FinLoad2021& f = c.checks.load;
    // The number of fins at one joint appears as a multiplier in the printed formulas only; the
    // values in f.Wds are taken as they are.
    double fins = kinds::isSingleFin(c.input.finType) ? 1 : 2;
    // The division by 10⁶ turns two lengths in mm into m². For a fin 19 mm thick and 400 mm deep
    // with αmax = 0.08: 5.0×0.08×25.6×19×400/10⁶ ≈ 0.078 kN/m.
    b.paragraph(RichText("玻璃肋自身重力荷载产生的地震作用(JGJ102-2003 5.3.6), 按选用截面高度L")
                    .sub("bxz")
                    .text("计: qEk,fin = 5.0αmax×25.6×l")
                    .sub("t")
                    .text("L")
                    .sub("bxz")
                    .text("/10⁶ = ")
                    .append(n(f.qEkFin))
                    .text("kN/m。"));
    RichText line("玻璃肋线荷载设计值 W");
    line.sub("d").text(" = max(γ0γwwka");
    if (c.panel.loads.seismic) {
        line.text(", (γwwk + 0.5γEhqEk)a + " + constantText(fins) + "×0.5γEhqEk,fin");
        line.text(", γEh(qEka + " + constantText(fins) + "qEk,fin) + 0.2γwwka");
    }
    line.text(") = max(");
    // The number of values must match the number of formulas just written: one without earthquake,
    // all combinations with it. The order of f.Wds must follow the formulas too.
    std::size_t formed = c.panel.loads.seismic ? combinationCount2021 : 1;
    for (std::size_t i = 0; i < formed; ++i) {
        line.text(i ? ", " : "").append(n(f.Wds[i]));
    }
    line.text(") = ").append(n(f.Wd)).text(
        "kN/m, 由" + std::string(combinationName2021(f.governing)) + "控制。");
    b.paragraph(line);
    // 1 kN/m equals 1 N/mm, so the line load needs no conversion beside a strength in N/mm² and
    // lengths in mm.
    b.paragraph(RichText("h")
                    .sub("r")
                    .text(" = √(3W")
                    .sub("d")
                    .text("b²/(kf")
                    .sub("g")
                    .text("l")
                    .sub("t")
                    .text(")) = ")
                    .append(n(f.hr))
                    .unit(Unit::Millimetre)
                    .text("(选用截面高度下, 计入玻璃肋自重的地震作用)。"));
    b.paragraph("玻璃肋的截面厚度不应小于12mm (JGJ102-2003 7.3.1, 强制性条文):");
    // The limit is a fixed 12 mm without a symbol, hence the empty text on the demand side.
    writeCheck(b, record2021(c, "fin_min_thickness"), RichText(), symbol("l", "t"));
}

// Follows the weight from the glass to its supports: first the weights and the stress they cause,
// then the clamps when the glass is hung, and last the forces handed to the main structure. The
// support type decides much of the wording, but the supporting-structure section is written for
// both types.
void writeSelfWeight2021(Chapters& chapters, const Case2021& c) {
    Book& b = chapters.book();
    const SelfWeight2021& w = c.checks.weight;
    bool hung = c.inputs.support == Support::hung;
    chapters.chapter("自重与吊挂");
    // Example for the panel weight: Σt = 19 mm, a = 1.5 m and b = 4 m give 25.6×0.019×1.5×4 ≈ 2.92
    // kN.
    chapters.section("自重");
    b.paragraph(RichText("面板自重标准值 Gk,panel = 25.6×Σt/1000×a×b = ")
                    .append(n(w.GkPanel))
                    .text("kN; 每根玻璃肋 Gk,fin = 25.6×l")
                    .sub("t")
                    .text("/1000×L")
                    .sub("bxz")
                    .text("/1000×b = ")
                    .append(n(w.GkFin))
                    .text("kN(JGJ102-2003 5.3.1)。自重单独作用时永久荷载起控制作用, γG = 1.35"
                          "(JGJ102-2003 5.4.2-2, 不小于GB55001-2021 3.1.13的1.3)。"));
    // The sealant_permanent record is demanded only when the joint carries the panel. The engine
    // must supply it whenever onJoint is set, since record2021 throws without it.
    if (w.onJoint) {
        b.paragraph("面板自重由结构胶缝承受: 玻璃自重不宜由结构胶缝单独承受(JGJ102-2003 7.1.5)。");
        b.paragraph(RichText("τG = γ0×1.35Gk,panel/(c·w·b) = ")
                        .append(n(w.tauG))
                        .text("N/mm², f2 = 0.01N/mm²(JGJ102-2003 5.6.2)。"));
        writeCheck(b, record2021(c, "sealant_permanent"), RichText("τG"), symbol("f", "2"));
    } else {
        b.paragraph("面板及肋的自重由吊夹（吊挂式）或下部弹性垫块（落地式）承受，胶缝不承受永久荷载"
                    "（JGJ102 "
                    "7.1.5），5.6.2 的 f2 验算不适用。");
    }
    // Thickness cancels out, because weight and bearing area both grow with it. With γ0 = 1.0 and
    // b = 4 m the stress is 1.35×25.6×4/1000 ≈ 0.138 N/mm², tension when hung and compression when
    // standing.
    b.paragraph(RichText(hung ? "自重在吊挂端产生的拉应力 σG = γ0×1.35×25.6×b/1000 = "
                              : "自重在下端支承处产生的压应力 σG = γ0×1.35×25.6×b/1000 = ")
                    .append(n(w.sigmaWeight))
                    .text("N/mm²。"));
    if (!hung) {
        b.paragraph("下端支承玻璃受压稳定未验算（JGJ102 无计算规定），以表7.1.1 高度限值控制; "
                    "弹性垫块长度不宜小于"
                    "100mm, 厚度不宜小于10mm(7.1.2)。");
        // The record may be absent, so the pointer is tested before its verdict is read. The red
        // advice to hang the glass appears only when the height check exists and fails.
        const CheckRecord* height = findRecord(c.checks.records, "support_height");
        if (height && !height->passes) {
            b.paragraph(RichText("玻璃高度大于表7.1.1 限值，应悬挂在主体结构上（7.1.1）。").red());
        }
    }
    if (hung) {
        chapters.section("吊夹");
        b.paragraph(
            RichText("每块面板 " + std::to_string(w.clampsPerPanel) +
                     " 个吊夹, 受力均匀(JGJ102-2003 10.5.3): Nd,panel = γ0×1.35Gk,panel/n = ")
                .append(n(w.NdPanel))
                .text("kN; 每根玻璃肋 " + std::to_string(w.clampsPerFin) + " 个吊夹: Nd,fin = ")
                .append(n(w.NdFin))
                .text("kN。不计竖向地震作用(JGJ102-2003 5.4.1~5.4.3条文说明)。"));
        // The panel's record answers for both clamp checks: if it was not computed, one sentence
        // covers panel and fin, and the fin's record is not read. Otherwise clamp_fin must exist
        // as well.
        const CheckRecord& clamp = record2021(c, "clamp_panel");
        if (isNotComputed(clamp)) {
            b.paragraph(
                "吊夹承载力按 JG139 检测报告确定(JGJ102-2003 7.1.7); 设计人未给出吊夹承载力设计值, "
                "本项未验算。");
        } else {
            writeCheck(b, clamp, symbol("N", "d,panel"), symbol("R", "d"));
            writeCheck(b, record2021(c, "clamp_fin"), symbol("N", "d,fin"), symbol("R", "d"));
        }
        b.paragraph("采用挂接的幕墙构件应有可靠的防脱、防滑措施(JGJ102-2003 5.1.2)。");
    }
    chapters.section("支承结构");
    // gk and its design value are quotients by a, so they go through v, which prints a dash if no
    // finite value came out.
    b.paragraph(RichText("支承结构承受的线荷载 gk = (Gk,panel + n_f Gk,fin)/a = ")
                    .append(v(w.gk))
                    .text("kN/m, 1.35gk = ")
                    .append(v(w.gkDesign))
                    .text("kN/m; 钢桁架或钢梁挠度限值宜取跨度的1/250(JGJ102-2003 7.1.3)。"));
    // Half of the fin's load goes to each end, shared by n_f fins: Wd = 3 kN/m, b = 4 m and n_f =
    // 2 give 3×4/(2×2) = 3 kN for each fin end.
    b.paragraph(
        RichText("每根玻璃肋端部反力设计值 R = Wd×b/(2n_f) = ")
            .append(n(w.endReaction))
            .text("kN; 平面内地震作用 PEk = 5.0αmax(Gk,panel + n_f Gk,fin) = ")
            .append(n(w.PEk))
            .text("kN, 1.4PEk = ")
            .append(n(w.PEkDesign))
            .text("kN(JGJ102-2003 5.3.5, 5.3.6)。吊夹与主体结构间应设置刚性水平传力结构(7.1.4)。"));
    b.paragraph("主体结构或结构构件，应能够承受幕墙传递的荷载和作用。连接件与主体结构的锚固承载力设"
                "计值应大于连接件本身的"
                "承载力设计值(JGJ102-2003 5.5.1, 强制性条文); "
                "连接与锚固按5.5.2、5.5.7、5.5.8另行设计, 轻质填充墙不应作为"
                "幕墙的支承结构; 安装部位应采取加强措施(GB55002-2021 5.1.13)。");
}

// Opens a section but no chapter, so the caller must already have begun one.
void writeSealantConditions2021(Chapters& chapters, const Case2021& c) {
    Book& b = chapters.book();
    const SealantGeometry2021& g = c.checks.sealantGeometry;
    // This local k hides the helper k() that prints constants elsewhere; the helper cannot be
    // called by its plain name in this function.
    const DesignConditions2021& k = c.inputs.conditions;
    b.paragraph(
        std::string("胶缝采用") + (k.sealantType == SealantType::acid ? "酸性" : "中性") +
        "硅酮结构密封胶（JGJ102 7.4.1、3.1.4）；使用前应进行相容性和剥离粘结性试验（3.6.2，强制），"
        "并在有效期内使用（3.1.5，强制）。全玻幕墙可在现场打注硅酮结构密封胶(9.1.4)。");
    if (g.widened) {
        b.paragraph("按7.4.3 附加玻璃板条或不锈钢条，胶缝宽度取 " + givenText(g.w) + " mm。");
    }
    // The advice to widen the joint hangs on the sealant strength check, not on the minimum width
    // checked below.
    if (!record2021(c, "sealant").passes) {
        b.paragraph("胶缝宽度不满足7.4.2时，可按7.4.3附加玻璃板条或不锈钢条加大胶缝宽度。");
    }
    chapters.section("胶缝尺寸");
    writeCheck(b, record2021(c, "sealant_width_min"), RichText(), RichText("w"));
    // The thickness may not have been given, so this check can fall back to the bare requirement.
    // The width check above has no such path and needs its record.
    writeRecordOrRequirement(b, c, "sealant_thickness_min", RichText(), symbol("t", "s"),
                             "胶缝厚度不应小于6mm(JGJ102-2003 7.4.2-3)");
    b.paragraph("5.6.1 的宽厚比及 12mm 上限适用于隐框玻璃幕墙, 不适用于全玻幕墙: "
                "“全玻幕墙结构胶的粘结厚度由计算确定，"
                "有可能大于其宽度”(5.6.1条文说明)。");
    const CheckRecord& movement = record2021(c, "sealant_movement");
    // Two inputs can be missing. If the drift limit is there, the thickness must be what is
    // lacking; if both are missing, only the drift limit is named. The return also guards the
    // later *g.n, which relies on a computed record implying a given limit.
    if (isNotComputed(movement)) {
        b.paragraph(g.n ? std::string("胶缝厚度未给出，5.6.5 未验算。")
                        : std::string("主体结构层间位移角限值未给出，5.6.5 未验算。"));
        return;
    }
    // An assumed δ is marked as such in print, so that the engineer knows to replace it with the
    // product's tested value.
    RichText delta = g.deltaAssumed ? RichText("δ = 0.12(假定,应按产品检测值)")
                                    : RichText("δ = " + givenText(g.delta) + "(产品检测值)");
    // With hg = 1500 mm and a drift limit of 1/500, us = 3 mm. For δ = 0.12 the root is
    // √(0.12×2.12) ≈ 0.504, so the joint must be about 5.95 mm thick.
    b.paragraph(RichText("us = θhg = ")
                    .append(n(g.hg))
                    .text("/" + givenText(*g.n) + " = ")
                    .append(n(g.us))
                    .text("mm(hg取" + std::string(g.spanEdge ? "a" : "b") + "), ")
                    .append(delta)
                    .text(", ts,req = us/√(δ(2+δ)) = ")
                    .append(n(g.tsRequired))
                    .text("mm(JGJ102-2003 5.6.5)。"));
    writeCheck(b, movement, symbol("t", "s,req"), symbol("t", "s"));
}

void writeMovement2021(Chapters& chapters, const Case2021& c) {
    Book& b = chapters.book();
    const Movement2021& m = c.checks.movement;
    bool hung = c.inputs.support == Support::hung;
    chapters.chapter("变形与构造");
    chapters.section("平面内变形");
    // Without a drift limit there is neither γ nor Δ to print, and the book says so instead of
    // showing zeros.
    if (m.n) {
        // The wording knows two cases: a multiple of 1 adds nothing, and any other value prints as
        // threefold. Another multiple would need new text.
        b.paragraph(RichText("幕墙平面内变形性能按主体结构弹性层间位移角限值" +
                             std::string(m.driftMultiple == 1 ? "" : "的3倍") +
                             "设计(JGJ102-2003 4.2.6): γ = ")
                        .append(n(m.gamma))
                        .text(", Δ = γ×b = ")
                        .append(n(m.inPlane))
                        .text("mm, 由吊夹、槽口空隙及胶缝构造适应，本程序不计算。"));
    } else {
        b.paragraph("主体结构层间位移角限值未给出, 4.2.6 的平面内变形未计算。");
    }
    chapters.section("温度变形与空隙");
    // In the printed text ΔT names both the temperature change and the elongation; m.deltaT is the
    // elongation in mm. For b = 4000 mm it is 1.00×10⁻⁵×80×4000 = 3.2 mm.
    b.paragraph(
        RichText(
            "玻璃年温度变化ΔT取80°C, 线膨胀系数取1.00×10⁻⁵(JGJ102-2003 5.2.10, 4.3.9条文说明): "
            "ΔT = 1.00×10⁻⁵×80×b = ")
            .append(n(m.deltaT))
            .text("mm。温度作用一般通过构造措施解决(5.1.3条文说明); 面板与玻璃肋同为玻璃, "
                  "其间温差变形不计; "
                  "吊挂梁在玻璃安装后的挠度亦使下槽底空隙减小, 由结构设计人计入(7.1.3)。"));
    writeRecordOrRequirement(b, c, "face_gap", RichText("8mm"), RichText("空隙"),
                             "板面与装修面或结构面之间的空隙不应小于8mm(JGJ102 7.1.6,强制性条文)");
    writeRecordOrRequirement(b, c, "channel_gap", RichText("8mm"), RichText("空隙"),
                             "周边收口槽壁与玻璃面板或玻璃肋的空隙均不宜小于8mm(JGJ102 7.1.2)");
    // Only hung glass lengthens towards the bottom channel, so this gap is checked for that
    // support alone. Its demand is the elongation ΔT and not the fixed 8 mm of the two gaps above.
    if (hung) {
        writeRecordOrRequirement(
            b, c, "bottom_gap", RichText("ΔT"), RichText("空隙"),
            "吊挂玻璃下端与下槽底的空隙尚应满足玻璃伸长变形的要求(JGJ102 7.1.2)");
    }
}

// Lists what the calculation does not cover, so that the engineer can deal with it separately.
// Some statements stand in every book; others depend on the glass, the fin style or the place of
// the wall.
void writeScope2021(Chapters& chapters, const Case2021& c) {
    Book& b = chapters.book();
    chapters.chapter("适用范围与安全");
    b.paragraph("玻璃幕墙高度大于200m或体型、风荷载环境复杂时，宜进行风洞试验确定风荷载(JGJ102-"
                "2003 5.3.3):");
    // The wind_tunnel record must exist for every case, because record2021 throws otherwise.
    writeCheck(b, record2021(c, "wind_tunnel"), RichText("Z"), RichText());
    b.paragraph("本程序仅计算整根玻璃肋；采用金属件连接（拼接）的玻璃肋按 7.3.5 另行计算。");
    b.paragraph("本程序不计算玻璃肋平面外稳定：b ≤ 8 m 不要求；8 m < b ≤ 12 m 宜验算（提示）；b > "
                "12 m 应验算，"
                "本程序未算，判为不满足。");
    b.paragraph("点支承玻璃及开孔玻璃肋、防火设计(4.4.6~4.4.12)不在本程序范围内; "
                "面板与玻璃肋不应跨越主体结构的变形缝"
                "(4.3.13)。");
    b.paragraph("玻璃肋侧面强度按玻璃边缘倒棱并细磨取用(JGJ102-2003 9.4.3)。");
    if (c.input.finStyle == kinds::fixedStyle) {
        b.paragraph(
            "骑缝式面板间的拼接胶缝宽度应能满足玻璃和胶的变形要求，并不宜小于10mm(JGJ102-2003 "
            "4.3.9), 本程序不计算。");
    }
    if (c.input.panelKind == kinds::insulating) {
        b.paragraph(
            "中空玻璃以边部粘结传力, 其二道密封承受荷载, 宜采用硅酮结构密封胶(参照JGJ102-2003 "
            "3.4.3-2)。");
    }
    // The test uses the kind that sets the panel's strength, whereas the insulating glass note
    // above looks at panelKind directly.
    if (panelStrengthKind(c.input) == kinds::floatGlass) {
        b.paragraph("浮法玻璃面板边部嵌入槽口且位于向阳面时, 应进行热应力计算(JGJ113-2015 6.1.1), "
                    "本程序不计算。");
    }
    if (!c.input.isLaminatedFin) {
        b.paragraph("玻璃肋宜采用钢化夹层玻璃(JGJ102-2003 4.4.3、7.1.8条文说明), "
                    "以防止幕墙整片塌落(建议, 不计入结论)。");
    }
    // Both answers are printed, so the book shows which assumption about the location was made
    // even when no safety glass rule follows from it.
    if (c.inputs.conditions.impactZone) {
        b.paragraph("人员流动密度大或使用中容易受到撞击的部位，玻璃幕墙应采用安全玻璃，并应设置明显"
                    "的警示标志(JGJ102-2003 "
                    "4.4.4, 强制性条文); 落地无框玻璃应使用公称厚度不小于12mm "
                    "的钢化玻璃(JGJ113-2015 7.2.1)。");
    } else {
        b.paragraph("幕墙不在人员流动密度大或易受撞击的部位(JGJ102-2003 4.4.4)。");
    }
}

} // namespace glassfin::book
