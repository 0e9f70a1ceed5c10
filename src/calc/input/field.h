#pragma once
// The fields of a case: what each is called in a case file and in the window.

#include <string_view>

namespace glassfin {

enum class Field {
    projectName,
    city,
    W0,
    intensity,
    terrain,
    Z,
    panelKind,
    panelPlyKind,
    t1,
    t2,
    a,
    b,
    finKind,
    finPlyKind,
    finT1,
    finT2,
    finType,
    finStyle,
    // The basis, and the inputs only the 2021 basis reads.
    basis,
    windZone,
    support,
    acceleration,
    // The design conditions of the 2021 basis, and the cover's two texts.
    safetyGrade,
    workingLife,
    topography,
    hillHeight,
    hillSlope,
    topoFactor,
    windDirFactor,
    clampsPerPanel,
    clampsPerFin,
    clampRatedLoad,
    selfWeightPath,
    sealantType,
    coatedGlass,
    jointWidth,
    jointThickness,
    sealantDelta,
    driftLimit,
    movementEdge,
    faceGap,
    channelGap,
    bottomGap,
    impactZone,
    igSealWidth,
    igCavity,
    doubleFinCoefficient,
    sealantShearModulus,
    finProtrusion,
    finStabilityMethod,
    finStabilityFactor,
    finStabilityAlpha,
    finStabilityLambda0,
    finStabilitySlendernessStrength,
    finStabilitySource,
    designOrg,
    projectNumber,
    // The cover's signature lines and its revision.
    calculatedBy,
    checkedBy,
    reviewedBy,
    approvedBy,
    revision,
};

inline constexpr int fieldCount = static_cast<int>(Field::revision) + 1;

// The fields the window holds in its 设计条件 dialog rather than on its face.
constexpr bool isDesignCondition(Field field) {
    return field >= Field::safetyGrade;
}

// The record field name, as case files spell it ("Z", "finT1").
std::string_view fieldName(Field field);
// The field's caption in the window, as messages name it ("地面标高", "玻璃厚度 外片").
std::string_view fieldCaption(Field field);

// A number the engineer types as a plain number: 地面标高 and the glass thicknesses. The window
// reads it with the desktop's decimal mark; a case file holds it with ".". Every other number
// is read with "." in every locale: W0 and the intensity are the program's own texts (from
// the city table or a case file), and the panel edges are typed with their unit ("1.2m").
bool isTypedNumber(Field field);

} // namespace glassfin
