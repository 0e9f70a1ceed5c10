// The design conditions' rows of 基本参数: each condition that reaches a number, its value
// and where the value came from, so that a reviewer sees which the engineer chose.

#include "report/basis2021/book_condition_rows.h"

#include "calc/input/design_conditions_2021.h"
#include "calc/input/field.h"
#include "calc/input/field_source.h"
#include "calc/input/glass_kinds.h"
#include "report/basis2021/book_statements.h"
#include "report/book_number.h"

#include <string>

namespace glassfin::book2021 {
namespace {

// These marks are appended straight after a value, so they carry their own brackets. notGiven
// stands in place of the value and takes neither unit nor mark.
constexpr std::string_view byDefault = "(默认,设计人确认)";
constexpr std::string_view byEngineer = "(设计人输入)";
constexpr std::string_view notGiven = "未给出";

std::string caption(Field field) {
    return std::string(fieldCaption(field));
}

// Most callers pass the result of comparing a value with the default one, so a value entered by
// hand that equals the default is marked as the default too.
std::string origin(bool isDefault) {
    return std::string(isDefault ? byDefault : byEngineer);
}

// A list's entry as the conditions hold it, marked as the default or the engineer's.
template <typename T> std::string entry(Field field, T value, T defaultValue) {
    auto entries = listEntries(field);
    // The value itself is the index, so the enum's order must match the order of the field's list.
    // A negative value turns into a huge index and fails the bound below like one that is too
    // large.
    auto index = static_cast<std::size_t>(value);
    // An index past the list leaves the text empty, and the row then shows only its mark.
    std::string text = index < entries.size() ? std::string(entries[index]) : std::string();
    return text + origin(value == defaultValue);
}

// A number without a default: the engineer's, or not given.
std::string optional(const std::optional<double>& value, std::string_view unit) {
    return value ? givenText(*value) + std::string(unit) + std::string(byEngineer)
                 : std::string(notGiven);
}

} // namespace

// Rows are added after those already in the vector, and the order of the calls below is the order
// printed.
void appendConditionRows(const Case& c, std::vector<book::TableRow>& rows) {
    const DesignConditions2021& k = c.input.inputs2021.conditions;
    // A default-constructed object supplies the defaults for the comparisons below, so changing a
    // member's initial value also changes which entries are marked as defaults here.
    const DesignConditions2021 start{};
    bool hung = c.input.inputs2021.support == Support::hung;
    auto add = [&](Field field, const std::string& value) {
        rows.push_back(
            book::TableRow{{book::RichText(caption(field)), book::RichText(value)}, false});
    };
    add(Field::safetyGrade, std::string(safetyGradeText(k.safetyGrade)) +
                                ", γ0 = " + factorText(c.panel.premises.gamma0) +
                                origin(k.safetyGrade == start.safetyGrade));
    add(Field::workingLife,
        std::to_string(k.workingLife) + "年" + origin(k.workingLife == start.workingLife));
    // ηB worked from the hill's height and slope is a result, written as results are.
    bool crest = (k.topography == Topography::peak || k.topography == Topography::slope) &&
                 !c.panel.premises.etaHByHand;
    // The mark compares the topography alone. ηh is the value held in the premises and has no mark
    // of its own.
    add(Field::topography, std::string(topographyText(k.topography)) + ", ηh = " +
                               (crest ? book::bookNumber(c.panel.premises.etaH).plain()
                                      : factorText(c.panel.premises.etaH)) +
                               origin(k.topography == start.topography));
    if (k.topography == Topography::peak || k.topography == Topography::slope) {
        add(Field::hillHeight, optional(k.hillHeight, "m"));
        add(Field::hillSlope, optional(k.hillSlope, ""));
    }
    // Unlike the other optional numbers, this row is left out when there is no value, so it never
    // reads 未给出.
    if (k.topoFactor) {
        add(Field::topoFactor, optional(k.topoFactor, ""));
    }
    add(Field::windDirFactor,
        factorText(k.windDirFactor) + origin(k.windDirFactor == start.windDirFactor));
    if (hung) {
        add(Field::clampsPerPanel, std::to_string(k.clampsPerPanel) + "个" +
                                       origin(k.clampsPerPanel == start.clampsPerPanel));
        add(Field::clampsPerFin,
            std::to_string(k.clampsPerFin) + "个" + origin(k.clampsPerFin == start.clampsPerFin));
        add(Field::clampRatedLoad, optional(k.clampRatedLoad, "kN"));
    }
    // The field is passed twice, once for the caption and once for the list of entries, and both
    // must name the same field.
    add(Field::selfWeightPath,
        entry(Field::selfWeightPath, k.selfWeightPath, start.selfWeightPath));
    add(Field::sealantType, entry(Field::sealantType, k.sealantType, start.sealantType));
    // Without an entered width the row shows the width held in the sealant check, so it agrees
    // with the one printed in the sealant chapter.
    add(Field::jointWidth, k.jointWidth ? optional(k.jointWidth, "mm")
                                        : "取规范宽度 " + givenText(c.checks.sealant.tj) + "mm" +
                                              std::string(byDefault));
    add(Field::jointThickness, optional(k.jointThickness, "mm"));
    // A flag decides the mark here instead of a comparison, so an entered value that equals the
    // default is still marked as the engineer's.
    add(Field::sealantDelta, factorText(k.sealantDelta) + origin(!k.sealantDeltaGiven));
    // The limit is held as the denominator of a ratio: a stored 300 is written as 1/300.
    add(Field::driftLimit, k.driftLimit ? "1/" + givenText(*k.driftLimit) + std::string(byEngineer)
                                        : std::string(notGiven));
    add(Field::movementEdge, entry(Field::movementEdge, k.movementEdge, start.movementEdge));
    add(Field::faceGap, optional(k.faceGap, "mm"));
    add(Field::channelGap, optional(k.channelGap, "mm"));
    if (hung) {
        add(Field::bottomGap, optional(k.bottomGap, "mm"));
    }
    add(Field::impactZone,
        std::string(k.impactZone ? "是" : "否") + origin(k.impactZone == start.impactZone));
    if (c.input.panelKind == kinds::insulating) {
        add(Field::igSealWidth, optional(k.igSealWidth, "mm"));
        add(Field::igCavity, optional(k.igCavity, "mm"));
    }
    if (!kinds::isSingleFin(c.input.finType)) {
        add(Field::doubleFinCoefficient,
            entry(Field::doubleFinCoefficient, k.doubleFinCoefficient, start.doubleFinCoefficient));
    }
}

} // namespace glassfin::book2021
