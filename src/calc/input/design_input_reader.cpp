#include "calc/input/design_input_reader.h"

#include "calc/codes/panel_rules.h"

#include "calc/input/design_conditions_2021.h"

#include "calc/text/numbers.h"
#include "calc/text/utf8.h"

#include <algorithm>
#include <cmath>

namespace glassfin {
namespace {

struct Reader {
    const FieldSource& fields;
    std::string decimalPoint = fields.decimalPoint();
    // The 2021 basis says which decimal mark a number wants; the 2003 messages stay as they
    // always were.
    bool namesDecimalMark = false;

    // A number written with the other mark ("1,8" where "." is read).
    std::optional<InputStop> otherMark(Field field, std::string_view text,
                                       std::string_view wanted) const {
        std::string_view other = wanted == "." ? "," : ".";
        if (namesDecimalMark && localeNumber(text, other)) {
            return decimalMarkStop(field, wanted);
        }
        return std::nullopt;
    }

    // A length given with its unit ("1.2m"): the leading number, refused when more digits
    // follow it ("1,8", "4.5.1"), which would otherwise be cut short without a word.
    std::optional<InputStop> edge(Field field, std::string& text, double& value) const {
        text = fields.text(field);
        LeadingNumber read = readLeadingNumber(text);
        if (!read.inRange) {
            return fieldOutOfRangeStop(field);
        }
        if (text.find_first_of("0123456789", read.end) != std::string::npos) {
            // The unit after the number does not belong to it: "1,8m" is "1,8" with a comma.
            std::string_view number(text);
            std::size_t unit = number.find_last_of("0123456789");
            if (auto stop = otherMark(field, number.substr(0, unit + 1), ".")) {
                return stop;
            }
            return notANumberStop(field);
        }
        value = read.value;
        return std::nullopt;
    }

    // A number the engineer types, in the user's locale; its text is kept with ".", as the
    // report and the book quote it whatever desktop it was typed on. Any other is the
    // program's own text, with "." in every locale; one that holds the user's mark instead (an
    // older case, or a city table edited on such a desktop) is read with that. A stop for no
    // number.
    std::optional<InputStop> number(Field field, std::string& text, double& value) const {
        text = fields.text(field);
        std::optional<double> parsed;
        if (!isTypedNumber(field)) {
            parsed = localeNumber(text, ".");
        }
        if (!parsed) {
            parsed = localeNumber(text, decimalPoint);
        }
        if (!parsed) {
            if (auto stop = otherMark(field, text, isTypedNumber(field) ? decimalPoint : ".")) {
                return stop;
            }
            return notANumberStop(field);
        }
        if (isTypedNumber(field)) {
            text = withDecimalPoint(text, decimalPoint, ".");
        }
        value = *parsed;
        return std::nullopt;
    }

