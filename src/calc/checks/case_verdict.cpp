#include "calc/checks/case_verdict.h"

#include "calc/text/numbers.h"

namespace glassfin {
namespace {

using Names = SmallList<std::string_view, checkIdCount>;

std::string joined(const Names& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : "、") + std::string(names[i]);
    }
    return text;
}

// Whether `r` governs before `than`: a failing record before a passing one, then the higher
// ratio. A ratio that is no number ranks below every other.
bool governsBefore(const CheckRecord& r, const CheckRecord& than) {
    if (failsCase(r) != failsCase(than)) {
        return failsCase(r);
    }
    return r.ratio > than.ratio || (std::isnan(than.ratio) && !std::isnan(r.ratio));
}

std::string unverified(const Names& undone) {
    return std::to_string(undone.size()) + "项未验算:" + joined(undone);
}

} // namespace

std::optional<std::size_t> governingIndex(std::span<const CheckRecord> records) {
    std::optional<std::size_t> governing;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CheckRecord& r = records[i];
        if (!r.advisory() && (!governing || governsBefore(r, records[*governing]))) {
            governing = i;
        }
    }
    return governing;
}

CaseVerdict caseVerdict(std::span<const CheckRecord> records) {
    CaseVerdict v;
    for (const CheckRecord& r : records) {
        if (failsCase(r)) {
            v.failing.push_back(r);
        }
        if (notComputed(r)) {
            v.undone.push_back(r.what);
        }
    }
    if (auto at = governingIndex(records)) {
        v.governing = records[*at];
        v.governingAt = *at;
    }
    return v;
}

std::string CaseVerdict::conclusion() const {
    if (!passes()) {
        return "不满足";
    }
    return undone.empty() ? "满足" : "满足(" + unverified(undone) + ")";
}

std::string CaseVerdict::line() const {
    std::string governs;
    if (governing) {
        governs = "控制项 " + std::string(governing->what) + " " + resultNumber(governing->ratio);
    }
    if (!passes()) {
        return "不满足:" + std::to_string(failing.size()) + "项," + governs +
               (undone.empty() ? "" : ";另有" + unverified(undone));
    }
    if (!undone.empty()) {
        return "满足,但有" + unverified(undone);
    }
    return "满足," + governs;
}

std::vector<std::string_view> notComputedChecks(std::span<const CheckRecord> records) {
    CaseVerdict v = caseVerdict(records);
    return {v.undone.begin(), v.undone.end()};
}

std::string caseConclusion(std::span<const CheckRecord> records) {
    return caseVerdict(records).conclusion();
}

std::string caseVerdictLine(std::span<const CheckRecord> records) {
    return caseVerdict(records).line();
}

GoverningFirst governingFirst(std::span<const CheckRecord> records) {
    return GoverningFirst(records, governingIndex(records));
}

} // namespace glassfin
