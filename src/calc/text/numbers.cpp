#include "calc/text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace glassfin {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Exact half-to-even rounding of x * scale to a whole number (returned as a double).
// The rounded product p and its error, which fma gives exactly, together hold the exact
// product. As rounding is monotonic and r ± 0.5 are doubles, p alone decides unless it lies
// exactly halfway; then the sign of the error does, and a true tie keeps the even r.
inline double roundScaledHalfEven(double x, double scale) {
    double p = x * scale;
    // From 2^52 on every double is a whole number: nothing is left to round.
    if (!(std::fabs(p) < 4503599627370496.0)) {
        return p;
    }
    double r = std::nearbyint(p);
    double half = p - r; // exact: p and r lie within a factor of two of each other
    if (std::fabs(half) == 0.5) {
        double error = std::fma(x, scale, -p);
        if (half > 0 && error > 0) {
            r += 1;
        } else if (half < 0 && error < 0) {
            r -= 1;
        }
    }
    return r;
}

// A number's digits as they are read: up to 19 significant digits as a whole number m, and
// the power of ten that places its point. Numbers as people type them, with m ≤ 2^53 and a
// power within 10^±22, need no library: m and the power are both exact doubles, and one
// multiplication or division rounds correctly. Any other is left to std::from_chars.
struct DecimalDigits {
    std::uint64_t m = 0;
    int significant = 0;
    int power = 0;
    int exponent = 0;
    bool exact = true;

    void digit(char c, bool afterPoint) {
        power -= afterPoint ? 1 : 0;
        if (m == 0 && c == '0') {
            return; // a leading zero only moves the point
        }
        if (++significant > 19) {
            exact = false;
            return;
        }
        m = m * 10 + static_cast<std::uint64_t>(c - '0');
    }
    void exponentDigit(char c) {
        if (exponent > 999) {
            exact = false;
            return;
        }
        exponent = exponent * 10 + (c - '0');
    }
    std::optional<double> value(bool negative, bool negativeExponent) const {
        static constexpr std::array<double, 23> powersOfTen{
            1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        if (!exact) {
            return std::nullopt;
        }
        if (m == 0) {
            return negative ? -0.0 : 0.0;
        }
        int p = power + (negativeExponent ? -exponent : exponent);
        if (m > (std::uint64_t{1} << 53) || p < -22 || p > 22) {
            return std::nullopt;
        }
        auto whole = static_cast<double>(m);
        double magnitude = p < 0 ? whole / powersOfTen[static_cast<std::size_t>(-p)]
                                 : whole * powersOfTen[static_cast<std::size_t>(p)];
        return negative ? -magnitude : magnitude;
    }
};

// Room for a number rewritten from its text, which it never outgrows: on the stack unless
// the text is long.
class NumberRoom {
  public:
    explicit NumberRoom(std::size_t textSize)
        : begin_(textSize < sizeof local_ ? local_ : (heap_.resize(textSize), heap_.data())) {}
    NumberRoom(const NumberRoom&) = delete;
    NumberRoom& operator=(const NumberRoom&) = delete;
    char* begin() { return begin_; }

  private:
    std::string heap_;
    char local_[64];
    char* begin_;
};

std::string upperCaseExponent(std::string_view s) {
    // to_chars writes "1e-05"; the program has always written "1E-05".
    std::string out(s);
    if (auto e = out.find('e'); e != std::string::npos) {
        out[e] = 'E';
    }
    return out;
}

} // namespace

LeadingNumber readLeadingNumber(std::string_view text) {
    LeadingNumber read;
    // The number without its blanks, for from_chars.
    NumberRoom room(text.size());
    char* const begin = room.begin();
    char* end = begin;
    DecimalDigits digits;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        *end++ = text[i++];
    }
    bool seenDigit = false;
    bool seenPoint = false;
    for (skipBlanks(); i < text.size(); skipBlanks()) {
        char c = text[i];
        if (isDigit(c)) {
            seenDigit = true;
            digits.digit(c, seenPoint);
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        *end++ = c;
        ++i;
    }
    if (!seenDigit) {
        return read;
    }
    read.found = true;
    // An exponent counts only when digits follow it: "1.5e" is 1.5, "1.5e2" is 150.
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        char* exponent = end;
        *exponent++ = 'e';
        std::size_t j = i + 1;
        DecimalDigits withExponent = digits;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) {
            negativeExponent = text[j] == '-';
            *exponent++ = text[j++];
        }
        bool expDigit = false;
        while (j < text.size() && (isDigit(text[j]) || isBlank(text[j]))) {
            if (isDigit(text[j])) {
                *exponent++ = text[j];
                withExponent.exponentDigit(text[j]);
                expDigit = true;
            }
            ++j;
        }
        if (expDigit) {
            end = exponent;
            digits = withExponent;
            i = j;
        } else {
            negativeExponent = false;
        }
    }
    read.end = i;
    if (auto value = digits.value(negative, negativeExponent)) {
        read.value = *value;
        return read;
    }
    const char* first = begin;
    if (*first == '+') {
        ++first;
    }
    auto [last, error] = std::from_chars(first, end, read.value);
    if (error == std::errc::result_out_of_range || !std::isfinite(read.value)) {
        read.value = 0;
        read.inRange = false;
    }
    return read;
}

