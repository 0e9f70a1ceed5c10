// The fin's own seismic load and design line load, and the chapter 自重与吊挂: the weight,
// the clamps and what the supporting structure carries.

#include "calc/basis2021/clause_checks.h"
#include "calc/checks/not_computed.h"
#include "calc/codes/jgj102.h"
#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "report/basis2021/book_sections.h"
#include "report/basis2021/book_statements.h"
#include "report/book_number.h"

namespace glassfin::book {

void writeFinLoad2021(Book& b, const Case2021& c) {
    const FinLoad2021& f = c.checks.load;
    double fins = kinds::isSingleFin(c.input.finType) ? 1 : 2;
    b.paragraph(RichText("玻璃肋自身重力荷载产生的地震作用(JGJ102-2003 5.3.6), 按选用截面高度h")
                    .sub("r")
                    .text("计: qEk,fin = 5.0αmax×25.6×l")
                    .sub("t")
                    .text("×h")
                    .sub("r")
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
    std::size_t formed = c.panel.loads.seismic ? combinationCount2021 : 1;
    for (std::size_t i = 0; i < formed; ++i) {
        line.text(i ? ", " : "").append(n(f.Wds[i]));
    }
    line.text(") = ").append(n(f.Wd)).text(
        "kN/m, 由" + std::string(combinationName2021(f.governing)) + "控制。");
    b.paragraph(line);
    b.paragraph(RichText("h")
                    .sub("r,req")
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
    writeCheck(b, record2021(c, CheckId::finMinThickness), RichText(), symbol("l", "t"));
}

void writeSelfWeight2021(Chapters& chapters, const Case2021& c) {
    Book& b = chapters.book();
    const SelfWeight2021& w = c.checks.weight;
    bool hung = c.input.inputs2021.support == Support::hung;
    chapters.chapter("自重与吊挂");
    chapters.section("自重");
    b.paragraph(RichText("面板自重标准值 Gk,panel = 25.6×Σt/1000×a×b = ")
                    .append(n(w.GkPanel))
                    .text("kN; 每根玻璃肋 Gk,fin = 25.6×l")
                    .sub("t")
                    .text("/1000×h")
                    .sub("r")
                    .text("/1000×b = ")
                    .append(n(w.GkFin))
                    .text("kN(JGJ102-2003 5.3.1)。自重单独作用时永久荷载起控制作用, γG = 1.35"
                          "(JGJ102-2003 5.4.2-2, 不小于GB55001-2021 3.1.13的1.3)。"));
    if (w.onJoint) {
        b.paragraph("面板自重由结构胶缝承受: 玻璃自重不宜由结构胶缝单独承受(JGJ102-2003 7.1.5)。");
        b.paragraph(RichText("τG = γ0×1.35Gk,panel/(c·w·b) = ")
                        .append(n(w.tauG))
                        .text("N/mm², f2 = 0.01N/mm²(JGJ102-2003 5.6.2)。"));
        writeCheck(b, record2021(c, CheckId::sealantPermanent), RichText("τG"), symbol("f", "2"));
    } else {
        b.paragraph("面板及肋的自重由吊夹（吊挂式）或下部弹性垫块（落地式）承受，胶缝不承受永久荷载"
                    "（JGJ102 "
                    "7.1.5），5.6.2 的 f2 验算不适用。");
    }
    b.paragraph(RichText(hung ? "自重在吊挂端产生的拉应力 σG = γ0×1.35×25.6×b/1000 = "
                              : "自重在下端支承处产生的压应力 σG = γ0×1.35×25.6×b/1000 = ")
                    .append(n(w.sigmaWeight))
                    .text("N/mm²。"));
    if (!hung) {
        b.paragraph("下端支承玻璃受压稳定未验算（JGJ102 无计算规定），以表7.1.1 高度限值控制; "
                    "弹性垫块长度不宜小于"
                    "100mm, 厚度不宜小于10mm(7.1.2)。");
        const CheckRecord* height = findRecord(c.checks.records, CheckId::supportHeight);
        if (height && !height->passes()) {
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
        const CheckRecord& clamp = record2021(c, CheckId::clampPanel);
        if (isNotComputed(clamp)) {
            b.paragraph(
                "吊夹承载力按 JG139 检测报告确定(JGJ102-2003 7.1.7); 设计人未给出吊夹承载力设计值, "
                "本项未验算。");
        } else {
            writeCheck(b, clamp, symbol("N", "d,panel"), symbol("R", "d"));
            writeCheck(b, record2021(c, CheckId::clampFin), symbol("N", "d,fin"), symbol("R", "d"));
        }
        b.paragraph("采用挂接的幕墙构件应有可靠的防脱、防滑措施(JGJ102-2003 5.1.2)。");
    }
    chapters.section("支承结构");
    b.paragraph(RichText("支承结构承受的线荷载 gk = (Gk,panel + n_f Gk,fin)/a = ")
                    .append(workedValue(w.gk))
                    .text("kN/m, 1.35gk = ")
                    .append(workedValue(w.gkDesign))
                    .text("kN/m; 钢桁架或钢梁挠度限值宜取跨度的1/250(JGJ102-2003 7.1.3)。"));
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

} // namespace glassfin::book
