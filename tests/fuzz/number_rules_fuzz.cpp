// The number rules on any text and any double: total, finite in, never "nan"/"inf" out.

#include "calc/text/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void requireNumberText(const std::string& text) {
    if (text == glassfin::notANumberText) {
        return;
    }
    for (const char* bad : {"nan", "NAN", "inf", "INF", "n.an"}) {
        if (text.find(bad) != std::string::npos) {
            std::abort();
        }
    }
    if (text.empty()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    double leading = glassfin::leadingNumber(text);
    if (std::isnan(leading)) {
        std::abort();
    }
    for (std::string_view point : {".", ",", "٫"}) {
        if (auto value = glassfin::localeNumber(text, point); value && !std::isfinite(*value)) {
            std::abort();
        }
    }
    // A number read with "." is the one std::from_chars reads from the same text, bit for bit.
    if (auto value = glassfin::localeNumber(text, ".")) {
        std::string_view plain = text;
        while (!plain.empty() && (plain.front() == ' ' || plain.front() == '\t')) {
            plain.remove_prefix(1);
        }
        while (!plain.empty() && (plain.back() == ' ' || plain.back() == '\t')) {
            plain.remove_suffix(1);
        }
        if (!plain.empty() && plain.front() == '+') {
            plain.remove_prefix(1);
        }
        double library = 0;
        auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), library);
        if (error != std::errc() || end != plain.data() + plain.size() ||
            std::memcmp(&library, &*value, sizeof library) != 0) {
            std::abort();
        }
    }
    // The first eight bytes as a double: every bit pattern, NaNs and infinities included.
    if (size >= sizeof(double)) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        requireNumberText(glassfin::general(x));
        requireNumberText(glassfin::resultNumber(x));
        if (std::isfinite(x)) {
            requireNumberText(glassfin::format(x, glassfin::Mask::F3));
        }
        if (auto fixed = glassfin::Fixed4::fromDouble(x)) {
            requireNumberText(glassfin::general(*fixed));
            (void)fixed->roundedUpToWhole();
        }
        int decimals = size > sizeof x ? data[sizeof x] % 8 : 3;
        double rounded = glassfin::roundHalfEven(x, decimals);
        if (std::isfinite(x) != std::isfinite(rounded)) {
            std::abort();
        }
    }
    return 0;
}
