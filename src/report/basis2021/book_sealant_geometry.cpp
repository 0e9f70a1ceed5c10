// The sealant joint's type, width, thickness and movement in the sealant chapter.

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

void writeSealantConditions(Chapters& chapters, const Case& c) {
    book::Book& b = chapters.book();
    const basis2021::SealantGeometry& g = c.checks.sealantGeometry;
    const DesignConditions2021& k = c.input.inputs2021.conditions;
    b.paragraph(std::string("胶缝采用") + (k.sealantType == SealantType::acid ? "酸性" : "中性") +
                "硅酮结构密封胶（JGJ102 " + std::string(clauseNumber(ClauseId::jgj102_7_4_1)) +
                "、" + std::string(clauseNumber(ClauseId::jgj102_3_1_4)) +
                "）；使用前应进行相容性和剥离粘结性试验（" +
                std::string(clauseNumber(ClauseId::jgj102_3_6_2)) +
                "，强制），"
                "并在有效期内使用（" +
                std::string(clauseNumber(ClauseId::jgj102_3_1_5)) +
                "，强制）。全玻幕墙可在现场打注硅酮结构密封胶(" +
                std::string(clauseNumber(ClauseId::jgj102_9_1_4)) + ")。");
    if (g.widened) {
        b.paragraph("按" + std::string(clauseNumber(ClauseId::jgj102_7_4_3)) +
                    " 附加玻璃板条或不锈钢条，胶缝宽度取 " + givenText(g.w) + " mm。");
    }
    if (!recordOf(c, CheckId::sealant).passes()) {
        b.paragraph("胶缝宽度不满足" + std::string(clauseNumber(ClauseId::jgj102_7_4_2)) +
                    "时，可按" + std::string(clauseNumber(ClauseId::jgj102_7_4_3)) +
                    "附加玻璃板条或不锈钢条加大胶缝宽度。");
    }
    chapters.section("胶缝尺寸");
    writeCheck(b, recordOf(c, CheckId::sealantWidthMin), book::RichText(), book::RichText("w"));
    writeRecordOrRequirement(b, c, CheckId::sealantThicknessMin, book::RichText(), symbol("t", "s"),
                             "胶缝厚度不应小于6mm(JGJ102-2003 " +
                                 std::string(clauseNumber(ClauseId::jgj102_7_4_2_3)) + ")");
    // The commentary waives "宽度宜大于厚度" only: the width of twice the thickness stays.
    const std::string widthThickness(clauseNumber(ClauseId::jgj102_5_6_1));
    b.paragraph(article(ClauseId::jgj102_5_6_1) + ": “" +
                std::string(clauseOf(ClauseId::jgj102_5_6_1).words) +
                "”。全玻幕墙“结构胶的粘结厚度由计算确定，有可能大于其宽度”(" + widthThickness +
                "条文说明), 故免去宽度宜大于厚度一句, 宽度不宜大于厚度的2倍仍适用; 12mm "
                "上限只适用于隐框玻璃幕墙。");
    if (const CheckRecord* ratio = findRecord(c.checks.records, CheckId::sealantWidthThickness)) {
        writeCheck(b, *ratio, book::RichText("w"),
                   book::RichText(book::constantText(basis2021::maximumWidthToThickness))
                       .append(symbol("t", "s")));
    } else {
        b.paragraph("胶缝宽度与厚度均由设计人给出时验算宽度不宜大于厚度的2倍(建议性条文)。");
    }
    const CheckRecord& movement = recordOf(c, CheckId::sealantMovement);
    if (isNotComputed(movement)) {
        b.paragraph(
            g.n ? std::string("胶缝厚度未给出，" +
                              std::string(clauseNumber(ClauseId::jgj102_5_6_5)) + " 未验算。")
                : std::string("主体结构层间位移角限值未给出，" +
                              std::string(clauseNumber(ClauseId::jgj102_5_6_5)) + " 未验算。"));
        return;
    }
    const basis2021::SealantGeometryWorking working = basis2021::sealantGeometryWorking(g);
    writeWorking(
        b, book::RichText("胶缝的相对位移, θ = 1/n, h").sub("g").text(g.spanEdge ? "取a" : "取b"),
        working.us, book::Unit::Millimetre);
    writeWorking(b,
                 book::RichText("胶缝所需厚度, 硅酮结构密封胶的变位承受能力δ = ")
                     .text(givenText(g.delta))
                     .text(g.deltaAssumed ? "(假定,应按产品检测值)" : "(产品检测值)"),
                 working.tsRequired, book::Unit::Millimetre);
    writeCheck(b, movement, symbol("t", "s,req"), symbol("t", "s"));
}

} // namespace glassfin::book2021
