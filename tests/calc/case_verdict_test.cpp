// The verdict of a whole case: what fails, what governs, and what was not computed.

#include "calc/checks/case_verdict.h"
#include "calc/checks/not_computed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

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

// The failing check governs though a passing one has the higher ratio; an advisory or an
// undone record never governs, whatever it holds.
TEST(CaseVerdict, AFailingCheckGovernsBeforeAPassingOneOfHigherRatio) {
    CheckRecord strength = fails(CheckId::panelStrength, 0.98);
    CheckRecord deflection = fails(CheckId::panelDeflection, 0.6);
    CheckRecord finDeflection = fails(CheckId::finDeflection, 1.05);
    CheckRecord sealant = fails(CheckId::sealant, 1.2);
    // As the engine words a standing glass under 10 mm: failing, its ratio 0.75.
    CheckRecord standing = checkRecord(CheckId::supportHeight, "", 3, 4);
    standing.verdict = Verdict::notCovered;
    CheckRecord thinPanel = advised(CheckId::panelThickness, 1.25);
    CheckRecord windTunnel = advisoryRecord(CheckId::windTunnel, "", 0.99, 1);
    CheckRecord gap = notComputedRecord(CheckId::faceGap, "");
    gap.ratio = 5; // what an undone record holds is no result
    struct Case {
        const char* name;
        std::vector<CheckRecord> records;
        std::optional<std::size_t> governing; // its place among the records
        std::size_t failing;
        std::size_t undone;
        std::string line;
    } cases[] = {
        {"a fails-by-a-little under a passes-nearly",
         {strength, finDeflection},
         1,
         1,
         0,
         "不满足:1项,控制项 玻璃肋挠度 1.05"},
        {"the failing one last of three",
         {strength, thinPanel, deflection, standing},
         3,
         1,
         0,
         "不满足:1项,控制项 落地式玻璃高度 0.75"},
        {"of two failing, the higher ratio",
         {standing, strength, sealant, finDeflection},
         2,
         3,
         0,
         "不满足:3项,控制项 胶缝强度 1.2"},
        {"an undone record of a higher ratio",
         {gap, standing, strength},
         1,
         1,
         1,
         "不满足:1项,控制项 落地式玻璃高度 0.75;另有1项未验算:板面空隙"},
        {"advisory records of higher ratios, all passing",
         {windTunnel, thinPanel, deflection, strength},
         3,
         0,
         0,
         "满足,控制项 大片玻璃强度 0.98"},
        {"nothing but advisory and undone records",
         {thinPanel, gap},
         std::nullopt,
         0,
         1,
         "满足,但有1项未验算:板面空隙"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseVerdict v = caseVerdict(c.records);
        ASSERT_EQ(v.governing.has_value(), c.governing.has_value());
        if (c.governing) {
            EXPECT_EQ(v.governingAt, *c.governing);
            EXPECT_EQ(v.governing->id, c.records[*c.governing].id);
            EXPECT_TRUE(v.governs(c.records, c.records[*c.governing]));
            EXPECT_EQ(v.governingRatio(), c.records[*c.governing].ratio);
            // The window's table and lines open with the same check.
            EXPECT_EQ(governingFirst(c.records).front(), &c.records[*c.governing]);
        }
        EXPECT_EQ(v.failing.size(), c.failing);
        EXPECT_EQ(v.passes(), c.failing == 0);
        EXPECT_EQ(v.undone.size(), c.undone);
        EXPECT_EQ(v.line(), c.line);
        EXPECT_EQ(caseVerdictLine(c.records), c.line);
        EXPECT_EQ(governingFirst(c.records).size(), c.records.size());
        // Every record once: the governing one first, the others as they ran.
        std::vector<const CheckRecord*> expected;
        if (c.governing) {
            expected.push_back(&c.records[*c.governing]);
        }
        for (const CheckRecord& r : c.records) {
            if (!c.governing || &r != &c.records[*c.governing]) {
                expected.push_back(&r);
            }
        }
        std::vector<const CheckRecord*> order;
        for (const CheckRecord* r : governingFirst(c.records)) {
            order.push_back(r);
        }
        EXPECT_EQ(order, expected);
    }
}

// A record's one state is its verdict: whether it passes and whether it is advisory follow,
// so that no output can hold a record passing and failing at once.
TEST(CaseVerdict, PassingAndAdvisoryAreReadFromTheVerdict) {
    struct Case {
        CheckRecord record;
        bool passes, advisory, failsCase;
    } cases[] = {
        {fails(CheckId::sealant, 0.5), true, false, false},
        {fails(CheckId::sealant, 1.5), false, false, true},
        {advisoryRecord(CheckId::windTunnel, "", 0.5, 1), true, true, false},
        {advisoryRecord(CheckId::panelThickness, "", 10, 8), false, true, false},
        // The stability from 8 m to 12 m: within the height it is required above.
        {advised(CheckId::finStability, 10.0 / 12), true, true, false},
        {required(CheckId::finStability, 13.0 / 12), false, false, true},
        {notComputedRecord(CheckId::clampFin, ""), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(checkKey(c.record.id));
        EXPECT_EQ(c.record.passes(), c.passes);
        EXPECT_EQ(c.record.advisory(), c.advisory);
        EXPECT_EQ(failsCase(c.record), c.failsCase);
    }
}

// What the outputs show as a ratio: nothing for a check left undone, nor for a ratio that is
// no number, so that no 0, NaN or inf is printed.
TEST(CaseVerdict, ACheckLeftUndoneHasNoRatio) {
    CheckRecord undone = notComputedRecord(CheckId::channelGap, "");
    EXPECT_EQ(undone.ratio, 0);
    EXPECT_EQ(shownRatio(undone), std::nullopt);
    EXPECT_EQ(shownRatio(checkRecord(CheckId::sealant, "", 0, 0)), std::nullopt);
    EXPECT_EQ(shownRatio(checkRecord(CheckId::sealant, "", 1, 0)), std::nullopt);
    EXPECT_EQ(shownRatio(fails(CheckId::sealant, 0)), 0.0);
    // A failing record beyond any number still governs; it has no ratio to show.
    std::vector<CheckRecord> records{fails(CheckId::panelStrength, 0.9),
                                     checkRecord(CheckId::panelDeflection, "", 1e300, 1e-300)};
    CaseVerdict v = caseVerdict(records);
    ASSERT_TRUE(v.governing);
    EXPECT_EQ(v.governing->id, CheckId::panelDeflection);
    EXPECT_EQ(v.governingRatio(), std::nullopt);
}

// A verdict over the records of many cases (a schedule's summary) names every failing and
// undone check, far more than one case holds, in their order.
TEST(CaseVerdict, OverManyCasesEveryFailingAndUndoneCheckIsKept) {
    std::vector<CheckRecord> records;
    for (int i = 0; i < 100; ++i) {
        records.push_back(fails(CheckId::sealant, 1.1 + i / 1000.0));
        records.push_back(notComputedRecord(CheckId::channelGap, ""));
    }
    CaseVerdict v = caseVerdict(records);
    ASSERT_EQ(v.failing.size(), 100u);
    ASSERT_EQ(v.undone.size(), 100u);
    for (std::size_t i = 0; i < v.failing.size(); ++i) {
        EXPECT_EQ(v.failing[i].ratio, records[2 * i].ratio);
    }
    EXPECT_EQ(v.governingAt, 198u);
    CaseVerdict copied = v;
    EXPECT_EQ(copied.failing.size(), 100u);
    EXPECT_EQ(copied.failing.back().ratio, records[198].ratio);
    copied = caseVerdict(std::span<const CheckRecord>(records).first(4));
    EXPECT_EQ(copied.failing.size(), 2u);
    EXPECT_EQ(copied.undone.size(), 2u);
}

} // namespace
} // namespace glassfin
