#include "calc/input/inputs_2021.h"

#include <gtest/gtest.h>

namespace glassfin {
namespace {

TEST(Inputs2021, ZoneAndSupportReadOnlyTheirListedTexts) {
    EXPECT_EQ(windZoneFromText("墙面区"), WindZone::wall);
    EXPECT_EQ(windZoneFromText("墙角区"), WindZone::corner);
    EXPECT_EQ(supportFromText("吊挂式"), Support::hung);
    EXPECT_EQ(supportFromText("落地式"), Support::standing);
    for (const char* text : {"", "墙面", " 墙面区", "墙角区 ", "吊挂式"}) {
        EXPECT_FALSE(windZoneFromText(text)) << text;
    }
    for (const char* text : {"", "落地", "悬挂式", "墙面区"}) {
        EXPECT_FALSE(supportFromText(text)) << text;
    }
}

TEST(Inputs2021, AccelerationReadsTheSixValuesWithEitherCaseOfG) {
    struct Case {
        const char* text;
        double g;
    } cases[] = {
        {"0.05g", 0.05}, {"0.10g", 0.10}, {"0.15g", 0.15}, {"0.20g", 0.20},
        {"0.30g", 0.30}, {"0.40g", 0.40}, {"0.10G", 0.10}, {"0.40G", 0.40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(accelerationFromText(c.text), c.g) << c.text;
    }
    for (const char* text : {"", "0.1g", "0.10", "0.25g", "0.50g", " 0.10g", "0.10g ", "0.10gg",
                             "0,10g", "g", "0.10Ｇ"}) {
        EXPECT_FALSE(accelerationFromText(text)) << text;
    }
}

TEST(Inputs2021, EveryAccelerationHasItsListedEntry) {
    for (const auto& entry : entries2021::accelerations) {
        auto g = accelerationFromText(entry.text);
        ASSERT_TRUE(g);
        EXPECT_EQ(accelerationEntry(*g), entry.text);
    }
    EXPECT_EQ(accelerationEntry(*accelerationFromText("0.15G")), "0.15g");
    EXPECT_FALSE(accelerationEntry(0.25));
}

TEST(Inputs2021, AccelerationFallsBackOnTheIntensity) {
    EXPECT_EQ(accelerationForIntensity(6), 0.05);
    EXPECT_EQ(accelerationForIntensity(7), 0.10);
    EXPECT_EQ(accelerationForIntensity(8), 0.20);
    EXPECT_EQ(accelerationForIntensity(9), 0.40);
    for (int intensity : {-1, 0, 5, 10}) {
        EXPECT_FALSE(accelerationForIntensity(intensity)) << intensity;
    }
    // The fallback lands on listed entries.
    EXPECT_EQ(accelerationEntry(*accelerationForIntensity(8)), "0.20g");
}

} // namespace
} // namespace glassfin
