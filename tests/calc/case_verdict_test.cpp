// The verdict of a whole case: what fails, what governs, and what was not computed.

#include "calc/checks/case_verdict.h"

#include <gtest/gtest.h>

namespace glassfin {
namespace {

CheckRecord fails(std::string_view id, std::string_view what, double ratio) {
    return checkRecord(id, what, "", ratio, 1);
}

CheckRecord advised(std::string_view id, std::string_view what, double ratio) {
    return advisoryRecord(id, what, "", ratio, 1);
}

TEST(CaseVerdict, NamesWhatFailsWhatGovernsAndWhatWasNotComputed) {
    CheckRecord strength = fails("panel_strength", "大片玻璃强度", 0.5);
    CheckRecord deflection = fails("panel_deflection", "大片玻璃挠度", 0.871);
    CheckRecord finDeflection = fails("fin_deflection", "玻璃肋挠度", 1.372);
    CheckRecord sealant = fails("sealant", "结构胶缝强度", 1.1);
    CheckRecord finStrength = fails("fin_strength", "玻璃肋强度", 1.2);
    CheckRecord stabilityAdvised = advised("fin_stability", "玻璃肋平面外稳定", 10.0 / 12);
    CheckRecord stabilityRequired = fails("fin_stability", "玻璃肋平面外稳定", 13.0 / 12);
    // An advisory check the program computes: shown, never deciding, never "not computed".
    CheckRecord thinPanel = advised("panel_thickness", "大片玻璃厚度", 1.25);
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
         "满足(以下各项未验算:玻璃肋平面外稳定)"},
        {{strength, sealant, stabilityAdvised},
         "不满足:1项,控制项 结构胶缝强度 1.1;另有1项未验算:玻璃肋平面外稳定",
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
