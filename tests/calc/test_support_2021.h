#pragma once
// A design case read from field texts the way the commands read it, and walls worked by hand
// for the 2021 tests.

#include "calc/input/design_input_reader.h"
#include "calc/input/inputs_2021.h"
#include "run_2021.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The ids of records or result lines, in their order.
template <class Items> std::vector<std::string_view> idsOf(const Items& items) {
    std::vector<std::string_view> ids;
    for (const auto& item : items) {
        ids.push_back(checkKey(item.id));
    }
    return ids;
}

// A wall worked by hand: its field texts and its 2021 inputs.
struct WorkedWall {
    std::map<Field, std::string> fields;
    Inputs2021 inputs;

    // The same wall with more fields, its fin say.
    std::map<Field, std::string>
    with(std::initializer_list<std::pair<const Field, std::string>> more) const {
        std::map<Field, std::string> all = fields;
        for (const auto& [field, text] : more) {
            all[field] = text;
        }
        return all;
    }
};

// One wall per panel kind, for the panel tests and, with their fins added, the fin tests.
inline const WorkedWall singleTemperedWall{{{Field::W0, "0.60"},
                                            {Field::terrain, "B类地区"},
                                            {Field::Z, "10"},
                                            {Field::t1, "10"},
                                            {Field::a, "1.2"},
                                            {Field::b, "3.0"}},
                                           beijing};
inline const WorkedWall singleFloatWall{{{Field::W0, "0.35"},
                                         {Field::intensity, "6"},
                                         {Field::terrain, "D类地区"},
                                         {Field::Z, "20"},
                                         {Field::panelKind, "浮法玻璃"},
                                         {Field::t1, "12"},
                                         {Field::a, "2.0"},
                                         {Field::b, "2.5"}},
                                        {WindZone::wall, Support::hung, 0.05, "0.05g"}};
inline const WorkedWall laminatedWall{{{Field::W0, "0.55"},
                                       {Field::intensity, "7"},
                                       {Field::terrain, "C类地区"},
                                       {Field::Z, "30"},
                                       {Field::panelKind, "夹层玻璃"},
                                       {Field::t1, "8"},
                                       {Field::t2, "6"},
                                       {Field::a, "1.5"},
                                       {Field::b, "3.6"}},
                                      {WindZone::corner, Support::hung, 0.10, "0.10g"}};
inline const WorkedWall insulatingWall{{{Field::terrain, "B类地区"},
                                        {Field::Z, "30"},
                                        {Field::panelKind, "中空玻璃"},
                                        {Field::t1, "10"},
                                        {Field::t2, "8"},
                                        {Field::a, "1.5"},
                                        {Field::b, "2.4"}},
                                       beijing};

} // namespace glassfin::testing
