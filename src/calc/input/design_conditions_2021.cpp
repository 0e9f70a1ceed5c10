#include "calc/input/design_conditions_2021.h"
#include "calc/codes/clauses.h"

#include "calc/input/conditions_messages.h"
#include "calc/text/numbers.h"

#include <cmath>

namespace glassfin {
namespace {

using namespace conditions2021;

// The index of the field's text among its list's entries; none for another text.
std::optional<std::size_t> entryIndex(std::string_view text, Field field) {
    auto entries = listEntries(field);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == text) {
            return i;
        }
    }
    return std::nullopt;
}

struct ConditionReader {
    const FieldSource& fields;
    std::string decimalPoint = fields.decimalPoint();
    std::optional<InputStop> stop{};

    // A list's entry as its index, leaving `index` alone when a stop is already set.
    template <typename T> void entry(Field field, T& value) {
        if (stop) {
            return;
        }
        std::string_view text = fields.text(field);
        if (text == startValue(field)) {
            return; // the default the conditions hold already
        }
        auto index = entryIndex(text, field);
        if (!index) {
            stop = notAnEntryStop(field);
            return;
        }
        value = static_cast<T>(*index);
    }

    // A number into `value`, false for a blank field or one at its start value, which the
    // conditions hold already: most cases never change them, and each parse costs. Results go
    // straight into their places, not through optionals returned by value: that copy was a
    // good part of the read.
    bool number(Field field, double& value) {
        if (stop) {
            return false;
        }
        std::string_view text = fields.text(field);
        if (text == startValue(field)) {
            return false;
        }
        if (text.find_first_not_of(' ') == std::string_view::npos) {
            return false;
        }
        auto parsed = localeNumber(text, decimalPoint);
        if (!parsed) {
            stop = notANumberStop(field);
            return false;
        }
        if (!std::isfinite(*parsed)) {
            stop = fieldOutOfRangeStop(field);
            return false;
        }
        value = *parsed;
        return true;
    }

    void positive(Field field, std::optional<double>& out) {
        double value = 0;
        if (!number(field, value)) {
            return;
        }
        if (!(value > 0)) {
            stop = notPositiveStop(field);
            return;
        }
        out = value;
    }

    void gap(Field field, std::optional<double>& out) {
        double value = 0;
        if (!number(field, value)) {
            return;
        }
        if (!(value > 0)) {
            stop = gapStop(field);
            return;
        }
        out = value;
    }

    // A free text into `value`, empty since the conditions were reset: most cases leave these
    // blank, and an empty assignment still costs a call.
    void text(Field field, std::string& value) {
        std::string_view given = fields.text(field);
        if (!given.empty()) {
            value = given;
        }
    }

    // A whole count of at least 1; a blank field keeps the default.
    void count(Field field, int& value) {
        double given = 0;
        if (!number(field, given)) {
            return;
        }
        if (!(given >= 1) || given != std::floor(given) || given > 1000) {
            stop = notWholeCountStop(field);
            return;
        }
        value = static_cast<int>(given);
    }
};

// ηh: flat ground none; hills take H and tanα, or a factor of at least 1.0 by hand; a basin
// or a valley mouth a factor by hand, at least GB55001-2021 4.6.6's floors.
void readTopography(ConditionReader& read, DesignConditions2021& c) {
    read.entry(Field::topography, c.topography);
    read.positive(Field::hillHeight, c.hillHeight);
    read.positive(Field::hillSlope, c.hillSlope);
    read.positive(Field::topoFactor, c.topoFactor);
    if (read.stop) {
        return;
    }
    std::string_view name = topographyText(c.topography);
    std::string by = std::string(name) + "地形";
    switch (c.topography) {
    case Topography::flat:
        return;
    case Topography::peak:
    case Topography::slope:
        if (c.topoFactor) {
            if (*c.topoFactor < lowestHillFactor) {
                read.stop =
                    belowFloorStop(Field::topoFactor, "1.0", clause(ClauseId::gb55001_4_6_6));
            }
            return;
        }
        if (!c.hillHeight) {
            read.stop = requiredByStop(Field::hillHeight, by);
        } else if (!c.hillSlope) {
            read.stop = requiredByStop(Field::hillSlope, by);
        }
        return;
    case Topography::basin:
    case Topography::valley: {
        bool basin = c.topography == Topography::basin;
        if (!c.topoFactor) {
            read.stop = requiredByStop(Field::topoFactor, by);
        } else if (*c.topoFactor < (basin ? lowestBasinFactor : lowestValleyFactor)) {
            read.stop = belowFloorStop(Field::topoFactor, basin ? "0.75" : "1.20",
                                       clause(ClauseId::gb55001_4_6_6));
        }
        return;
    }
    }
}

} // namespace

