#include "calc/checks/check_record.h"

#include "calc/text/numbers.h"

#include <algorithm>

namespace glassfin {
namespace {

// The tooltip's words. A check glassfin does not compute says whether the code asks for it.
struct SummaryWord {
    std::string_view computed;
    std::string_view notComputedHere;
};
constexpr VerdictWords<SummaryWord> summaryWords{{{
    {"满足", "无需验算"},
    {"不满足", "未验算,不满足"},
    {"建议复核", "宜另行验算"},
    {"未验算", "未验算"},
    {"不满足(厚度小于10mm)", "不满足(厚度小于10mm)"},
}}};

} // namespace

bool allPass(std::span<const CheckRecord> records) {
    for (const CheckRecord& r : records) {
        if (failsCase(r)) {
            return false;
        }
    }
    return true;
}

std::string_view summaryWord(const CheckRecord& r) {
    const SummaryWord& word = summaryWords[r.verdict];
    return checkKind(r.id).computed ? word.computed : word.notComputedHere;
}

std::string checkSummary(const CheckRecord& r) {
    std::string line(r.what);
    // A check left undone has no ratio to show.
    if (r.verdict == Verdict::notComputed) {
        return line + " " + std::string(summaryWord(r));
    }
    line += ' ';
    line += ratioSymbols(r.id);
    line += " = ";
    line += format(r.ratio);
    line += ' ';
    line += summaryWord(r);
    return line;
}

const CheckRecord* findRecord(std::span<const CheckRecord> records, CheckId id) {
    for (const CheckRecord& r : records) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}

const CheckRecord* findSameCheck(std::span<const CheckRecord> records, CheckId id) {
    for (const CheckRecord& r : records) {
        if (sameCheck(r.id, id)) {
            return &r;
        }
    }
    return nullptr;
}

bool hasSameCheck(std::span<const CheckId> ids, CheckId id) {
    return std::any_of(ids.begin(), ids.end(), [id](CheckId c) { return sameCheck(c, id); });
}

} // namespace glassfin