double leadingNumber(std::string_view text) {
    return readLeadingNumber(text).value;
}

std::optional<double> localeNumber(std::string_view text, std::string_view decimalPoint) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    // The number rewritten with "." as its point, for from_chars.
    NumberRoom room(text.size());
    char* const begin = room.begin();
    char* end = begin;
    DecimalDigits digits;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        if (negative) {
            *end++ = '-';
        }
        ++i;
    }
    bool seenDigit = false;
    bool seenPoint = false;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            digits.digit(text[i], seenPoint);
            *end++ = text[i++];
            seenDigit = true;
        } else if (!seenPoint && !decimalPoint.empty() &&
                   text.substr(i, decimalPoint.size()) == decimalPoint) {
            *end++ = '.';
            i += decimalPoint.size();
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) {
        return std::nullopt;
    }
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        *end++ = 'e';
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            *end++ = text[i++];
        }
        bool expDigit = false;
        while (i < text.size() && isDigit(text[i])) {
            digits.exponentDigit(text[i]);
            *end++ = text[i++];
            expDigit = true;
        }
        if (!expDigit) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    if (auto value = digits.value(negative, negativeExponent)) {
        return value;
    }
    double value = 0;
    auto [last, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || last != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string withDecimalPoint(std::string_view text, std::string_view from, std::string_view to) {
    std::string out(text);
    if (from.empty() || from == to || !localeNumber(text, from)) {
        return out;
    }
    // A number holds at most one point, and nothing else it holds can be taken for one.
    if (auto point = out.find(from); point != std::string::npos) {
        out.replace(point, from.size(), to);
    }
    return out;
}

std::optional<Fixed4> Fixed4::fromDouble(double x) {
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    double count = roundScaledHalfEven(x, 10000.0);
    // 2^63 is exactly representable; anything from it on does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (count >= limit || count < -limit) {
        return std::nullopt;
    }
    return Fixed4{static_cast<std::int64_t>(count)};
}

std::int64_t Fixed4::roundedUpToWhole() const {
    std::int64_t whole = count / 10000;
    if (count % 10000 > 0) {
        whole += 1;
    }
    return whole;
}

double roundHalfEven(double x, int decimals) {
    if (!std::isfinite(x)) {
        return x;
    }
    double scale = std::pow(10.0, decimals);
    if (std::fabs(x) * scale >= 4503599627370496.0) {
        return x; // already a whole number of units at this scale
    }
    return roundScaledHalfEven(x, scale) / scale;
}

