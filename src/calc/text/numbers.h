#pragma once
// Number rules shared by the result panel, the report and the input reading.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

// Reads the number at the start of a text, "." as decimal point, blanks inside skipped;
// stops at the first character that cannot continue the number. No number at all gives 0.
// Used for the two panel edges only, which engineers often type with their unit ("1.2m").
double leadingNumber(std::string_view text);

struct LeadingNumber {
    double value = 0;    // 0 when there is no number, or none a double can hold
    std::size_t end = 0; // where the number ends in the text
    bool found = false;  // the text starts with a number
    bool inRange = true; // false when the number is beyond what a double holds
};
// The same reading, telling also where the number ends and whether it fitted.
LeadingNumber readLeadingNumber(std::string_view text);

// Reads the whole text (blanks around it allowed) as a number whose decimal point is
// `decimalPoint` (the user's locale, handed in by the caller). Empty, partial or
// non-finite texts give no value.
std::optional<double> localeNumber(std::string_view text, std::string_view decimalPoint);

// A number text written with the decimal point `from`, written with `to` instead; only the
// point changes, so that the digits stay as they were typed ("15,50" gives "15.50"). A text
// that is no number with `from` (localeNumber) is given back as it is.
std::string withDecimalPoint(std::string_view text, std::string_view from, std::string_view to);

// A decimal held with exactly four fractional digits, as a signed count of ten-thousandths.
struct Fixed4 {
    std::int64_t count = 0;

    // Rounds to the nearest ten-thousandth, halves to the even digit, decided on the
    // exact binary value of x. No value when x is not finite or out of the 64-bit range.
    static std::optional<Fixed4> fromDouble(double x);
    double value() const { return static_cast<double>(count) / 10000.0; }
    // The least whole number not below the value.
    std::int64_t roundedUpToWhole() const;
    friend bool operator==(Fixed4, Fixed4) = default;
};

// x rounded to `decimals` places, halves to the even digit, decided on the exact binary
// value of x (so 2.0625 is a tie at three places, 1.0005 is not: it lies below the half).
double roundHalfEven(double x, int decimals);

// What the two forms below write for a value that is not a number or infinite: no path
// reaches them with one, but a text must never read as a number then.
inline constexpr const char* notANumberText = "超出范围";

// The general number form: at most 15 significant digits, "." as decimal point, no
// trailing zeros, no point for a whole number (72000, 0.125, 186.5432). Magnitudes below
// 1E-04 or from 1E+15 on are written with an exponent ("1E-05", "1.5E+20"). NaN and ±inf
// give notANumberText.
std::string general(double x);
std::string general(Fixed4 x);

// Result-panel form: rounded to three places (halves to even), then the general form
// (notANumberText for NaN and ±inf).
std::string resultNumber(double x);
// The same text written at `out`, which has room for 48 characters; returns its end.
char* writeResultNumber(double x, char* out);

// The report's masks. All three write the value with exactly three decimals and at least
// one digit before the point. Ties (only exact binary halves, such as 0.0625) are rounded
// away from zero, as a value is rounded by hand on paper: 0.0625 gives 0.063.
enum class Mask { F3, HashF3, DoubleHashF3 }; // "0.000", "#0.000", "##0.000"
std::string format(double x, Mask mask = Mask::F3);

} // namespace glassfin
