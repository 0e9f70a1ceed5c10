#pragma once
// Every check glassfin knows, in one table: what it checks, what its values are measured in,
// the ratio it stands for and whether it is a least value. A check is named by its id, so a
// misspelt check does not compile. The clause is the basis's: the same check stands under
// different clauses in the two bases.

#include "calc/codes/fin_rules.h"
#include "calc/codes/jgj102.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace glassfin {

enum class CheckId : std::uint8_t {
    panelStrength,
    panelStrengthOuter,
    panelStrengthInner,
    panelDeflection,
    panelSpan,
    panelThickness,
    laminatedPly,
    finStrength,
    finMinDepth,
    finDeflection,
    finStability,
    supportHeight,
    sealant,
    // The checks of the 2021 design conditions.
    finMinThickness,
    windTunnel,
    sealantPermanent,
    sealantWidthMin,
    sealantThicknessMin,
    sealantMovement,
    clampPanel,
    clampFin,
    faceGap,
    channelGap,
    bottomGap,
    impactThickness,
    impactThicknessFin,
    igSealWidth,
    igCavity,
    // The fin's out-of-plane stability computed, M_Ed against M_cr / K or χ W_y f_d: counted
    // above 12 m, advisory up to it. With finStability, one check under one key: a case
    // holds one of the three.
    finBuckling,
    finBucklingAdvised,
    sealantWidthThickness,
};
inline constexpr std::size_t checkIdCount = 31;

// What a check's demand and capacity are measured in.
enum class CheckUnit {
    none,
    newtonPerSquareMillimetre,
    millimetre,
    metre,
    kiloNewton,
    kiloNewtonMetre
};

// A short symbol text held in place, so that the table stays a constant.
struct SymbolText {
    static constexpr std::size_t room = 24;
    std::array<char, room> bytes{};
    std::size_t size = 0;

    consteval SymbolText(const char* text) { append(text); }
    // "10/t" from the constant 10: a whole number and the text after it.
    consteval SymbolText(double wholeNumber, const char* after) {
        appendWhole(wholeNumber);
        append(after);
    }
    // "b/12": the text before and a whole number.
    consteval SymbolText(const char* before, double wholeNumber) {
        append(before);
        appendWhole(wholeNumber);
    }
    constexpr std::string_view view() const { return {bytes.data(), size}; }

