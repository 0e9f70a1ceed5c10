// Design mode against brute force: every combination of the catalogue run through the
// calculate command itself, its fin depth taken from the width the command's sizing asks for.

#include "calc/calculate_command.h"
#include "calc/checks/case_verdict.h"
#include "calc/design/design_search.h"
#include "calc/design/glass_weight.h"
#include "calc/text/numbers.h"
#include "case/catalogue_file.h"

#include "../calc/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace glassfin {
namespace {

using testing::CaseFields;
using testing::ScriptedDialogs;

const Catalogue& defaultCatalogue() {
    static const Catalogue catalogue = [] {
        CatalogueRead read = readCatalogueFile(GLASSFIN_CATALOGUE);
        EXPECT_TRUE(read.catalogue) << read.problem;
        return read.catalogue.value_or(Catalogue{});
    }();
    return catalogue;
}

struct BruteForce {
    std::size_t panel = 0;
    std::size_t fin = 0;
    double hr = 0;
    double weight = 0;
    bool passes = false;
    double ratio = 0;
    std::vector<CheckRecord> checks;
};

// One combination through 计 算: once to learn the width the sizing asks for, once at the
// depth a search gives it. No value when the command stops.
std::optional<BruteForce> calculated(CaseFields fields, const Catalogue& catalogue, std::size_t p,
                                     std::size_t f) {
    for (const auto* entry : {&catalogue.panels[p], &catalogue.fins[f]}) {
        for (const BuildUpKey& key : entry->keys) {
            fields.set(key.field, key.text);
        }
    }
    ResultTexts labels;
    WindowState state;
    ScriptedDialogs sizing({"1000"});
    CalculateOutcome first = calculate(fields, labels, sizing, state);
    if (first.end != CommandEnd::Completed) {
        return std::nullopt;
    }
    if (!catalogue.panels[p].fits(first.input.a, first.input.b) ||
        !catalogue.fins[f].fits(first.input.a, first.input.b)) {
        return std::nullopt;
    }
    double hr = steppedFinDepth(first.steps->hrReq(), catalogue.depthStep);
    ScriptedDialogs answer({general(hr)});
    CalculateOutcome outcome = calculate(fields, labels, answer, state);
    if (outcome.end != CommandEnd::Completed) {
        return std::nullopt;
    }
    auto checks = outcome.checks();
    return BruteForce{p,
                      f,
                      hr,
                      wallGlassWeight(outcome.input, hr),
                      outcome.passes(),
                      caseVerdict(checks).governing->ratio,
                      {checks.begin(), checks.end()}};
}

std::vector<BruteForce> everyCombination(const CaseFields& fields, const Catalogue& catalogue) {
    std::vector<BruteForce> all;
    for (std::size_t p = 0; p < catalogue.panels.size(); ++p) {
        for (std::size_t f = 0; f < catalogue.fins.size(); ++f) {
            if (auto c = calculated(fields, catalogue, p, f)) {
                all.push_back(std::move(*c));
            }
        }
    }
    return all;
}

void expectSameCombination(const DesignOption& option, const BruteForce& expected) {
    EXPECT_EQ(option.panel, expected.panel);
    EXPECT_EQ(option.fin, expected.fin);
    EXPECT_EQ(option.hr, expected.hr);
    EXPECT_EQ(option.weight, expected.weight);
    EXPECT_EQ(option.passes, expected.passes);
    EXPECT_EQ(option.governingCheck().ratio, expected.ratio);
    ASSERT_EQ(option.checks.size(), expected.checks.size());
    for (std::size_t i = 0; i < option.checks.size(); ++i) {
        EXPECT_EQ(option.checks[i].id, expected.checks[i].id);
        EXPECT_EQ(option.checks[i].ratio, expected.checks[i].ratio)
            << checkKey(option.checks[i].id);
        EXPECT_EQ(option.checks[i].passes(), expected.checks[i].passes())
            << checkKey(option.checks[i].id);
        EXPECT_EQ(option.checks[i].advisory(), expected.checks[i].advisory())
            << checkKey(option.checks[i].id);
    }
}

struct DesignCase {
    const char* name;
    std::map<Field, std::string> fields;
};

const DesignCase designCases[] = {
    {"start values, 2003", {}},
    {"上海 60 m, 2.4 × 6, 2003",
     {{Field::city, "上海"},
      {Field::W0, "0.55"},
      {Field::intensity, "7"},
      {Field::Z, "60"},
      {Field::a, "2.4"},
      {Field::b, "6"}}},
    {"上海 60 m, 2.4 × 6, 2021",
     {{Field::city, "上海"},
      {Field::W0, "0.55"},
      {Field::intensity, "7"},
      {Field::acceleration, "0.10g"},
      {Field::basis, "2021"},
      {Field::Z, "60"},
      {Field::a, "2.4"},
      {Field::b, "6"}}},
    {"corner zone, standing, C terrain, 2021",
     {{Field::basis, "2021"},
      {Field::windZone, "墙角区"},
      {Field::support, "落地式"},
      {Field::terrain, "C类地区"},
      {Field::acceleration, "0.30g"},
      {Field::Z, "20"},
      {Field::a, "1.8"},
      {Field::b, "4.5"},
      {Field::finStyle, "平齐或突出式"}}},
    {"small panel, every panel passes, 2003",
     {{Field::a, "0.6"}, {Field::b, "1.2"}, {Field::Z, "10"}}},
};

TEST(DesignSearch, OptionsAreTheBruteForcePassingCombinationsThroughTheCalculateCommand) {
    const Catalogue& catalogue = defaultCatalogue();
    for (const DesignCase& c : designCases) {
        SCOPED_TRACE(c.name);
        CaseFields fields(c.fields);
        std::vector<BruteForce> all = everyCombination(fields, catalogue);
        std::vector<BruteForce> passing;
        std::copy_if(all.begin(), all.end(), std::back_inserter(passing),
                     [](const BruteForce& b) { return b.passes; });
        std::stable_sort(passing.begin(), passing.end(), [](const auto& x, const auto& y) {
            return std::tie(x.weight, x.ratio) < std::tie(y.weight, y.ratio);
        });
        ASSERT_FALSE(passing.empty());

        // Every passing combination, in rank order, not only the few a line shows.
        DesignSearch found = searchDesigns(fields, catalogue, catalogue.combinations());
        EXPECT_FALSE(found.stop);
        EXPECT_FALSE(found.leastFailing);
        ASSERT_EQ(found.options.size(), passing.size());
        for (std::size_t i = 0; i < found.options.size(); ++i) {
            SCOPED_TRACE(i);
            expectSameCombination(found.options[i], passing[i]);
        }
        DesignSearch best = searchDesigns(fields, catalogue, 5);
        ASSERT_EQ(best.options.size(), std::min<std::size_t>(5, passing.size()));
        for (std::size_t i = 0; i < best.options.size(); ++i) {
            EXPECT_EQ(best.options[i].panel, passing[i].panel);
            EXPECT_EQ(best.options[i].fin, passing[i].fin);
        }
    }
}

TEST(DesignSearch, WithoutAPassingOptionTheLeastFailingCombinationGoverns) {
    const Catalogue& catalogue = defaultCatalogue();
    // A fin taller than 12 m has its stability not computed: no build-up passes the 2021
    // basis; a 4 m span over 9 m fails every panel of the 2003 basis.
    const DesignCase cases[] = {
        {"13 m fin, 2021", {{Field::basis, "2021"}, {Field::a, "1.2"}, {Field::b, "13"}}},
        {"4 × 9 m at 150 m, 2003", {{Field::a, "4"}, {Field::b, "9"}, {Field::Z, "150"}}},
    };
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(c.name);
        CaseFields fields(c.fields);
        std::vector<BruteForce> all = everyCombination(fields, catalogue);
        ASSERT_FALSE(all.empty());
        EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const auto& b) { return b.passes; }));
        auto least = std::min_element(all.begin(), all.end(), [](const auto& x, const auto& y) {
            return std::tie(x.ratio, x.weight) < std::tie(y.ratio, y.weight);
        });

        DesignSearch found = searchDesigns(fields, catalogue, 5);
        EXPECT_TRUE(found.options.empty());
        ASSERT_TRUE(found.leastFailing);
        expectSameCombination(*found.leastFailing, *least);
        EXPECT_FALSE(found.leastFailing->governingCheck().passes());
    }
}

