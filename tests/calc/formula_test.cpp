// A formula is written once: what the engine evaluates is what the book prints.

#include "calc/text/formula.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glassfin {
namespace {

namespace f = formula;

// Plain-text copies of one working's lines, so that a case can compare them with literal strings.
struct Rendered {
    std::string formula;
    std::string withValues;
    std::string result;
};

template <class E> Rendered rendered(const E& e) {
    Working w = f::working({"x"}, "", e);
    return {plainText(w.formula), plainText(w.withValues), plainText(resultText(w.value))};
}

TEST(Formula, WritesSymbolsSideBySideAndValuesWithTimes) {
    // q is a quotient under a name of its own: the symbols show only q and the values show
    // 0.003355, never 3.355/1000.
    auto stress = f::number(6) * f::constant({"m"}, 0.125) *
                  f::named({"q"}, f::worked({}, 3.355) / f::number(1000)) *
                  f::power<2>(f::given({"a"}, 1200)) * f::worked({"η"}, 0.93712) /
                  f::power<2>(f::given({"t"}, 8));
    Rendered r = rendered(stress);
    EXPECT_EQ(r.formula, "6mqa^2η/t^2");
    // 0.9371 would give 53.055: η takes a fifth figure.
    EXPECT_EQ(r.withValues, "6×0.125×0.003355×(1200)^2×0.93712/(8)^2");
    // 6×0.125×0.003355×1440000×0.93712/64 = 53.0556. The check keeps the printed values and the
    // printed result in agreement for a reader who multiplies them out.
    EXPECT_EQ(r.result, "53.056");
}

TEST(Formula, BracketsWhatBindsLooser) {
    struct Case {
        const char* name;
        Rendered got;
        const char* formula;
        const char* withValues;
    };
    // Symbols and values are bracketed separately. D alone needs no brackets under q, but its
    // value 1.072×10^7 is itself a product and does. A value raised to a power is bracketed even
    // when it is a bare number, as in (8)^4.
    const Case cases[] = {
        {"a denominator that is a product",
         rendered(f::worked({"q", "k"}, 2.242) /
                  (f::constant({"E"}, 72000) * f::power<4>(f::given({"t"}, 8)))),
         "qk/(Et^4)", "2.242/(72000×(8)^4)"},
        {"a difference under a product",
         rendered(f::number(12) * (f::number(1) - f::power<2>(f::constant({"ν"}, 0.2)))),
         "12(1-ν^2)", "12×(1-(0.2)^2)"},
        {"a real power of a quotient",
         rendered(f::number(1.284) * f::pow(f::given({"z"}, 15) / f::number(10), f::number(0.24))),
         "1.284(z/10)^0.24", "1.284×(15/10)^0.24"},
        {"a negative exponent by its symbol",
         rendered(f::pow(f::given({"z"}, 15) / f::number(10), -f::constant({"α"}, 0.12))),
         "(z/10)^-α", "(15/10)^-0.12"},
        {"a root of a product",
         rendered(f::number(1) + f::number(0.7) / f::sqrt(f::worked({"η", "h"}, 1.998) *
                                                          f::worked({"μ", "z"}, 1.415))),
         "1+0.7/√(ηhμz)", "1+0.7/√(1.998×1.415)"},
        {"a number after a symbol keeps its ×", rendered(f::given({"t"}, 8) * f::number(25.6)),
         "t×25.6", "8×25.6"},
        {"a divisor written with a power of ten",
         rendered(f::worked({"q"}, 1.5) / f::worked({"D"}, 1.0723e7)), "q/D", "1.500/(1.072×10^7)"},
        {"the larger of two", rendered(f::max(f::worked({"w", "k0"}, 0.849), f::number(1))),
         "max(wk0, 1)", "max(0.849, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got.formula, c.formula);
        EXPECT_EQ(c.got.withValues, c.withValues);
    }
}

TEST(Formula, AFactorOfExactlyOneIsNotWritten) {
    // The two optional factors stand one inside the product and one at its end, so a dropped
    // factor must take its × sign with it in both places.
    auto product = [](double etaH, double etaD) {
        return f::worked({"β", "gz"}, 1.572) * f::unlessOne(f::worked({"η", "h"}, etaH)) *
               f::worked({"μ", "z"}, 1.415) * f::unlessOne(f::given({"η", "d"}, etaD));
    };
    EXPECT_EQ(rendered(product(1, 1)).formula, "βgzμz");
    EXPECT_EQ(rendered(product(1.998, 1)).formula, "βgzηhμz");
    EXPECT_EQ(rendered(product(1, 0.9)).withValues, "1.572×1.415×0.9");
    // Exact equality holds because multiplying by 1 changes no bit: leaving the factor out of the
    // text leaves the value as it was.
    EXPECT_EQ(product(1, 1).value(), 1.572 * 1.415);
}

TEST(Formula, EvaluatesInTheOrderWritten) {
    // The engine's values must not move by a bit when its arithmetic is written as a formula.
    double a = 0.1, b = 0.7, c = 1e-17;
    // Floating-point products depend on grouping, so a*(b*c) may differ in the last bit from
    // (a*b)*c; the formula must keep the brackets it was built with.
    auto grouped = f::worked({"a"}, a) * (f::worked({"b"}, b) * f::worked({"c"}, c));
    EXPECT_EQ(grouped.value(), a * (b * c));
    auto fourth = f::power<4>(f::given({"t"}, 1.1));
    // The fourth power is the square of the square. Multiplying by t three times from the left
    // rounds at other points and could end on another bit.
    EXPECT_EQ(fourth.value(), (1.1 * 1.1) * (1.1 * 1.1));
}

TEST(Formula, PrintsWorkedValuesWithTheFiguresTheResultNeeds) {
    // 1.588×1.2×1.415×0.45 is 1.2134: four figures would not give the result 1.214.
    auto wk = f::worked({"β", "gz"}, 1.5884) * f::constant({"μ", "sl"}, 1.2) *
              f::worked({"μ", "z"}, 1.41523) * f::given({"w", "0"}, 0.45);
    Rendered r = rendered(wk);
    EXPECT_EQ(r.result, "1.214");
    // Both worked factors take a fifth figure, and 1.5884×1.2×1.4152×0.45 = 1.21387 rounds to
    // 1.214. The constant 1.2 and the given 0.45 stay as they were entered.
    EXPECT_EQ(r.withValues, "1.5884×1.2×1.4152×0.45");
}

TEST(Formula, ATableRowKeepsTheTablesTwoDecimals) {
    struct Case {
        double x;
        const char* written;
    } cases[] = {
        {1.9, "1.90"},
        {1, "1.00"},
        {0.74, "0.74"},
        {1.625, "1.625"}, // not a two-decimal value: two decimals would change it
    };
    for (const Case& c : cases) {
        // Adding a zero makes the table value part of an expression without changing it; a value
        // standing alone would have no line of values to look at.
        Rendered r = rendered(f::table2({"μ", "z1"}, c.x) + f::given({"a"}, 0));
        EXPECT_EQ(r.withValues, std::string(c.written) + "+0");
    }
}

TEST(Formula, AValueTakenAsItStandsHasNoWorkingLine) {
    // A line of values here could only repeat the 84 that the result already shows.
    Working w = f::working({"f", "g"}, "", f::worked({}, 84));
    EXPECT_TRUE(w.withValues.empty());
}

TEST(Formula, NeverWritesNotANumber) {
    // Dividing by zero gives infinity and the root of -1 gives NaN; both must print as a dash,
    // since neither is a figure a reader can use.
    Rendered r = rendered(f::worked({"a"}, 1) / f::worked({"b"}, 0));
    EXPECT_EQ(r.result, "—");
    Rendered nan = rendered(f::sqrt(f::worked({"a"}, -1)));
    EXPECT_EQ(nan.result, "—");
    EXPECT_EQ(nan.withValues.find("nan"), std::string::npos);
}

} // namespace
} // namespace glassfin
