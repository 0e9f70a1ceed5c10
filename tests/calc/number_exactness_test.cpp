// The number rules against independent oracles: rounding against the exact decimal expansion
// of the stored double, reading against std::from_chars on the same text.

#include "calc/text/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace glassfin {
namespace {

// x rounded half to even to `places` decimals, worked on the digits of its exact decimal
// expansion (every double has one of at most 1074 decimals), as a decimal text.
std::string exactlyRounded(double x, int places) {
    std::vector<char> buffer(1500);
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                             std::chars_format::fixed, 1074)
                   .ptr;
    std::string digits(buffer.data(), end);
    bool negative = digits.front() == '-';
    if (negative) {
        digits.erase(0, 1);
    }
    auto point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, places);
    std::string rest = digits.substr(point + 1 + places);
    auto firstNonZero = rest.find_first_not_of('0', 1);
    bool up = rest[0] > '5' || (rest[0] == '5' && firstNonZero != std::string::npos) ||
              (rest[0] == '5' && (kept.back() - '0') % 2 == 1);
    for (auto i = kept.size(); up && i-- > 0;) {
        up = kept[i] == '9';
        kept[i] = up ? '0' : static_cast<char>(kept[i] + 1);
    }
    if (up) {
        kept.insert(kept.begin(), '1');
    }
    kept.insert(kept.size() - static_cast<std::size_t>(places), ".");
    return (negative ? "-" : "") + kept;
}

// The result-panel form of an exactly rounded decimal: no trailing zeros, no "-0".
std::string resultForm(std::string decimal) {
    while (decimal.back() == '0') {
        decimal.pop_back();
    }
    if (decimal.back() == '.') {
        decimal.pop_back();
    }
    bool negative = decimal.front() == '-';
    auto digits = decimal.find_first_not_of("-0");
    if (digits == std::string::npos) {
        return "0";
    }
    std::string whole = decimal.substr(digits);
    if (whole.front() == '.') {
        whole.insert(whole.begin(), '0');
    }
    return (negative ? "-" : "") + whole;
}

std::vector<double> trickyValues() {
    std::vector<double> values{
        0.0005,
        0.00049999999999999990,
        0.0015,
        0.0625,
        2.0625,
        2.0635,
        1.0005,
        0.9995,
        5e-5,
        4.9999999999999996e-05,
        1e-300,
        5e-324,
        99999999999.9995,
        12345678.0005,
        0.125,
        0.375,
        1e10,
        0.1,
        0.7,
        31.588078690090033,
    };
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes from 1E-6 to 1E+10, and halves of a thousandth with their neighbours.
        values.push_back(unit(random) * std::pow(10.0, static_cast<int>(random() % 17) - 6));
        double half = (static_cast<double>(random() % 100000000000ULL) + 0.5) / 1000;
        values.push_back(half);
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(std::nextafter(half, 1e300));
        values.push_back(static_cast<double>(random() % (1ULL << 40)) /
                         std::ldexp(1.0, static_cast<int>(random() % 24)));
    }
    return values;
}

TEST(NumberExactness, ResultNumberIsTheStoredValueRoundedToThreePlaces) {
    for (double x : trickyValues()) {
        for (double v : {x, -x}) {
            ASSERT_EQ(resultNumber(v), resultForm(exactlyRounded(v, 3))) << std::hexfloat << v;
        }
    }
}

TEST(NumberExactness, RoundHalfEvenIsTheNearestDoubleToTheExactlyRoundedDecimal) {
    for (double x : trickyValues()) {
        for (int places = 0; places <= 7; ++places) {
            // From 2^52 units on, the doubles lie about a unit apart: x stays as it is.
            if (std::fabs(x) * std::pow(10.0, places) >= 4503599627370496.0) {
                ASSERT_EQ(roundHalfEven(x, places), x);
                continue;
            }
            std::string decimal = exactlyRounded(x, places);
            double expected = 0;
            std::from_chars(decimal.data(), decimal.data() + decimal.size(), expected);
            ASSERT_EQ(roundHalfEven(x, places), expected) << std::hexfloat << x << " " << places;
        }
        // The four-place fixed point holds the same count.
        std::string four = exactlyRounded(x, 4);
        four.erase(four.find('.'), 1);
        if (auto fixed = Fixed4::fromDouble(x); fixed && four.size() < 19) {
            ASSERT_EQ(fixed->count, std::stoll(four)) << std::hexfloat << x;
        }
    }
}

// The text as std::from_chars reads it, when it reads the whole of it to a finite value.
std::optional<double> libraryReading(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

void expectSameBits(std::optional<double> read, std::optional<double> library,
                    std::string_view text) {
    ASSERT_EQ(read.has_value(), library.has_value()) << text;
    if (read) {
        ASSERT_EQ(std::memcmp(&*read, &*library, sizeof(double)), 0)
            << text << ": " << *read << " against " << *library;
    }
}

TEST(NumberExactness, TypedNumbersReadAsTheLibraryReadsThem) {
    // At the edges of the shortcut: 2^53, 19 and 20 digits, 10^±22 and beyond, signed zeros.
    std::vector<std::string> texts{
        "9007199254740992",
        "9007199254740993",
        "9007199254740993e-3",
        "1234567890123456789",
        "12345678901234567890",
        "1.234567890123456789",
        "1e22",
        "1e23",
        "1.5e-22",
        "1e-23",
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "-0",
        "-0.0e5",
        "+0.000",
        "123456789012345678e-5",
        "4.9e-324",
        "1.7976931348623157e308",
        "0.1",
        "0.45",
        "00012.5000",
        "1e0999",
    };
    // Longer than the room a number is rewritten in on the stack.
    texts.push_back("1" + std::string(99, '0'));
    texts.push_back("-0." + std::string(80, '0') + "15e3");
    std::mt19937_64 random(7);
    for (int i = 0; i < 50000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        std::size_t digits = 1 + random() % 22;
        std::size_t point = random() % (digits + 2);
        for (std::size_t k = 0; k < digits; ++k) {
            if (k == point) {
                text += '.';
            }
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3 == 0) {
            text += 'e' + std::string(random() % 2 ? "-" : "") + std::to_string(random() % 40);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        std::optional<double> library = libraryReading(text);
        expectSameBits(localeNumber(text, "."), library, text);
        LeadingNumber leading = readLeadingNumber(text);
        if (library) {
            ASSERT_TRUE(leading.found && leading.inRange) << text;
            expectSameBits(leading.value, library, text);
        }
    }
}

} // namespace
} // namespace glassfin
