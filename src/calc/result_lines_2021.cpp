/*
 * Turns check records into result lines, with the governing record's line first in its group. Each
 * line joins a comparison, the ratio and a verdict, and the record's id selects the symbols and
 * unit. The comparison sign comes from demand and capacity, while the verdict and the flags come
 * from the record itself.
 */
#include "result_lines_2021.h"

#include "glass_fin_2021.h"
#include "numbers.h"
#include "support_height_2021.h"

#include <array>
#include <cmath>

namespace glassfin {
namespace {

struct LineStyle {
    std::string_view id;
    std::string_view demandSymbol;   // empty: the bare value
    std::string_view capacitySymbol; // empty: the bare value
    std::string_view unit;
};

constexpr std::array<LineStyle, 13> styles{{
    {"panel_strength", "σ", "fg", "N/mm²"},
    {"panel_strength_outer", "σt1", "fg", "N/mm²"},
    {"panel_strength_inner", "σt2", "fg", "N/mm²"},
    {"panel_deflection", "df", "df,lim", "mm"},
    {"panel_thickness", "", "t", "mm"},
    {"laminated_ply", "", "t", "mm"},
    {"fin_strength", "σ", "fg", "N/mm²"},
    {"fin_min_depth", "", "Lbxz", "mm"},
    {"fin_deflection", "df1", "df,lim1", "mm"},
    {"fin_stability", "b", "", "m"},
    {"support_height", "b", "", "m"},
    {"sealant", "f", "f1", "N/mm²"},
    {"", "", "", ""},
}};

const LineStyle& styleOf(std::string_view id) {
    for (const LineStyle& s : styles) {
        if (s.id == id) {
            return s;
        }
    }
    // An id without a style gets the empty last entry, so its numbers appear without symbols or
    // unit; that entry must stay last.
    return styles.back();
}

// A result of a checked step is finite; a ratio of two could still overflow.
void appendNumber(std::string& text, double x) {
    if (std::isfinite(x)) {
        char digits[48];
        text.append(digits, writeResultNumber(x, digits));
    } else {
        text += "超出数值范围";
    }
}

void appendQuantity(std::string& text, std::string_view symbol, double value,
                    std::string_view unit) {
    if (!symbol.empty()) {
        text += symbol;
        text += '=';
    }
    appendNumber(text, value);
    text += unit;
}

void appendComparison(std::string& text, const CheckRecord& r, const LineStyle& style) {
    if (standingGlassTooThin(r)) {
        appendQuantity(text, style.demandSymbol, r.demand, style.unit);
        return;
    }
    // Decided on the unrounded values, though both sides are printed to three decimals.
    bool within = r.demand <= r.capacity;
    // A minimum: "t=12mm≥10mm" reads better than "10mm≤t=12mm".
    if (isMinimumCheck(r.id)) {
        appendQuantity(text, style.capacitySymbol, r.capacity, style.unit);
        text += within ? "≥" : "<";
        appendQuantity(text, style.demandSymbol, r.demand, style.unit);
    } else {
        appendQuantity(text, style.demandSymbol, r.demand, style.unit);
        text += within ? "≤" : ">";
        appendQuantity(text, style.capacitySymbol, r.capacity, style.unit);
    }
}

void appendVerdict(std::string& text, const CheckRecord& r, const LineStyle& style) {
    text += r.what;
    if (r.id == "fin_stability") {
        text += stabilityVerdict(r);
    } else if (r.advisory && !r.passes) {
        text += "不宜小于";
        appendNumber(text, r.demand);
        text += style.unit;
    } else if (standingGlassTooThin(r)) {
        text += "不满足,玻璃厚度小于10mm,表7.1.1未作规定,应采用吊挂式";
    } else if (r.id == "support_height" && !r.passes) {
        text += "不满足,应采用吊挂式";
    } else {
        text += r.passes ? "满足" : "不满足";
    }
}

} // namespace

ResultLine2021 resultLine2021(const CheckRecord& r) {
    const LineStyle& style = styleOf(r.id);
    ResultLine2021 line;
    line.id = r.id;
    line.text.reserve(128);
    appendComparison(line.text, r, style);
    line.text += "  比值";
    appendNumber(line.text, r.ratio);
    line.text += ' ';
    appendVerdict(line.text, r, style);
    // A missed advisory check does not count as failing; only the advisory flag marks it.
    line.fails = !r.advisory && !r.passes;
    line.advisory = r.advisory;
    return line;
}

std::vector<ResultLine2021> resultLines2021(std::span<const CheckRecord> records) {
    std::vector<ResultLine2021> lines;
    lines.reserve(records.size());
    // Null when no record governs; the lines then simply keep the order of the records.
    const CheckRecord* first = governing(records);
    if (first) {
        lines.push_back(resultLine2021(*first));
    }
    for (const CheckRecord& r : records) {
        // Compared by address, not content, so a second record with equal values still gets its
        // line. This needs governing to return a pointer into the span itself.
        if (&r != first) {
            lines.push_back(resultLine2021(r));
        }
    }
    return lines;
}

ResultLines2021 resultLines2021(std::span<const CheckRecord> panelRecords,
                                std::span<const CheckRecord> finAndSealantRecords) {
    // The groups are ordered separately, so each opens with its own governing record.
    return ResultLines2021{resultLines2021(panelRecords), resultLines2021(finAndSealantRecords)};
}

} // namespace glassfin
