/*
 * Supplies the choices a field offers, the text it starts with, and the stop for a text that is
 * none of the choices. listEntries is the hub: isListEntry searches the span it returns and
 * notAnEntryStop spells the same span out, so a changed list changes the check and the message
 * together. startValue is a switch of its own, and its literal texts for list fields have to be
 * kept among the entries by hand.
 */
#include "calc/input/field_source.h"

#include "calc/input/basis.h"
#include "calc/input/condition_entries_2021.h"
#include "calc/input/glass_kinds.h"
#include "calc/input/inputs_2021.h"
#include "calc/text/same_text.h"

#include <array>

namespace glassfin {
namespace {

// These arrays have static storage, which lets listEntries hand out spans over them without
// copying; an array local to the function would leave the span dangling.
constexpr std::string_view terrains[] = {"A类地区", "B类地区", "C类地区", "D类地区"};
constexpr std::string_view panelKinds[] = {kinds::tempered, kinds::floatGlass, kinds::insulating,
                                           kinds::laminated};
constexpr std::string_view plyKinds[] = {kinds::tempered, kinds::floatGlass};
// Not interchangeable with finThicknesses: finT2 starts at "6", which is an entry there but not
// here.
constexpr std::string_view paneThicknesses[] = {"8", "10", "12", "15", "18", "19"};
constexpr std::string_view finKinds[] = {kinds::tempered, kinds::floatGlass, kinds::laminated};
constexpr std::string_view finThicknesses[] = {"6", "8", "10", "12", "15", "18", "19"};
constexpr std::string_view finTypes[] = {kinds::singleFin, kinds::doubleFin};
constexpr std::string_view finStyles[] = {kinds::fixedStyle, kinds::flushStyle};
constexpr std::string_view bases[] = {basis2003Text, basis2021Text};

} // namespace

// Built-in arrays and std::array both convert to the span, so a list may take either form. Fields
// with the same choices share a case: an edit to plyKinds reaches the panel and the fin alike.
std::span<const std::string_view> listEntries(Field field) {
    switch (field) {
    case Field::terrain:
        return terrains;
    case Field::panelKind:
        return panelKinds;
    case Field::panelPlyKind:
    case Field::finPlyKind:
        return plyKinds;
    case Field::t1:
    case Field::t2:
        return paneThicknesses;
    case Field::finKind:
        return finKinds;
    case Field::finT1:
    case Field::finT2:
        return finThicknesses;
    case Field::finType:
        return finTypes;
    case Field::finStyle:
        return finStyles;
    case Field::basis:
        return bases;
    case Field::windZone:
        return entries2021::windZones;
    case Field::support:
        return entries2021::supports;
    case Field::acceleration:
        return entries2021::accelerationTexts;
    case Field::safetyGrade:
        return conditions2021::safetyGrades;
    case Field::workingLife:
        return conditions2021::workingLives;
    case Field::topography:
        return conditions2021::topographies;
    case Field::selfWeightPath:
        return conditions2021::selfWeightPaths;
    case Field::sealantType:
        return conditions2021::sealantTypes;
    case Field::coatedGlass:
    case Field::impactZone:
        return conditions2021::noYes;
    case Field::movementEdge:
        return conditions2021::movementEdges;
    case Field::doubleFinCoefficient:
        return conditions2021::doubleFinCoefficients;
    case Field::finStabilityMethod:
        return conditions2021::finStabilityMethods;
    // An empty span is how a field without a list, such as city or a, is told apart.
    default:
        return {};
    }
}

// Entries are compared through sameText, not ==, so that function decides which spellings count as
// equal. A field without a list gives false whatever its text, so a false means a wrong entry only
// where listEntries is not empty.
bool isListEntry(Field field, std::string_view text) {
    for (std::string_view entry : listEntries(field)) {
        if (sameText(entry, text)) {
            return true;
        }
    }
    return false;
}

std::string_view startValue(Field field) {
    switch (field) {
    case Field::terrain:
        // Taken by position, as with the conditions2021 lists below: another entry put first
        // changes what the field starts with.
        return terrains[0];
    case Field::Z:
        return "15";
    case Field::panelKind:
    case Field::panelPlyKind:
    case Field::finKind:
    case Field::finPlyKind:
        return kinds::tempered;
    case Field::t1:
    case Field::t2:
        return "8";
    // The short edge starts below the long one, 1.2 against 1.5, and both lie within the 0.2 to 10
    // of plausibleRanges, so the start values raise no doubt about the edges.
    case Field::a:
        return "1.2";
    case Field::b:
        return "1.5";
    case Field::finT1:
        return "12";
    case Field::finT2:
        return "6";
    case Field::finType:
        return kinds::singleFin;
    case Field::finStyle:
        return kinds::fixedStyle;
    case Field::basis:
        return basis2003Text;
    case Field::windZone:
        return entries2021::wallZone;
    case Field::support:
        return entries2021::hung;
    case Field::safetyGrade:
        // Index 1 picks the second entry, so this list and workingLives need at least two.
        return conditions2021::safetyGrades[1];
    case Field::workingLife:
        return conditions2021::workingLives[1];
    case Field::topography:
        return conditions2021::topographies[0];
    case Field::windDirFactor:
        return "1.0";
    case Field::clampsPerPanel:
        return "2";
    case Field::clampsPerFin:
        return "1";
    case Field::selfWeightPath:
        return conditions2021::selfWeightPaths[0];
    case Field::sealantType:
        return conditions2021::sealantTypes[0];
    case Field::coatedGlass:
    case Field::impactZone:
        return conditions2021::noYes[0];
    case Field::sealantDelta:
        return "0.12";
    case Field::movementEdge:
        return conditions2021::movementEdges[0];
    case Field::doubleFinCoefficient:
        return conditions2021::doubleFinCoefficients[0];
    case Field::finProtrusion:
        return "0";
    case Field::finStabilityMethod:
        return conditions2021::finStabilityMethods[0];
    case Field::finStabilitySlendernessStrength:
        return conditions2021::designStrengthText;
    default: // the acceleration comes with the city; an input without default is blank
        return "";
    }
}

// The choices come from the field's own list, so the field must have one; an empty span would
// leave the sentence without a choice.
InputStop notAnEntryStop(Field field) {
    // "须为钢化玻璃、浮法玻璃、中空玻璃或夹层玻璃"
    auto entries = listEntries(field);
    // Entries that hold "或" themselves are quoted, or the choice could not be read.
    bool quoted = false;
    // One such entry is enough to quote them all: finStyle gives “骑缝或后置式”或“平齐或突出式”, where only the
    // 或 between the quotes separates choices.
    for (std::string_view entry : entries) {
        quoted = quoted || entry.find("或") != std::string_view::npos;
    }
    std::string choices;
    // The separator goes in front of an entry. With the four panel kinds, i = 1 and 2 add "、" and
    // i = 3, the last, adds "或"; the first entry gets none.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            choices += i + 1 == entries.size() ? "或" : "、";
        }
        choices += quoted ? "“" + std::string(entries[i]) + "”" : std::string(entries[i]);
    }
    return InputStop{
        Message{"输入错误！" + std::string(fieldCaption(field)) + "须为" + choices + ",请重新选择!",
                warningTitle, Icon::Warning},
        StopKind::BadInput, field, "not_an_entry"};
}

} // namespace glassfin
