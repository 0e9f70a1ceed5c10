#include "result_lines_2021.h"

#include "numbers.h"
#include "text_join.h"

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
std::string number(double x) {
    return std::isfinite(x) ? resultNumber(x) : "超出数值范围";
}

std::string quantity(std::string_view symbol, double value, std::string_view unit) {
    std::string v = number(value);
    if (symbol.empty()) {
        return join({v, unit});
    }
    return join({symbol, "=", v, unit});
}

std::string comparison(const CheckRecord& r, const LineStyle& style) {
    std::string demand = quantity(style.demandSymbol, r.demand, style.unit);
    std::string capacity = quantity(style.capacitySymbol, r.capacity, style.unit);
    bool within = r.demand <= r.capacity;
    if (style.capacityFirst) {
        return join({capacity, within ? "≥" : "<", demand});
    }
    return join({demand, within ? "≤" : ">", capacity});
}

std::string verdict(const CheckRecord& r, const LineStyle& style) {
    if (r.id == "fin_stability") {
        if (r.advisory) {
            return join({r.what, "宜另行验算"});
        }
        if (!r.passes) {
            return join({r.what, "未验算,不满足"});
        }
    }
    if (r.advisory && !r.passes) {
        return join({r.what, "不宜小于", number(r.demand), style.unit});
    }
    if (r.id == "support_height" && !r.passes) {
        return join({r.what, "不满足,应采用吊挂式"});
    }
    return join({r.what, r.passes ? "满足" : "不满足"});
}

} // namespace

ResultLine2021 resultLine2021(const CheckRecord& r) {
    const LineStyle& style = styleOf(r.id);
    ResultLine2021 line;
    line.id = r.id;
    line.text = join({comparison(r, style), "  比值", number(r.ratio), " ", verdict(r, style)});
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