std::string general(double x) {
    if (!std::isfinite(x)) {
        return notANumberText;
    }
    if (x == 0) {
        return "0"; // also for -0
    }
    // A whole number below 1E+15 is written as its digits, as the general form would.
    if (std::fabs(x) < 1e15 && static_cast<double>(static_cast<std::int64_t>(x)) == x) {
        char whole[24];
        char* end = std::to_chars(whole, whole + sizeof whole, static_cast<std::int64_t>(x)).ptr;
        return std::string(whole, static_cast<std::size_t>(end - whole));
    }
    // The shortest text that reads back to x holds at most 17 digits; when it holds 15 or
    // fewer, they are exactly the digits of x rounded to 15 places, and the much cheaper
    // shortest conversion gives them. Only longer ones need the rounding conversion.
    std::array<char, 40> buffer{};
    char* begin = buffer.data();
    auto [end, ec] = std::to_chars(begin, begin + buffer.size(), x, std::chars_format::scientific);
    if (ec != std::errc()) {
        return "0";
    }
    std::string_view sci(begin, static_cast<std::size_t>(end - begin));
    auto e = sci.find('e');
    std::string_view mantissa = sci.substr(0, e);
    bool negative = mantissa.front() == '-';
    if (negative) {
        mantissa.remove_prefix(1);
    }
    std::string digits;
    digits.reserve(17);
    for (char c : mantissa) {
        if (c != '.') {
            digits += c;
        }
    }
    // A subnormal value holds fewer digits than 15, and its shortest text may end early.
    if (digits.size() > 15 || !std::isnormal(x)) {
        auto [end15, ec15] =
            std::to_chars(begin, begin + buffer.size(), x, std::chars_format::general, 15);
        if (ec15 != std::errc()) {
            return "0";
        }
        return upperCaseExponent(std::string_view(begin, static_cast<std::size_t>(end15 - begin)));
    }
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    exponent);
    std::string out = negative ? "-" : "";
    int count = static_cast<int>(digits.size());
    if (exponent < -4 || exponent >= 15) {
        // As %G writes it: one digit, the rest after the point, a signed two-digit exponent.
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char exp[8];
        auto [expEnd, expEc] =
            std::to_chars(exp, exp + sizeof exp, exponent < 0 ? -exponent : exponent);
        (void)expEc;
        out += exponent < 0 ? "E-" : "E+";
        if (expEnd - exp < 2) {
            out += '0';
        }
        out.append(exp, expEnd);
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else if (count <= exponent + 1) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
        out += '.';
        out.append(digits, static_cast<std::size_t>(exponent + 1));
    }
    return out;
}

std::string general(Fixed4 x) {
    return general(x.value());
}

std::string resultNumber(double x) {
    char out[48];
    return std::string(out, writeResultNumber(x, out));
}

char* writeResultNumber(double x, char* o) {
    // The rounded value is a whole number of thousandths; below 1E+11 it has at most 14
    // digits and is written from that number directly, as the general form would write it.
    if (!(std::fabs(x) < 1e11)) {
        auto copied = [o](std::string_view text) { return std::copy(text.begin(), text.end(), o); };
        return copied(std::isfinite(x) ? general(roundHalfEven(x, 3)) : notANumberText);
    }
    auto thousandths = static_cast<std::int64_t>(roundScaledHalfEven(x, 1000.0));
    if (thousandths == 0) {
        *o++ = '0';
        return o;
    }
    if (thousandths < 0) {
        *o++ = '-';
        thousandths = -thousandths;
    }
    // Most values have a whole part of one or two digits.
    std::int64_t whole = thousandths / 1000;
    if (whole < 10) {
        *o++ = static_cast<char>('0' + whole);
    } else if (whole < 100) {
        *o++ = static_cast<char>('0' + whole / 10);
        *o++ = static_cast<char>('0' + whole % 10);
    } else {
        o = std::to_chars(o, o + 16, whole).ptr;
    }
    // Three decimals, without their trailing zeros.
    auto fraction = static_cast<int>(thousandths % 1000);
    if (fraction != 0) {
        *o++ = '.';
        *o++ = static_cast<char>('0' + fraction / 100);
        if (fraction % 100 != 0) {
            *o++ = static_cast<char>('0' + fraction / 10 % 10);
            if (fraction % 10 != 0) {
                *o++ = static_cast<char>('0' + fraction % 10);
            }
        }
    }
    return o;
}

std::string format(double x, Mask) {
    if (!std::isfinite(x)) {
        return "0.000"; // never reached: every value is checked before it is printed
    }
    // A tie at three places is an odd whole number of two-thousandths, held exactly.
    double twoThousandths = x * 2000.0;
    bool exact = std::fma(x, 2000.0, -twoThousandths) == 0;
    if (exact && std::fabs(twoThousandths) < 9007199254740992.0 &&
        std::floor(twoThousandths) == twoThousandths && std::fmod(twoThousandths, 2.0) != 0) {
        // Nudge off the tie, away from zero, so that the correctly rounding to_chars rounds up.
        x = std::nextafter(x, x > 0 ? std::numeric_limits<double>::infinity()
                                    : -std::numeric_limits<double>::infinity());
    }
    std::string out(400, '\0');
    auto [end, ec] =
        std::to_chars(out.data(), out.data() + out.size(), x, std::chars_format::fixed, 3);
    if (ec != std::errc()) {
        return "0.000";
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
    if (out == "-0.000") {
        out = "0.000";
    }
    return out;
}

} // namespace glassfin
