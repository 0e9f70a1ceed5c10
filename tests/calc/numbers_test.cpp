/*
 * Table-driven tests that pin how text becomes a number and how a number becomes text. Reading has
 * a lenient form that takes whatever number the text starts with, and a strict form that wants the
 * whole text and returns nothing otherwise. Writing goes through rounding first, and the rounding
 * rules differ: fixed counts and result numbers send exact ties to the even digit, while the masks
 * send them away from zero. Many cases sit on a half or one double beside it, so their literals
 * must not be tidied.
 */
#include "calc/text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace glassfin {
namespace {

// Blanks are dropped before reading, even inside the number, so "1 2" gives 12. Reading stops at
// the first character that cannot continue the number: "1.2.3" gives 1.2, and the unfinished
// exponent in "1.5e" is ignored. Text without a leading number and a value too large for a double
// both give 0, so a caller cannot tell these from a real "0".
TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"1.2", 1.2},  {"1.2m", 1.2},   {"", 0},     {"abc", 0},  {" 1 . 5 ", 1.5}, {"1 2", 12},
        {"-1", -1},    {"- 2.5", -2.5}, {"0", 0},    {".5", 0.5}, {"1.2.3", 1.2},   {"1.5e2", 150},
        {"1.5e", 1.5}, {"1,5", 1},      {"m1.2", 0}, {"+3", 3},   {"1e400", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Blanks may surround the number but not split it: " 0.45 " is read, "8 8" is not. The given point
// is the sole one accepted, so "0.45" fails when the point is a comma. Overflow, as in "1e999",
// gives an empty result here, not 0.
TEST(LocaleNumber, ReadsTheWholeTextWithTheGivenDecimalPoint) {
    struct Case {
        const char* text;
        const char* point;
        std::optional<double> expected;
    } cases[] = {
        {"15", ".", 15},    {" 0.45 ", ".", 0.45}, {"-5", ".", -5},    {"+8", ".", 8},
        {"1e3", ".", 1000}, {"0,45", ",", 0.45},   {"0.45", ",", {}},  {"0,45", ".", {}},
        {"", ".", {}},      {"  ", ".", {}},       {"abc", ".", {}},   {"15m", ".", {}},
        {"1.2.3", ".", {}}, {"1e", ".", {}},       {"1e999", ".", {}}, {"8 8", ".", {}},
        {".5", ".", 0.5},   {"5.", ".", 5},        {"-", ".", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(localeNumber(c.text, c.point), c.expected)
            << '"' << c.text << "\" with " << c.point;
    }
}

// The point is replaced when the whole text is a number in the `from` form; otherwise the text
// comes back as it was, which keeps names such as "大厦,东塔" intact. Blanks and trailing zeros
// survive because the text is edited, not parsed and rewritten. The points are strings because one
// such as "٫" takes more than one byte in UTF-8.
TEST(WithDecimalPoint, ChangesOnlyThePointOfANumber) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"15,5", ",", ".", "15.5"},
        {"15,50", ",", ".", "15.50"},
        {" -0,5 ", ",", ".", " -0.5 "},
        {"1,5e3", ",", ".", "1.5e3"},
        {"15", ",", ".", "15"},
        {"15.5", ".", ",", "15,5"},
        {"15.5", ",", ".", "15.5"},
        {"15,5m", ",", ".", "15,5m"},
        {"1,2,3", ",", ".", "1,2,3"},
        {"大厦,东塔", ",", ".", "大厦,东塔"},
        {"", ",", ".", ""},
        {"15.5", ".", ".", "15.5"},
        {"15.5", "", ",", "15.5"},
        {"2٫5", "٫", ".", "2.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withDecimalPoint(c.text, c.from, c.to), c.expected)
            << '"' << c.text << "\" " << c.from << " to " << c.to;
    }
}

// The count is the value in ten-thousandths: 1.63208 is 16320.8 of them and becomes 16321.
TEST(Fixed4, RoundsToTenThousandthsHalfToEven) {
    struct Case {
        double x;
        std::int64_t count;
    } cases[] = {
        {1.63208, 16321},
        {0.7399296, 7399},
        {186.54321, 1865432},
        // 5e-5 is stored just above the half; the double below it lies below.
        {0.00005, 1},
        {4.9999999999999996e-05, 0},
        {0.5 / 10000 * 3, 2}, // 0.00015 is stored above the half
        {1.00125, 10012},
        {-1.63208, -16321},
        {100, 1000000},
    };
    for (const auto& c : cases) {
        auto fixed = Fixed4::fromDouble(c.x);
        // Stops the test before an empty result is dereferenced on the next line.
        ASSERT_TRUE(fixed) << c.x;
        EXPECT_EQ(fixed->count, c.count) << c.x;
    }
    // Exact binary halves of a ten-thousandth go to the even count.
    EXPECT_EQ(Fixed4::fromDouble(0.5 / 16)->count, 312); // 0.03125 -> 312.5 -> 312
    EXPECT_EQ(Fixed4::fromDouble(1.5 / 16)->count, 938); // 0.09375 -> 937.5 -> 938
    // A count that does not fit the integer gives an empty result, as NaN does.
    EXPECT_FALSE(Fixed4::fromDouble(1e300));
    EXPECT_FALSE(Fixed4::fromDouble(std::numeric_limits<double>::quiet_NaN()));
}

