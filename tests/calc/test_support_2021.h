#pragma once
// A design case read from field texts the way the commands read it, for the 2021 tests.

#include "calc/design_input.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace glassfin::testing {

// The window's start case (北京, 0.45 kN/m², intensity 8) with some fields changed; both
// parts must read without a stop.
inline DesignInput readCase(std::map<Field, std::string> changed) {
    CaseFields fields(std::move(changed));
    DesignInput input;
    auto panelStop = readPanelPart(fields, false, input);
    EXPECT_FALSE(panelStop) << panelStop->message.text;
    auto finStop = readFinPart(fields, input);
    EXPECT_FALSE(finStop) << finStop->message.text;
    return input;
}

} // namespace glassfin::testing