    // A length or thickness: the formulas divide by it or raise it to a negative power.
    std::optional<InputStop> positive(Field field, std::string& text, double& value) const {
        if (auto stop = number(field, text, value)) {
            return stop;
        }
        if (!(value > 0)) {
            return notPositiveStop(field);
        }
        return std::nullopt;
    }
};

// The wind zone, the support and the site's acceleration: the case's own, else the one its
// intensity stands for.
std::optional<InputStop> read2021Inputs(const FieldSource& fields, DesignInput& input) {
    Inputs2021& in = input.inputs2021;
    in.windZone = windZoneFromText(fields.text(Field::windZone)).value_or(WindZone::wall);
    in.support = supportFromText(fields.text(Field::support)).value_or(Support::hung);
    if (auto stop = readDesignConditions2021(fields, in.conditions)) {
        return stop;
    }
    if (input.intensity < lowestSeismicIntensity2021) {
        // No earthquake to count: no acceleration is used, and none is shown.
        in.acceleration = entries2021::accelerations.front().g;
        in.accelerationText.clear();
        return std::nullopt;
    }
    std::string_view text = fields.text(Field::acceleration);
    std::optional<double> g = siteAcceleration(text, input.intensity);
    if (!g) {
        return notAnEntryStop(Field::acceleration);
    }
    in.acceleration = *g;
    in.accelerationText = std::string(accelerationEntry(*g).value_or(text));
    // 8度 with 0.40g, 9度 with 0.30g: which of the two was meant is not guessed.
    if (!accelerationBelongsToIntensity(*g, input.intensity)) {
        return accelerationMismatchStop(in.accelerationText, input.intensityText);
    }
    return std::nullopt;
}

} // namespace

std::optional<InputStop> checkListFields(const FieldSource& fields) {
    // A text that is no entry would be read as some other entry (a typed "c类地区" as no
    // category at all, "单 肋" as a double fin): refused, naming the list. Each list is read
    // once; the kinds it holds decide which ply lists are read at all.
    std::string_view text;
    auto is = [&](Field field) {
        text = fields.text(field);
        return isListEntry(field, text);
    };
    if (!is(Field::basis)) {
        return notAnEntryStop(Field::basis);
    }
    if (text == basis2021Text) {
        for (Field field : {Field::windZone, Field::support}) {
            if (!is(field)) {
                return notAnEntryStop(field);
            }
        }
    }
    if (!is(Field::terrain)) {
        return notAnEntryStop(Field::terrain);
    }
    if (!is(Field::panelKind)) {
        return notAnEntryStop(Field::panelKind);
    }
    if (!isSinglePaneKind(text) && !is(Field::panelPlyKind)) {
        return notAnEntryStop(Field::panelPlyKind);
    }
    if (!is(Field::finKind)) {
        return notAnEntryStop(Field::finKind);
    }
    if (text == kinds::laminated && !is(Field::finPlyKind)) {
        return notAnEntryStop(Field::finPlyKind);
    }
    for (Field field : {Field::finType, Field::finStyle}) {
        if (!is(field)) {
            return notAnEntryStop(field);
        }
    }
    return std::nullopt;
}

std::optional<InputStop> readPanelPart(const FieldSource& fields, bool withProjectName,
                                       DesignInput& input) {
    if (auto stop = checkListFields(fields)) {
        return stop;
    }
    return readPanelPartOfCheckedLists(fields, withProjectName, input);
}

std::optional<InputStop> readPanelPartOfCheckedLists(const FieldSource& fields,
                                                     bool withProjectName, DesignInput& input) {
    Reader read{fields};
    if (withProjectName) {
        input.projectName = fields.text(Field::projectName);
    }
    input.city = fields.text(Field::city);
    // No wind at all would be floored to 1.0 kN/m² without a word.
    if (auto stop = read.positive(Field::W0, input.W0Text, input.W0)) {
        return stop;
    }
    if (auto stop = read.number(Field::intensity, input.intensityText, input.intensity)) {
        return stop;
    }
    input.basis = basisFromText(fields.text(Field::basis)).value_or(Basis::code2003);
    read.namesDecimalMark = input.basis == Basis::code2021;
    if (input.basis == Basis::code2021) {
        if (auto stop = read2021Inputs(fields, input)) {
            return stop;
        }
    }
    input.terrainText = fields.text(Field::terrain);
    input.terrain = std::string(firstCharacters(input.terrainText, 1));
    if (auto stop = read.positive(Field::Z, input.ZText, input.Z)) {
        return stop;
    }
    input.panelKind = fields.text(Field::panelKind);
    input.isTwoPane = !isSinglePaneKind(input.panelKind);
    input.isLaminated = input.isTwoPane && input.panelKind == kinds::laminated;

    if (auto stop = read.positive(Field::t1, input.t1Text, input.t1)) {
        return stop;
    }
    if (!input.isTwoPane) {
        input.t = input.t1;
        input.te.reset();
    } else {
        if (auto stop = read.positive(Field::t2, input.t2Text, input.t2)) {
            return stop;
        }
        input.t = input.t1 + input.t2;
        input.panelPlyKind = fields.text(Field::panelPlyKind);
        input.te = equivalentThickness(input.t1, input.t2, input.isLaminated);
    }

    if (auto stop = read.edge(Field::a, input.aText, input.a)) {
        return stop;
    }
    if (auto stop = read.edge(Field::b, input.bText, input.b)) {
        return stop;
    }
    if (input.a <= 0 || input.b <= 0) {
        return edgeRuleStop(input.a <= 0 ? Field::a : Field::b);
    }
    return std::nullopt;
}

std::optional<InputStop> readFinPart(const FieldSource& fields, DesignInput& input) {
    Reader read{fields};
    read.namesDecimalMark = input.basis == Basis::code2021;
    input.finKind = fields.text(Field::finKind);
    input.isLaminatedFin = input.finKind == kinds::laminated;
    input.lt = 0;
    if (input.isLaminatedFin) {
        input.finPlyKind = fields.text(Field::finPlyKind);
    }
    if (isSinglePaneKind(input.finKind) || input.isLaminatedFin) {
        if (auto stop = read.positive(Field::finT1, input.finT1Text, input.finT1)) {
            return stop;
        }
        input.lt = input.finT1;
    }
    if (input.isLaminatedFin) {
        if (auto stop = read.positive(Field::finT2, input.finT2Text, input.finT2)) {
            return stop;
        }
        input.lt = input.finT1 + input.finT2;
    }
    if (input.lt < minimumFinThickness) {
        return finThicknessStop(Field::finT1);
    }
    input.finType = fields.text(Field::finType);
    input.finStyle.assign(fields.text(Field::finStyle), {kinds::fixedStyle, kinds::flushStyle});
    return std::nullopt;
}

} // namespace glassfin
