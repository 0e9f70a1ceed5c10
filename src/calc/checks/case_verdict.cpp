#include "calc/checks/case_verdict.h"

#include "calc/text/numbers.h"

namespace glassfin {
namespace {

std::string joined(const std::vector<std::string_view>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : "、") + std::string(names[i]);
    }
    return text;
}

// The check that decides the case: the governing one, unless only advisory checks are left,
// which decide nothing.
const CheckRecord* deciding(std::span<const CheckRecord> records) {
    const CheckRecord* decides = governing(records);
    return decides && !decides->advisory ? decides : nullptr;
}

} // namespace

std::vector<std::string_view> notComputedChecks(std::span<const CheckRecord> records) {
    std::vector<std::string_view> names;
    for (const CheckRecord& r : records) {
        if (notComputed(r)) {
            names.push_back(r.what);
        }
    }
    return names;
}

std::string caseConclusion(std::span<const CheckRecord> records) {
    if (!allPass(records)) {
        return "不满足";
    }
    auto missing = notComputedChecks(records);
    return missing.empty()
               ? "满足"
               : "满足(" + std::to_string(missing.size()) + "项未验算:" + joined(missing) + ")";
}

std::string caseVerdictLine(std::span<const CheckRecord> records) {
    auto missing = notComputedChecks(records);
    std::string unverified =
        missing.empty() ? "" : std::to_string(missing.size()) + "项未验算:" + joined(missing);
    const CheckRecord* decides = deciding(records);
    std::string governs =
        decides ? "控制项 " + std::string(decides->what) + " " + resultNumber(decides->ratio) : "";
    if (!allPass(records)) {
        std::size_t failing = 0;
        for (const CheckRecord& r : records) {
            failing += failsCase(r) ? 1 : 0;
        }
        return "不满足:" + std::to_string(failing) + "项," + governs +
               (unverified.empty() ? "" : ";另有" + unverified);
    }
    if (!unverified.empty()) {
        return "满足,但有" + unverified;
    }
    return "满足," + governs;
}

} // namespace glassfin
