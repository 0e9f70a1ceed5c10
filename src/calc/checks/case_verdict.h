#pragma once
// The verdict of a whole case from its records, one for every output: the window's line and
// table, the books, glassfin-cli's conclusion, a schedule's columns and design mode's ranking
// all read it, so none of them can name another governing check or another conclusion. A
// check the code asks for but the program does not compute is named, never passed over.

#include "calc/checks/check_record.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

// A check left undone: one the code asks for that the program does not compute (the fin's
// out-of-plane stability from 8 m to 12 m; above 12 m it fails), or one whose input the
// engineer has not given.
constexpr bool notComputed(const CheckRecord& record) {
    return (record.verdict == Verdict::advised && !checkKind(record.id).computed) ||
           record.verdict == Verdict::notComputed;
}

struct CaseVerdict {
    // The check that decides the case: of the failing records the one of highest ratio, else
    // of the passing ones. Advisory records decide nothing, so only they leave it empty.
    std::optional<CheckRecord> governing;
    std::size_t governingAt = 0; // its place among the records
    CheckList failing;           // in their order
    // The names of the checks not computed, in order.
    SmallList<std::string_view, checkIdCount> undone;

    bool passes() const { return failing.empty(); }
    std::optional<double> governingRatio() const {
        return governing ? shownRatio(*governing) : std::nullopt;
    }
    // Whether `record`, one of the records the verdict was made from, is the governing one.
    bool governs(std::span<const CheckRecord> records, const CheckRecord& record) const {
        return governing && &record == records.data() + governingAt;
    }

    // glassfin-cli's conclusion and a schedule's verdict: "满足", "不满足", or
    // "满足(1项未验算:玻璃肋平面外稳定)": counted and named.
    std::string conclusion() const;
    // The window's line: "不满足:3项,控制项 玻璃肋挠度 1.372", "满足,控制项 大片玻璃挠度
    // 0.871" or "满足,但有1项未验算:玻璃肋平面外稳定".
    std::string line() const;
};

CaseVerdict caseVerdict(std::span<const CheckRecord> records);

// The names of the checks not computed, in their order.
std::vector<std::string_view> notComputedChecks(std::span<const CheckRecord> records);

std::string caseConclusion(std::span<const CheckRecord> records);
std::string caseVerdictLine(std::span<const CheckRecord> records);

// Where the governing record stands among `records`; none when every record is advisory.
// Builds no list: the verdict lines ask it of every case.
std::optional<std::size_t> governingIndex(std::span<const CheckRecord> records);

// The records in the order a reader meets them: the governing check first, the others as
// they ran. A view of the records: nothing is copied.
class GoverningFirst {
  public:
    class Iterator {
      public:
        using value_type = const CheckRecord*;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const GoverningFirst* order, std::size_t at) : order_(order), at_(at) {}
        const CheckRecord* operator*() const { return order_->at(at_); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

      private:
        const GoverningFirst* order_ = nullptr;
        std::size_t at_ = 0;
    };

    GoverningFirst(std::span<const CheckRecord> records, std::optional<std::size_t> governing)
        : records_(records), governing_(governing) {}
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, records_.size()}; }
    std::size_t size() const { return records_.size(); }
    const CheckRecord* front() const { return at(0); }
    // The record read `place`-th.
    const CheckRecord* at(std::size_t place) const {
        if (!governing_) {
            return &records_[place];
        }
        if (place == 0) {
            return &records_[*governing_];
        }
        return &records_[place - 1 < *governing_ ? place - 1 : place];
    }

  private:
    std::span<const CheckRecord> records_;
    std::optional<std::size_t> governing_;
};

GoverningFirst governingFirst(std::span<const CheckRecord> records);

} // namespace glassfin
