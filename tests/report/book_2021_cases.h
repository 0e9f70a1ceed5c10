#pragma once
// Cases of the 2021 basis run through the engine, kept together with everything their book
// refers to.

#include "../calc/run_2021.h"
#include "report/basis2021/book.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glassfin::testing {

// The parts of a run case its book is written from.
inline book2021::Case bookCase(const Ran2021& ran) {
    return {ran.input, ran.panel, ran.sizing, ran.checks};
}

struct NamedCase2021 {
    std::string name;
    std::map<Field, std::string> fields;
    Inputs2021 inputs;
    std::optional<double> hr;
    // The 结论 cell of each record, in the order of the records.
    std::vector<std::string> verdicts;
};

// A single, a laminated and an insulating panel, each on a single and a double fin; the
// insulating panel stands on the floor, the laminated one fails its sealant joint and, as
// advised only, its thickness.
inline std::vector<NamedCase2021> bookCases2021() {
    const Inputs2021& hung = beijing;
    const Inputs2021 standing{WindZone::corner, Support::standing, 0.20, "0.20g"};
    const std::map<Field, std::string> single{{Field::projectName, "滨江大厦"}, {Field::t1, "12"}};
    const std::map<Field, std::string> laminated{{Field::projectName, "滨江大厦"},
                                                 {Field::panelKind, "夹层玻璃"},
                                                 {Field::t1, "8"},
                                                 {Field::t2, "8"}};
    const std::map<Field, std::string> insulating{{Field::projectName, "滨江大厦"},
                                                  {Field::panelKind, "中空玻璃"},
                                                  {Field::t1, "10"},
                                                  {Field::t2, "10"},
                                                  {Field::terrain, "C类地区"},
                                                  {Field::finKind, "夹层玻璃"},
                                                  {Field::finT1, "10"},
                                                  {Field::finT2, "10"}};
    auto withFin = [](std::map<Field, std::string> fields, std::string finType) {
        fields[Field::finType] = std::move(finType);
        return fields;
    };
    // Panel strength (per pane), deflection, thickness, laminated ply, wind tunnel; fin
    // strength, minimum depth and thickness, deflection, stability, standing height; sealant
    // and its width. No fin is tall enough for its stability to need a check; the checks whose
    // inputs the cases leave out are not computed and have no verdict here.
    const std::vector<std::string> singleVerdicts{
        "满足", "满足", "满足", "满足", "满足", "满足", "满足", "满足", "无需验算", "满足", "满足"};
    const std::vector<std::string> laminatedVerdicts{
        "满足", "满足", "满足", "不满足(建议性条文)", "满足",   "满足", "满足",
        "满足", "满足", "满足", "无需验算",           "不满足", "满足"};
    const std::vector<std::string> insulatingVerdicts{"满足", "满足", "满足", "满足", "满足",
                                                      "满足", "满足", "满足", "满足", "无需验算",
                                                      "满足", "满足", "满足"};
    return {
        {"single_single_fin", withFin(single, "单肋"), hung, std::nullopt, singleVerdicts},
        {"single_double_fin", withFin(single, "双肋"), hung, std::nullopt, singleVerdicts},
        {"laminated_single_fin", withFin(laminated, "单肋"), hung, std::nullopt, laminatedVerdicts},
        {"laminated_double_fin", withFin(laminated, "双肋"), hung, 100.0, laminatedVerdicts},
        {"insulating_single_fin", withFin(insulating, "单肋"), standing, std::nullopt,
         insulatingVerdicts},
        {"insulating_double_fin", withFin(insulating, "双肋"), standing, std::nullopt,
         insulatingVerdicts},
    };
}

} // namespace glassfin::testing
