#include "report/book_number.h"

#include "calc/text/numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace glassfin::book {
namespace {

// Written and read back with "." whatever the process locale: a window started on a desktop
// with a decimal comma writes its book as any other.
std::string fixed(double x, int decimals) {
    // Room for the smallest subnormal's 326 decimals.
    std::string text(400, '\0');
    auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), x,
                                      std::chars_format::fixed, decimals);
    text.resize(error == std::errc() ? static_cast<std::size_t>(end - text.data()) : 0);
    if (text.empty()) {
        text = "0";
    }
    // A value that rounds to zero is written without a sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

double readBack(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

RichText bookNumber(double x) {
    if (!std::isfinite(x)) {
        return RichText("—");
    }
    double magnitude = std::fabs(x);
    if (magnitude >= 1e6) {
        int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        double mantissa = x / std::pow(10.0, exponent);
        if (std::fabs(readBack(fixed(mantissa, 3))) >= 10) {
            ++exponent;
            mantissa /= 10;
        }
        return RichText(fixed(mantissa, 3) + "×10").sup(std::to_string(exponent));
    }
    if (magnitude > 0 && magnitude < 0.1) {
        int decimals = 2 - static_cast<int>(std::floor(std::log10(magnitude)));
        std::string text = fixed(x, decimals);
        if (std::fabs(readBack(text)) < 0.1) {
            return RichText(text);
        }
    }
    // Ties of three decimals away from zero, as the report's masks and a hand on paper do.
    std::string text = format(x, Mask::F3);
    return RichText(text == "-0.000" ? "0.000" : text);
}

std::string constantText(double x) {
    return std::isfinite(x) ? general(roundHalfEven(x, 9)) : "—";
}

} // namespace glassfin::book
