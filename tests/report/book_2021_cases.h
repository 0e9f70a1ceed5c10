#pragma once
// Cases of the 2021 basis run through the engine, kept together with everything their book
// refers to.

#include "../calc/test_support.h"
#include "calc/calculation_2021.h"
#include "report/book_2021.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

namespace glassfin::testing {

struct Ran2021 {
    DesignInput input;
    Inputs2021 inputs;
    Panel2021 panel;
    FinSizing2021 sizing;
    FinChecks2021 checks;
    double Lbxz = 0;

    book::Case2021 bookCase() const { return {input, inputs, panel, sizing, checks}; }
};

// The case of the window's fields with `changed`, to the 2021 basis, with the offered fin
// depth unless `Lbxz` is given.
inline std::unique_ptr<Ran2021> run2021(std::map<Field, std::string> changed,
                                        Inputs2021 inputs = {WindZone::wall, Support::hung, 0.20,
                                                             "0.20g"},
                                        std::optional<double> Lbxz = std::nullopt) {
    auto ran = std::make_unique<Ran2021>();
    CaseFields fields(std::move(changed));
    if (readPanelPart(fields, true, ran->input) || readFinPart(fields, ran->input)) {
        throw std::runtime_error("the case stops while its fields are read");
    }
    ran->inputs = inputs;
    auto panel = calculatePanel2021(ran->input, inputs);
    if (!std::holds_alternative<Panel2021>(panel)) {
        throw std::runtime_error("the case stops at the panel");
    }
    ran->panel = std::get<Panel2021>(panel);
    auto sizing = finSizing2021(ran->input, ran->panel);
    if (!std::holds_alternative<FinSizing2021>(sizing)) {
        throw std::runtime_error("the case stops at the fin");
    }
    ran->sizing = std::get<FinSizing2021>(sizing);
    ran->Lbxz = Lbxz.value_or(ran->sizing.offeredWidth);
    auto checks = finChecks2021(ran->input, inputs, ran->panel, ran->sizing, ran->Lbxz);
    if (!std::holds_alternative<FinChecks2021>(checks)) {
        throw std::runtime_error("the case stops at the fin checks");
    }
    ran->checks = std::get<FinChecks2021>(checks);
    return ran;
}

struct NamedCase2021 {
    std::string name;
    std::map<Field, std::string> fields;
    Inputs2021 inputs;
    std::optional<double> Lbxz;
};

// A single, a laminated and an insulating panel, each on a single and a double fin; the
// insulating panel stands on the floor, one case fails its fin.
inline std::vector<NamedCase2021> bookCases2021() {
    const Inputs2021 hung{WindZone::wall, Support::hung, 0.20, "0.20g"};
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
    return {
        {"single_single_fin", withFin(single, "单肋"), hung, std::nullopt},
        {"single_double_fin", withFin(single, "双肋"), hung, std::nullopt},
        {"laminated_single_fin", withFin(laminated, "单肋"), hung, std::nullopt},
        {"laminated_double_fin", withFin(laminated, "双肋"), hung, 100.0},
        {"insulating_single_fin", withFin(insulating, "单肋"), standing, std::nullopt},
        {"insulating_double_fin", withFin(insulating, "双肋"), standing, std::nullopt},
    };
}

} // namespace glassfin::testing
