#pragma once
// A case run through the three 2021 steps as the calculate command runs them. No gtest here:
// the sample book writer and the benchmarks use it too.

#include "calc/basis2021/calculation.h"
#include "calc/input/design_input_reader.h"
#include "test_support.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace glassfin::testing {

// 北京 as the window opens: intensity 8 at 0.20g, a hung wall in the wall zone.
inline const Inputs2021 beijing{WindZone::wall, Support::hung, 0.20, "0.20g"};

// The case with the given 2021 inputs in place of those it was read with.
inline DesignInput withInputs(DesignInput input, const Inputs2021& inputs) {
    input.inputs2021 = inputs;
    return input;
}

struct Ran2021 {
    DesignInput input;
    basis2021::Panel panel;
    basis2021::FinSizing sizing;
    basis2021::FinChecks checks;
    double hr = 0;
};

// The case of the window's fields with `changed`, with the offered fin depth unless `hr`
// is given. Throws at the step that stops, which fails a test and the sample writer alike.
// Held behind a pointer because a book refers to its parts.
inline std::unique_ptr<Ran2021> run2021(std::map<Field, std::string> changed,
                                        Inputs2021 inputs = beijing,
                                        std::optional<double> hr = std::nullopt) {
    auto stopped = [](const char* step, const InputStop& stop) {
        return std::runtime_error(std::string("the case stops ") + step + ": " + stop.message.text);
    };
    auto ran = std::make_unique<Ran2021>();
    CaseFields fields(std::move(changed));
    if (auto stop = readPanelPart(fields, true, ran->input)) {
        throw stopped("while its panel is read", *stop);
    }
    if (auto stop = readFinPart(fields, ran->input)) {
        throw stopped("while its fin is read", *stop);
    }
    ran->input.inputs2021 = std::move(inputs);
    auto panel = basis2021::calculatePanel(ran->input);
    if (const auto* stop = std::get_if<InputStop>(&panel)) {
        throw stopped("at the panel", *stop);
    }
    ran->panel = std::get<basis2021::Panel>(std::move(panel));
    auto sizing = basis2021::finSizing(ran->input, ran->panel);
    if (const auto* stop = std::get_if<InputStop>(&sizing)) {
        throw stopped("at the fin", *stop);
    }
    ran->sizing = std::get<basis2021::FinSizing>(std::move(sizing));
    ran->hr = hr.value_or(ran->sizing.offeredWidth);
    auto checks = basis2021::finChecks(ran->input, ran->panel, ran->sizing, ran->hr);
    if (const auto* stop = std::get_if<InputStop>(&checks)) {
        throw stopped("at the fin checks", *stop);
    }
    ran->checks = std::get<basis2021::FinChecks>(std::move(checks));
    return ran;
}

} // namespace glassfin::testing
