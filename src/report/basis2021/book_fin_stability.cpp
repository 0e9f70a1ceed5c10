// 玻璃肋平面外稳定 in the 2021 book: whether JGJ102-2003 7.3.7 asks for the check, and where
// it is computed, the engine's workings of M_cr both ways, the criterion and the ratio.

#include "calc/basis2021/fin_stability.h"
#include "calc/codes/clauses.h"
#include "calc/codes/jgj102.h"
#include "report/basis2021/book_sections.h"
#include "report/book_number.h"

#include <cmath>

namespace glassfin::book2021 {
namespace {

using book::Unit;

// Builds a new text at each call, so callers can append their own ending. The two heights come
// from the same constants that writeHeightRecord prints, which keeps the rule and the comparison
// alike.
book::RichText stabilityRule() {
    return book::RichText("玻璃肋高度大于")
        .append(k(stabilityAdvisedHeight))
        .unit(Unit::Metre)
        .text("时宜、大于")
        .append(k(stabilityRequiredHeight))
        .unit(Unit::Metre)
        .text("时应进行平面外稳定验算 (" + std::string(clause(ClauseId::jgj102_7_3_7)) + ")");
}

// An empty moment here is a result and not an absent input: no buckling was found in the range
// searched. It must therefore be told in words and not skipped.
void writeMoment(book::Book& b, const book::RichText& what, const std::optional<Working>& w) {
    if (w) {
        writeWorking(b, what, *w, Unit::KiloNewtonMetre);
    } else {
        // No finite moment below a hundred times the larger of M_Ed and W_y f_g.
        b.paragraph(book::RichText(what).text(": 荷载放大100倍内不失稳, 不控制。"));
    }
}

void writeCriterion(book::Book& b, const Case& c, const basis2021::FinBuckling& f,
                    const basis2021::FinStabilityWorking& w) {
    const DesignConditions2021& dc = c.input.inputs2021.conditions;
    // Without a resistance neither method had its inputs: K for the factor method, or both curve
    // parameters for the curve method. Everything below dereferences optional values that rely on
    // this test.
    if (!f.MRd) {
        b.paragraph(book::RichText("稳定验算方法的输入未给出(稳定系数法的K, 或稳定曲线法的")
                        .append(symbol("α", "LT"))
                        .text("与")
                        .append(symbol("λ̄", "LT,0"))
                        .text("), 平面外稳定未验算。"));
        return;
    }
    // The factor method needs only K and the resistance, so it returns before the slenderness
    // steps. K is dereferenced without a test because a resistance without a curve implies that K
    // was given.
    if (!f.curve()) {
        b.paragraph(book::RichText("稳定系数法: 设计要求的最小弹性屈曲系数K由设计人给定, 取 K = ")
                        .append(given(*dc.finStabilityFactor))
                        .text("。"));
        writeWorking(b, "稳定承载力", *w.MRd, Unit::KiloNewtonMetre);
        return;
    }
    // The curve's parameters are the engineer's, so their source is printed with them, and an
    // empty source is stated openly.
    std::string source = dc.finStabilitySource.empty() ? "设计人未注明" : dc.finStabilitySource;
    book::RichText curve =
        book::RichText("稳定曲线法: 屈曲曲线按" +
                       std::string(clause(ClauseId::en1993_1_1_6_3_2_2)) + "的形式, ")
            .append(symbol("α", "LT"))
            .text("与")
            .append(symbol("λ̄", "LT,0"))
            .text("由设计人按所注来源给定(来源: " + source + ")。长细比所用强度");
    // The slenderness may use a strength given by the engineer instead of fg. The text says which
    // one applies, because the curve is only meaningful with the strength it was fitted to.
    if (dc.finStabilitySlendernessStrength) {
        curve.text("由设计人给定, 应与曲线来源一致。");
    } else {
        curve.text("取玻璃侧面强度设计值").append(symbol("f", "g")).text("。");
    }
    b.paragraph(curve);
    writeWorking(b, "相对长细比", *w.lambdaLT, std::nullopt);
    // The curve parameter exists only when the slenderness exceeds its threshold. With a
    // slenderness of 0.35 and a threshold of 0.4 there is no phi, and the factor is written with
    // that reason. The factor itself is dereferenced in both branches.
    if (w.phi) {
        writeWorking(b, "屈曲曲线参数", *w.phi, std::nullopt);
        writeWorking(b, "稳定系数", *w.chi, std::nullopt);
    } else {
        writeWorking(b,
                     book::RichText("稳定系数, ")
                         .append(symbol("λ̄", "LT"))
                         .text("不大于")
                         .append(symbol("λ̄", "LT,0")),
                     *w.chi, std::nullopt);
    }
    writeWorking(b, "稳定承载力", *w.MRd, Unit::KiloNewtonMetre);
}

// The method, its values and their sources, M_cr both ways, λ_cr, the criterion and the
// ratio, and what the method leaves out.
void writeBuckling(Chapters& chapters, const Case& c, const basis2021::FinBuckling& f) {
    book::Book& b = chapters.book();
    // All workings below come from this one object, so the stiffnesses, moments and ratio printed
    // belong to the same buckling result.
    const basis2021::FinStabilityWorking w = basis2021::finStabilityWorking(f);
    b.paragraph(book::RichText("规范未给出验算方法。本计算取每片肋为两端叉支座的简支梁, "
                               "受组合设计值线荷载; 结构胶缝为粘接边上的连续弹性侧向约束, "
                               "荷载作用于粘接边。按能量法(Ritz正弦级数, Timoshenko & Gere "
                               "第6章)求弹性临界弯矩: ")
                    .append(symbol("M", "cr,T"))
                    .text("为风吸力(粘接边受拉), ")
                    .append(symbol("M", "cr,C"))
                    .text("为风压力(粘接边受压), 取较小值。夹层玻璃肋按各片独立计算")
                    .append(symbol("EI", "z"))
                    .text("与GJ(不计胶片耦合, 偏于安全), 翘曲刚度取0。"));
    writeWorking(b, "玻璃的剪切模量", w.G, Unit::NewtonPerSquareMillimetre);
    // A second torsion constant exists only for a laminated fin, so its presence decides the
    // labels. The plies count as independent, which is why each has its own constant.
    bool laminated = w.J2.has_value();
    writeWorking(b, laminated ? "第一片的扭转常数(矩形截面, Roark)" : "扭转常数(矩形截面, Roark)",
                 w.J1, Unit::QuarticMillimetre);
    if (laminated) {
        writeWorking(b, "第二片的扭转常数", *w.J2, Unit::QuarticMillimetre);
    }
    writeWorking(b, "平面外抗弯刚度", w.EIz, Unit::NewtonSquareMillimetre);
    writeWorking(b, "抗扭刚度", w.GJ, Unit::NewtonSquareMillimetre);
    writeWorking(b, "平面内截面抵抗矩", w.Wy, Unit::CubicMillimetre);
    writeWorking(b, "粘接边距截面形心", w.er, Unit::Millimetre);
    // The joint's stiffness needs both its thickness and the sealant's shear modulus. Without it
    // the restrained moments, the criterion and the resistance are skipped, and the rest is
    // printed for information only.
    if (w.k) {
        b.paragraph(book::RichText("结构胶剪切模量")
                        .append(symbol("G", "s"))
                        .text("由设计人按结构胶产品技术资料给定。"));
        // The stiffness depends on how the joint works: flush joints are pulled and pressed at
        // three times the shear modulus, while a joint on the fin's edge is sheared.
        writeWorking(b,
                     f.data.flush ? "胶缝侧向刚度, 两侧胶缝一压一拉, 胶的拉压模量取剪切模量的3倍"
                                  : "胶缝侧向刚度, 胶缝受剪",
                     *w.k, Unit::NewtonPerSquareMillimetre);
    } else {
        b.paragraph("未验算: 需胶缝厚度与密封胶剪切模量, 有约束的临界弯矩不计算; "
                    "下列无约束的临界弯矩仅供参考。");
    }
    // Wd belongs to the joint, so two blades halve it: 6 kN/m on the joint is 3 kN/m on each
    // blade. The moments below are per blade for the same reason.
    writeWorking(b,
                 f.data.blades > 1
                     ? book::RichText("每片肋的线荷载设计值, 两片分担").append(symbol("W", "d"))
                     : book::RichText("玻璃肋的线荷载设计值, 取").append(symbol("W", "d")),
                 *w.wd, Unit::KiloNewtonPerMetre);
    writeWorking(b, "跨中弯矩设计值", w.MEd, Unit::KiloNewtonMetre);
    writeWorking(b, "无约束的弹性临界弯矩", w.MUnrestrained, Unit::KiloNewtonMetre);
    // Either wind direction may have no critical moment, and the smaller of the two may then be
    // absent as well, so it is tested separately.
    if (w.k) {
        writeMoment(b, "风吸力下的弹性临界弯矩", w.MSuction);
        writeMoment(b, "风压力下的弹性临界弯矩", w.MPressure);
        if (w.Mcr) {
            writeWorking(b, "弹性临界弯矩, 取两者的较小值", *w.Mcr, Unit::KiloNewtonMetre);
        }
    }
    writeWorking(b, f.restrained() ? "弹性屈曲系数" : "弹性屈曲系数(无约束)", w.lambdaCr,
                 std::nullopt);
    if (w.k) {
        writeCriterion(b, c, f, w);
    }
    b.paragraph("未验算的内容: 胶缝中的约束力; 胶缝法向力的二阶效应; 自重轴力(吊挂式偏于安全, "
                "落地式约1%); 玻璃破损后的状态; 胶片耦合(不计, 偏于安全); 胶缝的扭转约束(不计, "
                "偏于安全); 面板在其平面内视为刚性并受支承。");
    // The buckling record may stand under either identifier, depending on whether the check is
    // binding or advisory. Looping over the records prints whichever exists, and nothing if there
    // is neither.
    for (const CheckRecord& r : c.checks.records) {
        if (r.id == CheckId::finBuckling || r.id == CheckId::finBucklingAdvised) {
            writeCheck(b, r, symbol("M", "Ed"), symbol("M", "Rd"));
        }
    }
}

// Nothing is verified: the record says which of the three the height asks for.
void writeHeightRecord(book::Book& b, const Case& c) {
    const basis2021::FinStability& s = c.checks.stability;
    const CheckRecord& r = recordOf(c, CheckId::finStability);
    book::RichText rule = stabilityRule();
    book::RichText line = book::RichText("    b = ").append(given(s.b)).unit(Unit::Metre);
    // Each verdict extends two texts in step: the rule with what this project needs, and the line
    // with the comparison of b. The default branch prints b as not above the advised height, so a
    // new verdict needs its own case.
    switch (r.verdict) {
    case Verdict::advised:
        rule.text("; 本工程宜另行验算平面外稳定, 本程序不作计算。");
        line.text(" > ").append(k(stabilityAdvisedHeight)).unit(Unit::Metre).text(", ");
        break;
    case Verdict::notComputed:
        rule.text("; 本工程宜进行平面外稳定验算, 所需参数未全部给出, 未验算。");
        line.text(" > ").append(k(stabilityAdvisedHeight)).unit(Unit::Metre).text(", ");
        break;
    case Verdict::fails:
        rule.text("; 本工程应进行平面外稳定验算, 所需参数未全部给出, 未验算, 按不满足计。");
        line.text(" > ").append(k(stabilityRequiredHeight)).unit(Unit::Metre);
        line.text(", 比值 ").append(n(r.ratio)).text(", ");
        break;
    default:
        rule.text("; 本工程无需验算。");
        line.text(" ≤ ").append(k(stabilityAdvisedHeight)).unit(Unit::Metre).text(", ");
        break;
    }
    b.paragraph(rule);
    line.append(verdictSentence(r));
    // Only a record that fails the case turns the line red; a verdict that merely advises stays in
    // the normal colour.
    if (failsCase(r)) {
        line.red();
    }
    b.paragraph(line);
}

} // namespace

void writeFinStability(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    const basis2021::FinStability& s = c.checks.stability;
    chapters.section("玻璃肋平面外稳定");
    // Without a resistance nothing was verified, so the record based on height leads and any
    // buckling values follow as reference. This test has to come before the dereference at the end
    // of the function.
    if (!(s.buckling && s.buckling->MRd)) {
        writeHeightRecord(b, c);
        if (s.buckling) {
            b.paragraph("以下平面外稳定的计算值仅供参考:");
            writeBuckling(chapters, c, *s.buckling);
        }
        return;
    }
    // The weight of the result depends on the need: binding when required, advisory when advised,
    // and otherwise left out of the conclusion although the numbers are still printed.
    std::string need = s.need == basis2021::FinStabilityNeed::required ? "应进行平面外稳定验算"
                       : s.need == basis2021::FinStabilityNeed::advised
                           ? "宜进行平面外稳定验算, 验算结果为建议性"
                           : "可不验算, 下列结果仅供参考, 不计入结论";
    b.paragraph(stabilityRule()
                    .text("; 本工程 b = ")
                    .append(given(s.b))
                    .unit(Unit::Metre)
                    .text(", " + need + "。"));
    writeBuckling(chapters, c, *s.buckling);
}

} // namespace glassfin::book2021
