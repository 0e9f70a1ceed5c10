#pragma once
// One design case as the window holds it: every field's text, the numbers the formulas
// need, and the panel and fin classification derived from them.

#include "calc/input/basis.h"
#include "calc/input/entry_text.h"
#include "calc/input/glass_kinds.h"
#include "calc/input/inputs_2021.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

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
    EntryText finStyle; // one of kinds::fixedStyle and kinds::flushStyle, unless refused
};

bool isSinglePaneKind(std::string_view kind);

// The glass kind whose strength a pane or fin takes: the ply kind of a two-pane panel or a
// laminated fin, else the kind itself.
const std::string& panelStrengthKind(const DesignInput& input);
const std::string& finStrengthKind(const DesignInput& input);

// The thinner pane of a two-pane panel, else the panel's thickness, mm.
double thinnestPane(const DesignInput& input);

// The thickness the panel bends as (JGJ102-2003 6.1.3): t of a single pane, te of two.
double deflectionThickness(const DesignInput& input);

} // namespace glassfin