std::string_view safetyGradeText(SafetyGrade grade) {
    return safetyGrades[static_cast<std::size_t>(grade)];
}

std::string_view topographyText(Topography topography) {
    return topographies[static_cast<std::size_t>(topography)];
}

std::optional<InputStop> readDesignConditions2021(const FieldSource& fields,
                                                  DesignConditions2021& c) {
    // Every condition at its default first: a field at its start value is not read again.
    c = DesignConditions2021{};
    ConditionReader read{fields};
    read.entry(Field::safetyGrade, c.safetyGrade);
    std::size_t life = 1;
    read.entry(Field::workingLife, life);
    constexpr int lives[] = {25, 50, 100};
    c.workingLife = lives[life];
    readTopography(read, c);
    if (double dir = 0; read.number(Field::windDirFactor, dir)) {
        if (!(dir >= lowestWindDirFactor && dir <= highestWindDirFactor)) {
            read.stop = notWithinStop(Field::windDirFactor, "0.8~2.0");
        } else {
            c.windDirFactor = dir;
        }
    }
    read.count(Field::clampsPerPanel, c.clampsPerPanel);
    read.count(Field::clampsPerFin, c.clampsPerFin);
    read.positive(Field::clampRatedLoad, c.clampRatedLoad);
    read.entry(Field::selfWeightPath, c.selfWeightPath);
    read.entry(Field::sealantType, c.sealantType);
    std::size_t coated = 0;
    read.entry(Field::coatedGlass, coated);
    c.coatedGlass = coated == 1;
    read.positive(Field::jointWidth, c.jointWidth);
    read.positive(Field::jointThickness, c.jointThickness);
    if (double delta = 0; read.number(Field::sealantDelta, delta)) {
        if (!(delta > 0 && delta <= 1)) {
            read.stop = notWithinStop(Field::sealantDelta, "0~1");
        } else {
            c.sealantDelta = delta;
            c.sealantDeltaGiven = delta != DesignConditions2021{}.sealantDelta;
        }
    }
    if (double n = 0; read.number(Field::driftLimit, n)) {
        if (!(n >= 1)) {
            read.stop = belowFloorStop(Field::driftLimit, "1", "θ=1/n");
        } else {
            c.driftLimit = n;
        }
    }
    read.entry(Field::movementEdge, c.movementEdge);
    read.gap(Field::faceGap, c.faceGap);
    read.gap(Field::channelGap, c.channelGap);
    read.gap(Field::bottomGap, c.bottomGap);
    std::size_t impact = 0;
    read.entry(Field::impactZone, impact);
    c.impactZone = impact == 1;
    read.positive(Field::igSealWidth, c.igSealWidth);
    read.positive(Field::igCavity, c.igCavity);
    read.entry(Field::doubleFinCoefficient, c.doubleFinCoefficient);
    read.positive(Field::sealantShearModulus, c.sealantShearModulus);
    if (double p = 0; read.number(Field::finProtrusion, p)) {
        if (!(p >= 0)) {
            read.stop = notPositiveStop(Field::finProtrusion);
        } else {
            c.finProtrusion = p;
        }
    }
    read.entry(Field::finStabilityMethod, c.finStabilityMethod);
    read.positive(Field::finStabilityFactor, c.finStabilityFactor);
    read.positive(Field::finStabilityAlpha, c.finStabilityAlpha);
    if (double l0 = 0; read.number(Field::finStabilityLambda0, l0)) {
        if (!(l0 >= 0)) {
            read.stop = notPositiveStop(Field::finStabilityLambda0);
        } else {
            c.finStabilityLambda0 = l0;
        }
    }
    read.positive(Field::finStabilitySlendernessStrength, c.finStabilitySlendernessStrength);
    read.text(Field::finStabilitySource, c.finStabilitySource);
    read.text(Field::designOrg, c.designOrg);
    read.text(Field::projectNumber, c.projectNumber);
    read.text(Field::calculatedBy, c.calculatedBy);
    read.text(Field::checkedBy, c.checkedBy);
    read.text(Field::reviewedBy, c.reviewedBy);
    read.text(Field::approvedBy, c.approvedBy);
    read.text(Field::revision, c.revision);
    if (!read.stop && c.sealantType == SealantType::acid && c.coatedGlass) {
        return acidSealantOnCoatedGlassStop();
    }
    return read.stop;
}

} // namespace glassfin
