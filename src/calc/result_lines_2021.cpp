#include "result_lines_2021.h"

#include "numbers.h"

#include <array>
#include <cmath>

namespace glassfin {
namespace {

struct LineStyle {
    std::string_view id;
    std::string_view demandSymbol;   // empty: the bare value
    std::string_view capacitySymbol; // empty: the bare value
    std::string_view unit;
    bool capacityFirst; // a minimum: "t=12mm≥10mm" reads better than "10mm≤t=12mm"
};

constexpr std::array<LineStyle, 13> styles{{
    {"panel_strength", "σ", "fg", "N/mm²", false},
    {"panel_strength_outer", "σt1", "fg", "N/mm²", false},
    {"panel_strength_inner", "σt2", "fg", "N/mm²", false},
    {"panel_deflection", "df", "df,lim", "mm", false},
    {"panel_thickness", "", "t", "mm", true},
    {"laminated_ply", "", "t", "mm", true},
    {"fin_strength", "σ", "fg", "N/mm²", false},
    {"fin_min_depth", "", "Lbxz", "mm", true},
    {"fin_deflection", "df1", "df,lim1", "mm", false},
    {"fin_stability", "b", "", "m", false},
    {"support_height", "b", "", "m", false},
    {"sealant", "f", "f1", "N/mm²", false},
    {"", "", "", "", false},
}};

const LineStyle& styleOf(std::string_view id) {
    for (const LineStyle& s : styles) {
        if (s.id == id) {
            return s;
        }
    }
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

// Standing glass under 10 mm fails whatever its height: the table of 7.1.1 does not cover it.
bool standingGlassTooThin(const CheckRecord& r) {
    return r.id == "support_height" && !r.passes && r.demand <= r.capacity;
}

void appendComparison(std::string& text, const CheckRecord& r, const LineStyle& style) {
    if (standingGlassTooThin(r)) {
        appendQuantity(text, style.demandSymbol, r.demand, style.unit);
        return;
    }
    bool within = r.demand <= r.capacity;
    if (style.capacityFirst) {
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
    if (r.id == "fin_stability" && r.advisory) {
        text += "宜另行验算";
    } else if (r.id == "fin_stability" && !r.passes) {
        text += "未验算,不满足";
    } else if (r.id == "fin_stability") {
        text += "无需验算"; // nothing is verified at 8 m or less: the code asks for nothing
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
    line.fails = !r.advisory && !r.passes;
    line.advisory = r.advisory;
    return line;
}

std::vector<ResultLine2021> resultLines2021(std::span<const CheckRecord> records) {
    std::vector<ResultLine2021> lines;
    lines.reserve(records.size());
    const CheckRecord* first = governing(records);
    if (first) {
        lines.push_back(resultLine2021(*first));
    }
    for (const CheckRecord& r : records) {
        if (&r != first) {
            lines.push_back(resultLine2021(r));
        }
    }
    return lines;
}

ResultLines2021 resultLines2021(std::span<const CheckRecord> panelRecords,
                                std::span<const CheckRecord> finAndSealantRecords) {
    return ResultLines2021{resultLines2021(panelRecords), resultLines2021(finAndSealantRecords)};
}

} // namespace glassfin
