#include "calc/text/working.h"

#include "calc/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace glassfin {
namespace {

// A number as written: digits, and a power of ten when the digits are a mantissa.
struct Written {
    std::string digits;
    int exponent = 0;
    bool scientific = false;
};

// Written and read back with "." whatever the process locale.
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

int decade(double x) {
    return static_cast<int>(std::floor(std::log10(std::fabs(x))));
}

// A mantissa of `decimals` places and its power of ten, the mantissa below 10 once rounded.
Written scientific(double x, int decimals) {
    int exponent = decade(x);
    double mantissa = x / std::pow(10.0, exponent);
    if (std::fabs(readBack(fixed(mantissa, decimals))) >= 10) {
        ++exponent;
        mantissa /= 10;
    }
    return {fixed(mantissa, decimals), exponent, true};
}

Written resultWritten(double x) {
    double magnitude = std::fabs(x);
    if (magnitude >= 1e6) {
        return scientific(x, 3);
    }
    if (magnitude > 0 && magnitude < 0.1) {
        std::string text = fixed(x, 2 - decade(x));
        if (std::fabs(readBack(text)) < 0.1) {
            return {text};
        }
    }
    // Ties of three decimals away from zero, as the report's masks and a hand on paper do.
    std::string text = format(x, Mask::F3);
    return {text == "-0.000" ? "0.000" : text};
}

std::string exactText(double x) {
    return general(roundHalfEven(x, 9));
}

bool shortGiven(const std::string& text) {
    auto point = text.find('.');
    return text.find_first_of("eE") == std::string::npos &&
           (point == std::string::npos || text.size() - point - 1 <= 3);
}

Written termWritten(double x, Digits digits, int significant) {
    if (digits == Digits::table2) {
        std::string text = fixed(x, 2);
        return {readBack(text) == roundHalfEven(x, 9) ? text : exactText(x)};
    }
    if (digits != Digits::worked) {
        std::string text = exactText(x);
        if (digits == Digits::constant || shortGiven(text)) {
            return {text};
        }
    }
    if (x == 0) {
        return resultWritten(x);
    }
    double magnitude = std::fabs(x);
    if (magnitude >= 1e6) {
        return scientific(x, std::max(significant - 1, 3));
    }
    int byFigures = significant - 1 - decade(x);
    int byRule = magnitude < 0.1 ? 2 - decade(x) : 3;
    std::string text = fixed(x, std::max(byFigures, byRule));
    // Figures beyond the result's rule that are only zeros say nothing: 0.849, not 0.8490.
    std::size_t point = text.find('.');
    std::size_t keep = point + 1 + static_cast<std::size_t>(std::max(byRule, 0));
    while (text.size() > keep && text.back() == '0') {
        text.pop_back();
    }
    return {text};
}

WorkingText runsOf(const Written& w) {
    if (!std::isfinite(readBack(w.digits))) {
        return {{"—"}};
    }
    WorkingText runs{{w.digits}};
    if (w.scientific) {
        addRun(runs, "×10");
        addRun(runs, std::to_string(w.exponent), Script::sup);
    }
    return runs;
}

} // namespace

void addRun(WorkingText& runs, std::string_view text, Script script) {
    if (text.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().script == script) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), script});
    }
}

WorkingText resultText(double x) {
    if (!std::isfinite(x)) {
        return {{"—"}};
    }
    return runsOf(resultWritten(x));
}

WorkingText termText(double x, Digits digits, int significant) {
    if (!std::isfinite(x)) {
        return {{"—"}};
    }
    return runsOf(termWritten(x, digits, significant));
}

double termValue(double x, Digits digits, int significant) {
    if (!std::isfinite(x)) {
        return x;
    }
    Written w = termWritten(x, digits, significant);
    double value = readBack(w.digits);
    return w.scientific ? value * std::pow(10.0, w.exponent) : value;
}

std::string plainText(const WorkingText& runs) {
    std::string text;
    for (const WorkingRun& run : runs) {
        if (run.script == Script::sup) {
            text += '^';
        }
        text += run.text;
    }
    return text;
}

} // namespace glassfin