TEST(DesignSearch, ACaseThatCannotBeReadStopsAtItsOwnField) {
    DesignSearch found = searchDesigns(CaseFields({{Field::W0, "abc"}}), defaultCatalogue(), 5);
    ASSERT_TRUE(found.stop);
    EXPECT_EQ(found.stop->field, Field::W0);
    EXPECT_TRUE(found.options.empty());
}

TEST(DesignSearch, BuildUpsBeyondTheirLargestEdgesAreLeftOut) {
    CatalogueRead read = readCatalogue(R"({"format": "glassfin-catalogue", "version": 1,
        "panels": [{"panelKind": "钢化玻璃", "t1": "12", "maxB": 1.4},
                   {"panelKind": "钢化玻璃", "t1": "15"}],
        "fins": [{"finKind": "钢化玻璃", "finT1": "19", "finType": "单肋", "maxA": "1"},
                 {"finKind": "钢化玻璃", "finT1": "15", "finType": "单肋", "maxA": ""}]})");
    ASSERT_TRUE(read.catalogue) << read.problem;
    // The start values: a 1.2 × 1.5 m panel.
    DesignSearch found = searchDesigns(CaseFields(), *read.catalogue, 10);
    ASSERT_EQ(found.options.size(), 1u);
    EXPECT_EQ(found.options[0].panel, 1u);
    EXPECT_EQ(found.options[0].fin, 1u);
}

TEST(DesignSearch, FinDepthIsTheRequiredWidthRoundedUpToTheStep) {
    struct Row {
        double required, step, depth;
    };
    const Row rows[] = {{100, 10, 100}, {204.531, 10, 210}, {210, 10, 210},
                        {100, 30, 120}, {0.3, 0.1, 0.3},    {101, 25, 125}};
    for (const Row& r : rows) {
        double depth = steppedFinDepth(r.required, r.step);
        EXPECT_GE(depth, r.required);
        EXPECT_NEAR(depth, r.depth, 1e-12) << r.required << " / " << r.step;
    }
}

} // namespace
} // namespace glassfin
