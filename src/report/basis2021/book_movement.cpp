// 变形与构造: the in-plane drift, the glass's thermal lengthening and the gaps.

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

void writeMovement(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    const basis2021::Movement& m = c.checks.movement;
    bool hung = c.input.inputs2021.support == Support::hung;
    chapters.chapter("变形与构造");
    const basis2021::MovementWorking working = basis2021::movementWorking(m);
    chapters.section("平面内变形");
    if (m.n) {
        writeWorking(b,
                     book::RichText("幕墙平面内变形设计的层间位移角, 主体结构弹性层间位移角限值1/n")
                         .text(m.driftMultiple == 1
                                   ? ""
                                   : "的" + book::constantText(m.driftMultiple) + "倍"),
                     working.gamma, std::nullopt);
        writeWorking(b, "幕墙平面内变形, b为玻璃高度", working.inPlane, book::Unit::Millimetre);
        b.paragraph(hung ? "平面内变形由吊夹、槽口空隙及胶缝构造适应，本程序不计算。"
                         : "平面内变形由槽口空隙、弹性垫块及胶缝构造适应，本程序不计算。");
    } else {
        b.paragraph("主体结构层间位移角限值未给出, " +
                    std::string(clauseNumber(ClauseId::jgj102_4_2_6)) + " 的平面内变形未计算。");
    }
    chapters.section("温度变形与空隙");
    writeWorking(b,
                 book::RichText("玻璃沿高度的温度伸长, 年温度变化Δt取")
                     .append(k(basis2021::yearlyTemperatureRange))
                     .text("°C(" + std::string(clauseNumber(ClauseId::jgj102_4_3_9)) +
                           "条文说明), 线膨胀系数α取上限"),
                 working.deltaT, book::Unit::Millimetre);
    b.paragraph("温度作用一般通过构造措施解决(" +
                std::string(clauseNumber(ClauseId::jgj102_5_1_3)) +
                "条文说明); 面板与玻璃肋同为玻璃, 其间温差变形不计" +
                (hung ? "; 吊挂梁在玻璃安装后的挠度亦使下槽底空隙减小, 由结构设计人计入(" +
                            std::string(clauseNumber(ClauseId::jgj102_7_1_3)) + ")。"
                      : std::string("。")));
    // 7.1.6 and 7.1.2 quoted whole; the checks below take their gaps.
    b.paragraph(article(ClauseId::jgj102_7_1_6) + "(强制性条文): “" +
                std::string(clauseOf(ClauseId::jgj102_7_1_6).words) + "”。");
    // 7.1.2 in the words that apply: the hung glass's gap under it, or the standing glass's
    // setting blocks; the other's words are left out where "……" stands.
    std::string_view channel = clauseOf(ClauseId::jgj102_7_1_2).words;
    std::size_t firstEnd = channel.find("；");
    std::size_t lastStart = channel.rfind("；");
    std::string_view first = channel.substr(0, firstEnd);
    std::string_view blocks = channel.substr(firstEnd, lastStart - firstEnd);
    std::string_view sealing = channel.substr(lastStart);
    std::string_view hungPart = first.substr(first.find("，"));
    std::string_view common = first.substr(0, first.find("，"));
    b.paragraph(article(ClauseId::jgj102_7_1_2) + ": “" + std::string(common) +
                (hung ? std::string(hungPart) + "……" : "……" + std::string(blocks)) +
                std::string(sealing) + "”。");
    writeRecordOrRequirement(b, c, CheckId::faceGap, book::RichText(), book::RichText("空隙"),
                             "板面与装修面或结构面之间的空隙不应小于8mm(JGJ102 " +
                                 std::string(clauseNumber(ClauseId::jgj102_7_1_6)) +
                                 ",强制性条文)");
    writeRecordOrRequirement(b, c, CheckId::channelGap, book::RichText(), book::RichText("空隙"),
                             "周边收口槽壁与玻璃面板或玻璃肋的空隙均不宜小于8mm(JGJ102 " +
                                 std::string(clauseNumber(ClauseId::jgj102_7_1_2)) + ")");
    if (hung) {
        writeRecordOrRequirement(b, c, CheckId::bottomGap, book::RichText("ΔT"),
                                 book::RichText("空隙"),
                                 "吊挂玻璃下端与下槽底的空隙尚应满足玻璃伸长变形的要求(JGJ102 " +
                                     std::string(clauseNumber(ClauseId::jgj102_7_1_2)) + ")");
    }
}

} // namespace glassfin::book2021
