#pragma once
// One design case as the window holds it: every field's text, the numbers the formulas
// need, and the panel and fin classification derived from them.

#include "basis.h"
#include "basis_2021_input.h"
#include "field_source.h"
#include "messages.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

namespace kinds {
inline constexpr std::string_view tempered = "钢化玻璃";
inline constexpr std::string_view floatGlass = "浮法玻璃";
inline constexpr std::string_view insulating = "中空玻璃";
inline constexpr std::string_view laminated = "夹层玻璃";
inline constexpr std::string_view singleFin = "单肋";
inline constexpr std::string_view doubleFin = "双肋";
inline constexpr std::string_view fixedStyle = "骑缝或后置式";
inline constexpr std::string_view flushStyle = "平齐或突出式";
} // namespace kinds

struct DesignInput {
    Basis basis = Basis::code2003;
    Inputs2021 inputs2021; // read for the 2021 basis only
    std::string projectName;
    std::string city;
    std::string W0Text;
    double W0 = 0;
    std::string intensityText;
    double intensity = 0;
    std::string terrainText;
    std::string terrain; // the first character of the category text: "A" to "D"
    std::string ZText;
    double Z = 0;
    std::string panelKind;
    std::string panelPlyKind;
    std::string t1Text;
    double t1 = 0;
    std::string t2Text;
    double t2 = 0;
    std::string aText;
    double a = 0; // short edge, m: the span between two fins
    std::string bText;
    double b = 0; // long edge, m: the fin's height between its supports

    bool isTwoPane = false;
    bool isLaminated = false;
    double t = 0;             // total glass thickness, mm
    std::optional<double> te; // equivalent thickness of a two-pane panel, mm

    std::string finKind;
    std::string finPlyKind;
    std::string finT1Text;
    double finT1 = 0;
    std::string finT2Text;
    double finT2 = 0;
    bool isLaminatedFin = false;
    double lt = 0; // fin thickness, mm; 0 for a fin kind outside the list
    std::string finType;
    std::string finStyle;
};

bool isSinglePaneKind(std::string_view kind);

// Every closed list of the case (a ply kind only where the kind reads it) holds one of its
// entries. The panel reader runs this first, so that a refused list changes nothing.
std::optional<InputStop> checkListFields(const FieldSource& fields);

// Reads the panel part in the window's order and applies the edge rule. The output
// command also reads the project name first. Nothing is read past the first problem.
std::optional<InputStop> readPanelPart(const FieldSource& fields, bool withProjectName,
                                       DesignInput& input);

// Reads the fin part, applies the fin thickness rule, then reads fin type and style.
std::optional<InputStop> readFinPart(const FieldSource& fields, DesignInput& input);

} // namespace glassfin