  private:
    consteval void append(const char* text) {
        for (std::size_t i = 0; text[i] != '\0'; ++i) {
            push(text[i]);
        }
    }
    consteval void appendWhole(double x) {
        auto whole = static_cast<unsigned long long>(x);
        if (static_cast<double>(whole) != x) {
            throw "a symbol's constant is not a whole number"; // stops the compilation
        }
        char digits[24];
        std::size_t n = 0;
        do {
            digits[n++] = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        while (n > 0) {
            push(digits[--n]);
        }
    }
    consteval void push(char c) {
        if (size == room) {
            throw "a symbol of more than 24 bytes"; // stops the compilation
        }
        bytes[size++] = c;
    }
};

struct CheckKind {
    CheckId id;
    std::string_view key;  // the stable name glassfin-cli and the documents write: "panel_strength"
    std::string_view what; // what is checked, as the results name it
    CheckUnit unit;
    SymbolText ratio; // the ratio in the symbols the results use ("σt1/fg", "a/L")
    // A least value: its demand is the minimum, its capacity the value provided, and it reads
    // best the other way round.
    bool minimum = false;
    bool computed = true; // false: glassfin only says whether the code asks for the check
    // The code only advises ("不宜"): a record of it never fails the case, even passing it
    // stays apart from the checks that decide.
    bool advisory = false;
};

inline constexpr std::array<CheckKind, checkIdCount> checkKinds{{
    {CheckId::panelStrength, "panel_strength", "大片玻璃强度", CheckUnit::newtonPerSquareMillimetre,
     "σ/fg"},
    {CheckId::panelStrengthOuter, "panel_strength_outer", "大片玻璃外片强度",
     CheckUnit::newtonPerSquareMillimetre, "σt1/fg"},
    {CheckId::panelStrengthInner, "panel_strength_inner", "大片玻璃内片强度",
     CheckUnit::newtonPerSquareMillimetre, "σt2/fg"},
    {CheckId::panelDeflection, "panel_deflection", "大片玻璃挠度", CheckUnit::millimetre,
     "df/df,lim"},
    {CheckId::panelSpan, "panel_span", "两对边支承玻璃许用跨度", CheckUnit::none, "a/L"},
    {CheckId::panelThickness,
     "panel_thickness",
     "大片玻璃厚度",
     CheckUnit::millimetre,
     {advisedPanelThickness, "/t"},
     true,
     true,
     true},
    {CheckId::laminatedPly,
     "laminated_ply",
     "夹层玻璃单片厚度",
     CheckUnit::millimetre,
     {minimumLaminatedPly, "/t"},
     true},
    {CheckId::finStrength, "fin_strength", "玻璃肋强度", CheckUnit::newtonPerSquareMillimetre,
     "(Lb/Lbxz)²"},
    {CheckId::finMinDepth,
     "fin_min_depth",
     "玻璃肋最小截面高度",
     CheckUnit::millimetre,
     {minimumFinWidth, "/Lbxz"},
     true},
    {CheckId::finDeflection, "fin_deflection", "玻璃肋挠度", CheckUnit::millimetre, "df1/df,lim1"},
    {CheckId::finStability,
     "fin_stability",
     "玻璃肋平面外稳定",
     CheckUnit::metre,
     {"b/", stabilityRequiredHeight},
     false,
     false},
    {CheckId::supportHeight, "support_height", "落地式玻璃高度", CheckUnit::metre, "b/[H]"},
    {CheckId::sealant, "sealant", "胶缝强度", CheckUnit::newtonPerSquareMillimetre, "f/f1"},
    {CheckId::finMinThickness,
     "fin_min_thickness",
     "玻璃肋最小截面厚度",
     CheckUnit::millimetre,
     {minimumFinThickness, "/lt"},
     true},
    {CheckId::windTunnel,
     "wind_tunnel",
     "风洞试验高度",
     CheckUnit::metre,
     {"Z/", windTunnelHeight},
     false,
     true,
     true},
    {CheckId::sealantPermanent, "sealant_permanent", "胶缝永久荷载应力",
     CheckUnit::newtonPerSquareMillimetre, "τG/f2"},
    {CheckId::sealantWidthMin, "sealant_width_min", "胶缝最小宽度", CheckUnit::millimetre,
     "w,min/w", true},
    {CheckId::sealantThicknessMin, "sealant_thickness_min", "胶缝最小厚度", CheckUnit::millimetre,
     "ts,min/ts", true},
    {CheckId::sealantMovement, "sealant_movement", "胶缝变位厚度", CheckUnit::millimetre,
     "ts,req/ts"},
    {CheckId::clampPanel, "clamp_panel", "面板吊夹承载力", CheckUnit::kiloNewton, "Nd/Rd"},
    {CheckId::clampFin, "clamp_fin", "玻璃肋吊夹承载力", CheckUnit::kiloNewton, "Nd/Rd"},
    {CheckId::faceGap, "face_gap", "板面空隙", CheckUnit::millimetre, "c,min/c", true},
    {CheckId::channelGap, "channel_gap", "槽壁空隙", CheckUnit::millimetre, "c,min/c", true, true,
     true},
    {CheckId::bottomGap, "bottom_gap", "吊挂玻璃下槽底空隙", CheckUnit::millimetre, "ΔT/c", true},
    {CheckId::impactThickness,
     "impact_thickness",
     "易受撞击部位面板厚度",
     CheckUnit::millimetre,
     {impactFramelessThickness, "/t"},
     true},
    {CheckId::impactThicknessFin,
     "impact_thickness_fin",
     "易受撞击部位玻璃肋厚度",
     CheckUnit::millimetre,
     {impactFramelessThickness, "/lt"},
     true},
    {CheckId::igSealWidth, "ig_seal_width", "中空玻璃二道密封宽度", CheckUnit::millimetre, "cs/ws",
     true},
    {CheckId::igCavity,
     "ig_cavity",
     "中空玻璃气体层厚度",
     CheckUnit::millimetre,
     {minimumInsulatingCavity, "/d"},
     true},
    {CheckId::finBuckling, "fin_stability", "玻璃肋平面外稳定", CheckUnit::kiloNewtonMetre,
     "MEd/MRd"},
    {CheckId::finBucklingAdvised, "fin_stability", "玻璃肋平面外稳定", CheckUnit::kiloNewtonMetre,
     "MEd/MRd", false, true, true},
    {CheckId::sealantWidthThickness, "sealant_width_thickness", "胶缝宽厚比", CheckUnit::millimetre,
     "w/(2ts)", false, true, true},
}};

// Whether a table of rows by check holds them in the order of the ids, so that an id finds
// its row at once.
template <typename Table> consteval bool inIdOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inIdOrder(checkKinds), "checkKinds is in the order of CheckId");

constexpr const CheckKind& checkKind(CheckId id) {
    return checkKinds[static_cast<std::size_t>(id)];
}
constexpr std::string_view checkKey(CheckId id) {
    return checkKind(id).key;
}
// Whether two checks are one in the outputs (one JSON id, one column of a schedule): the fin's
// stability is, whether computed or only asked for.
constexpr bool sameCheck(CheckId a, CheckId b) {
    return checkKey(a) == checkKey(b);
}
constexpr bool isMinimumCheck(CheckId id) {
    return checkKind(id).minimum;
}
constexpr CheckUnit checkUnit(CheckId id) {
    return checkKind(id).unit;
}
constexpr std::string_view ratioSymbols(CheckId id) {
    return checkKind(id).ratio.view();
}

// "N/mm²", "mm", "m"; empty for none.
constexpr const char* checkUnitText(CheckUnit unit) {
    switch (unit) {
    case CheckUnit::newtonPerSquareMillimetre:
        return "N/mm²";
    case CheckUnit::millimetre:
        return "mm";
    case CheckUnit::metre:
        return "m";
    case CheckUnit::kiloNewton:
        return "kN";
    case CheckUnit::kiloNewtonMetre:
        return "kN·m";
    case CheckUnit::none:
        break;
    }
    return "";
}

} // namespace glassfin
