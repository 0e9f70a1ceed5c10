// A whole case file from bytes through glassfin-cli's calc: every result line is JSON whose
// numbers are finite, every reason one line.

#include "cli/case_runner.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void requireFinite(const nlohmann::json& value) {
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        std::abort();
    }
    if (value.is_structured()) {
        for (const auto& item : value) {
            requireFinite(item);
        }
    }
}

void requireResultLines(std::string_view out) {
    while (!out.empty()) {
        auto end = out.find('\n');
        if (end == std::string_view::npos) {
            std::abort(); // every line is ended
        }
        auto result = nlohmann::json::parse(out.substr(0, end), nullptr, false);
        if (result.is_discarded() || !result.is_object() || !result.contains("values")) {
            std::abort();
        }
        requireFinite(result);
        out.remove_prefix(end + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    glassfin::cli::CityTable table(GLASSFIN_FUZZ_CITY_TABLE);
    glassfin::CaseStream cases = glassfin::caseStreamOf(text);
    std::string out;
    std::string err;
    auto report = glassfin::cli::runCalc(cases, table, out, err,
                                         [](std::string& lines, std::string& reasons) {
                                             requireResultLines(lines);
                                             lines.clear();
                                             reasons.clear();
                                         });
    int status = report.exitStatus(true);
    if (status < 0 || status > 3) {
        std::abort();
    }
    return 0;
}
