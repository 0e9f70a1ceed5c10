#pragma once
// What a check record says, set by the engine on every record. Each output (the window's
// lines and tooltip, the reports, glassfin-cli's records) words a verdict through a table
// of its own indexed by this state, so that no two outputs can say different things.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace glassfin {

enum class Verdict : std::uint8_t {
    passes,
    fails,
    // The code advises what the record does not show, and it never fails the case: a check
    // glassfin does not compute (the fin's stability above 8 m up to 12 m), or an advised
    // least value the case falls short of (panel glass under 10 mm).
    advised,
    // A check the case leaves undone for want of an input the engineer has not given (a gap,
    // a clamp's capacity): listed as undone, never failing the case.
    notComputed,
    // A case the code's table does not cover (standing glass under 10 mm): it fails the case.
    notCovered,
};
inline constexpr std::size_t verdictCount = 5;
inline constexpr std::array<Verdict, verdictCount> allVerdicts{
    Verdict::passes, Verdict::fails, Verdict::advised, Verdict::notComputed, Verdict::notCovered};

// One word (or sentence ending) per verdict, in the order of Verdict.
template <typename Word> struct VerdictWords {
    std::array<Word, verdictCount> words;
    constexpr const Word& operator[](Verdict v) const { return words[static_cast<std::size_t>(v)]; }
};

constexpr bool verdictFailsCase(Verdict v) {
    return v == Verdict::fails || v == Verdict::notCovered;
}

// The names glassfin-cli writes under "verdict".
inline constexpr VerdictWords<std::string_view> verdictKeys{
    {"passes", "fails", "advised", "not_computed", "not_covered"}};

} // namespace glassfin
