#include "calc/checks/check_record.h"

#include "calc/checks/not_computed.h"

#include "calc/text/numbers.h"

#include <array>
#include <utility>

namespace glassfin {

bool allPass(std::span<const CheckRecord> records) {
    for (const CheckRecord& r : records) {
        if (failsCase(r)) {
            return false;
        }
    }
    return true;
}

const CheckRecord* governing(std::span<const CheckRecord> records) {
    const CheckRecord* worst = nullptr;
    auto rank = [](const CheckRecord& r) { return r.advisory ? 0 : r.passes ? 1 : 2; };
    for (const CheckRecord& r : records) {
        if (!worst || rank(r) > rank(*worst) ||
            (rank(r) == rank(*worst) && r.ratio > worst->ratio)) {
            worst = &r;
        }
    }
    return worst;
}

std::string_view ratioSymbols(std::string_view id) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> symbols{{
        {"panel_strength", "σ/fg"},
        {"panel_strength_outer", "σt1/fg"},
        {"panel_strength_inner", "σt2/fg"},
        {"panel_deflection", "df/df,lim"},
        {"panel_span", "a/L"},
        {"panel_thickness", "10/t"},
        {"laminated_ply", "8/t"},
        {"fin_strength", "(Lb/Lbxz)²"},
        {"fin_min_depth", "100/Lbxz"},
        {"fin_deflection", "df1/df,lim1"},
        {"fin_stability", "b/12"},
        {"support_height", "b/[H]"},
        {"sealant", "f/f1"},
    }};
    for (const auto& [key, text] : symbols) {
        if (key == id) {
            return text;
        }
    }
    return id;
}

std::string checkSummary(const CheckRecord& r) {
    std::string line(r.what);
    if (isNotComputed(r)) {
        return line + " 未验算";
    }
    line += ' ';
    line += ratioSymbols(r.id);
    line += " = ";
    line += format(r.ratio);
    line += r.advisory ? (r.passes ? " 满足" : " 建议复核") : (r.passes ? " 满足" : " 不满足");
    return line;
}

const CheckRecord* findRecord(std::span<const CheckRecord> records, std::string_view id) {
    for (const CheckRecord& r : records) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

} // namespace glassfin