TEST(Fixed4, RoundsUpToAWholeNumber) {
    // The prompt's default: up to the next whole millimetre, never below the minimum.
    EXPECT_EQ(Fixed4{2093600}.roundedUpToWhole(), 210);
    // 1865000 is 186.5, so the fraction lifts it to 187.
    EXPECT_EQ(Fixed4{1865000}.roundedUpToWhole(), 187);
    EXPECT_EQ(Fixed4{1865432}.roundedUpToWhole(), 187);
    EXPECT_EQ(Fixed4{1000000}.roundedUpToWhole(), 100);
    // One ten-thousandth above 100 is enough to reach 101.
    EXPECT_EQ(Fixed4{1000001}.roundedUpToWhole(), 101);
    // Up means towards positive infinity, so -1.5 gives -1. Adding 9999 and dividing with
    // truncation would give 0 here.
    EXPECT_EQ(Fixed4{-15000}.roundedUpToWhole(), -1);
}

TEST(RoundHalfEven, DecidesTiesOnTheStoredValue) {
    EXPECT_EQ(roundHalfEven(2.0625, 3), 2.062); // exact tie, to even
    // A tie rule applied to the decimal literal would give 2.064. The decision has to use the
    // exact stored value, since a product with 1000 can itself round onto the half.
    EXPECT_EQ(roundHalfEven(2.0635, 3), 2.063); // stored just below the half
    EXPECT_EQ(roundHalfEven(1.0005, 3), 1.0);   // stored below the half
    EXPECT_EQ(roundHalfEven(30.99727074123401, 3), 30.997);
    EXPECT_EQ(roundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(roundHalfEven(0.375, 2), 0.38);
}

// Exponent form starts at 1e15 and below 0.0001, with a signed exponent of at least two digits.
// Trailing zeros are dropped, and negative zero loses its sign. Fifteen digits also hide binary
// noise: 0.1 + 0.2 is stored as 0.30000000000000004 and is written as 0.3.
TEST(GeneralForm, WritesAtMostFifteenSignificantDigits) {
    struct Case {
        double x;
        const char* text;
    } cases[] = {
        {72000, "72000"},
        {0.125, "0.125"},
        {7.5, "7.5"},
        {186.5432, "186.5432"},
        {25.6 * 12, "307.2"},
        {0, "0"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {10.079368399158986, "10.079368399159"},
        {0.96, "0.96"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {2.0 / 3 * 1e20, "6.66666666666667E+19"},
        {1e300, "1E+300"},
        {0.000123, "0.000123"},
        {250, "250"},
        {-999999999999999, "-999999999999999"},
        // Subnormal values: their shortest text holds fewer digits than fifteen.
        {-1.6414512359191209e-310, "-1.64145123591912E-310"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(general(c.x), c.text) << c.x;
    }
}

TEST(ResultNumber, RoundsToThreePlacesThenWritesTheGeneralForm) {
    EXPECT_EQ(resultNumber(30.99727074123401), "30.997");
    EXPECT_EQ(resultNumber(20), "20");
    EXPECT_EQ(resultNumber(7.5), "7.5");
    EXPECT_EQ(resultNumber(1.4412217030112422), "1.441");
    EXPECT_EQ(resultNumber(2.0625), "2.062");
    EXPECT_EQ(resultNumber(0.0004), "0");
    // Stored just above and just below the half of a thousandth: no tie, whatever the
    // residual of the product would round to.
    EXPECT_EQ(resultNumber(0.0005), "0.001");
    EXPECT_EQ(resultNumber(0.00049999999999999990), "0");
    EXPECT_EQ(resultNumber(-0.0005), "-0.001");
}

TEST(NumberForms, NotANumberAndInfinitiesGiveTheOutOfRangeText) {
    const double values[] = {
        std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (double x : values) {
        EXPECT_EQ(general(x), notANumberText) << x;
        EXPECT_EQ(resultNumber(x), notANumberText) << x;
    }
    // The largest finite values are still numbers.
    EXPECT_EQ(general(std::numeric_limits<double>::max()), "1.79769313486232E+308");
    // Multiplying this value by 1000 would overflow to infinity, so rounding to three places must
    // still leave it finite.
    EXPECT_EQ(resultNumber(-std::numeric_limits<double>::max()), "-1.79769313486232E+308");
}

TEST(Masks, WriteThreeDecimalsWithAtLeastOneLeadingDigit) {
    struct Case {
        double x;
        const char* text;
    } cases[] = {
        {0.45, "0.450"},   {1.6321, "1.632"},   {1.2, "1.200"},     {0.1024, "0.102"},
        {256, "256.000"},  {0, "0.000"},        {-0.0001, "0.000"}, {-1.5, "-1.500"},
        {1.0005, "1.000"}, // stored below the half
        {0.0625, "0.063"}, // an exact binary tie: away from zero
        {2.0625, "2.063"}, {-0.0625, "-0.063"}, {0.9999, "1.000"},  {1234567.8925, "1234567.893"},
    };
    // The three masks must agree on each value, including those below 1, where the leading zero
    // stays.
    for (const auto& c : cases) {
        EXPECT_EQ(format(c.x, Mask::F3), c.text) << c.x;
        EXPECT_EQ(format(c.x, Mask::HashF3), c.text) << c.x;
        EXPECT_EQ(format(c.x, Mask::DoubleHashF3), c.text) << c.x;
    }
}

} // namespace
} // namespace glassfin
