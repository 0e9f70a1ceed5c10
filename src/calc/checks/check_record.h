#pragma once
// One verdict of a design check: what is checked, under which clause, how close the demand
// comes to the capacity, and what the record says. Result lines, reports and glassfin-cli's
// records are all built from these, so a verdict rule lives in one place only.

#include "calc/checks/check_table.h"
#include "calc/checks/small_list.h"
#include "calc/checks/verdict.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glassfin {

// Whether a demand equal to its capacity still passes.
enum class AtEquality { Passes, Fails };

// The record's one state is its verdict: whether it passes and whether it is advisory are
// read from it (and from its check's clause), so no two fields can disagree.
// What a record computed for information says in place of its verdict.
inline constexpr std::string_view forInformationWord = "仅供参考";

struct CheckRecord {
    CheckId id = CheckId::panelStrength;
    std::string_view what;   // what is checked, from the table of checks
    std::string_view clause; // "JGJ102-2003 6.1.2"
    double demand = 0;
    double capacity = 0;
    double ratio = 0; // demand / capacity
    Verdict verdict = Verdict::passes;
    // Computed where the code asks for nothing (a fin's stability at 8 m or less): shown as
    // forInformationWord whatever its ratio, never deciding the case.
    bool forInformation = false;

    // The demand within its capacity. A check glassfin does not compute that the code only
    // advises is within the height above which it is required.
    constexpr bool passes() const {
        return verdict == Verdict::passes ||
               (verdict == Verdict::advised && !checkKind(id).computed);
    }
    // An advisory record never fails the case: a clause the code only advises on, an advice
    // the case falls short of, or a check left undone.
    constexpr bool advisory() const {
        return checkKind(id).advisory || verdict == Verdict::advised ||
               verdict == Verdict::notComputed;
    }
};

// Every record of a case, held in place: each check is recorded once at most.
using CheckList = SmallList<CheckRecord, checkIdCount>;

// A record that fails fails the whole case; an advisory one never does.
constexpr bool failsCase(const CheckRecord& record) {
    return verdictFailsCase(record.verdict);
}

// The ratio the outputs show: none for a check left undone, whose zeros are no result, nor
// for one beyond any number.
inline std::optional<double> shownRatio(const CheckRecord& record) {
    if (record.verdict == Verdict::notComputed || !std::isfinite(record.ratio)) {
        return std::nullopt;
    }
    return record.ratio;
}

// The record of `demand` against `capacity`. The verdict compares the two values themselves,
// not their rounded ratio.
inline CheckRecord checkRecord(CheckId id, std::string_view clause, double demand, double capacity,
                               AtEquality atEquality = AtEquality::Passes) {
    CheckRecord r{id, checkKind(id).what, clause, demand, capacity};
    r.ratio = demand / capacity;
    bool within = atEquality == AtEquality::Passes ? demand <= capacity : demand < capacity;
    r.verdict = within ? Verdict::passes : Verdict::fails;
    return r;
}

// A record of an advisory clause: shown with its ratio, never failing the case; short of its
// capacity it is advised.
inline CheckRecord advisoryRecord(CheckId id, std::string_view clause, double demand,
                                  double capacity) {
    CheckRecord r = checkRecord(id, clause, demand, capacity);
    r.verdict = r.passes() ? Verdict::passes : Verdict::advised;
    return r;
}

// Every record that could fail the case passes.
bool allPass(std::span<const CheckRecord> records);

const CheckRecord* findRecord(std::span<const CheckRecord> records, CheckId id);
// The record of the check `id` is one of in the outputs (sameCheck): a column's record.
const CheckRecord* findSameCheck(std::span<const CheckRecord> records, CheckId id);
// Whether `ids`, a table's columns, already has the column of `id`.
bool hasSameCheck(std::span<const CheckId> ids, CheckId id);

// The words of an output of the 2003 basis, which knows passing and failing only: every state
// that is not a pass reads as failing.
struct PassFailWords {
    CheckId id;
    std::string_view passes;
    std::string_view fails;
};
// The record's word in `table`; empty for a check the table does not word.
constexpr std::string_view passFailWord(std::span<const PassFailWords> table,
                                        const CheckRecord& record) {
    for (const PassFailWords& w : table) {
        if (w.id == record.id) {
            return record.verdict == Verdict::passes ? w.passes : w.fails;
        }
    }
    return {};
}

// The tooltip's word of a record: 满足, 不满足, 宜另行验算, …
std::string_view summaryWord(const CheckRecord& record);

// One line per record for a reader: "大片玻璃强度 σ/fg = 0.369 满足".
std::string checkSummary(const CheckRecord& record);

} // namespace glassfin
