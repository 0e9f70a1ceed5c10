// The verdict of a whole case: what fails, what governs, and what was not computed.

#include "calc/checks/case_verdict.h"

#include <gtest/gtest.h>

namespace glassfin {
namespace {

CheckRecord fails(CheckId id, double ratio) {
    return checkRecord(id, "", ratio, 1);
}

// An advisory record the code advises on, as the engine marks the fin's stability from 8 m.
CheckRecord advised(CheckId id, double ratio) {
    CheckRecord r = advisoryRecord(id, "", ratio, 1);
    r.verdict = Verdict::advised;
    return r;
}

// Above 12 m the stability is required and not computed here: it fails the case.
CheckRecord required(CheckId id, double ratio) {
    return checkRecord(id, "", ratio, 1);
}

TEST(CaseVerdict, NamesWhatFailsWhatGovernsAndWhatWasNotComputed) {
    CheckRecord strength = fails(CheckId::panelStrength, 0.5);
    CheckRecord deflection = fails(CheckId::panelDeflection, 0.871);
    CheckRecord finDeflection = fails(CheckId::finDeflection, 1.372);
    CheckRecord sealant = fails(CheckId::sealant, 1.1);
    CheckRecord finStrength = fails(CheckId::finStrength, 1.2);
    CheckRecord stabilityAdvised = advised(CheckId::finStability, 10.0 / 12);
    CheckRecord stabilityRequired = required(CheckId::finStability, 13.0 / 12);
    // An advisory check the program computes: shown, never deciding, never "not computed".
    CheckRecord thinPanel = advised(CheckId::panelThickness, 1.25);
    struct Case {
        std::vector<CheckRecord> records;
        std::string line;
        std::string conclusion;
    } cases[] = {
        {{strength, deflection, thinPanel}, "满足,控制项 大片玻璃挠度 0.871", "满足"},
        {{strength, finDeflection, sealant, finStrength},
         "不满足:3项,控制项 玻璃肋挠度 1.372",
         "不满足"},
        {{strength, deflection, stabilityAdvised},
         "满足,但有1项未验算:玻璃肋平面外稳定",
         "满足(1项未验算:玻璃肋平面外稳定)"},
        {{strength, sealant, stabilityAdvised},
         "不满足:1项,控制项 胶缝强度 1.1;另有1项未验算:玻璃肋平面外稳定",
         "不满足"},
        // Above 12 m the stability fails as it always did: no "not computed" pass.
        {{strength, stabilityRequired}, "不满足:1项,控制项 玻璃肋平面外稳定 1.083", "不满足"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(caseVerdictLine(c.records), c.line);
        EXPECT_EQ(caseConclusion(c.records), c.conclusion);
    }
}

} // namespace
} // namespace glassfin
