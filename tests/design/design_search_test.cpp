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
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <tuple>

namespace glassfin {
namespace {

using testing::CaseFields;
using testing::ScriptedDialogs;

// The file is read once, on first use, and shared by the tests through a const reference; a test
// that needs fewer fins works on a copy.
const Catalogue& defaultCatalogue() {
    static const Catalogue catalogue = [] {
        CatalogueRead read = readCatalogueFile(GLASSFIN_CATALOGUE);
        EXPECT_TRUE(read.catalogue) << read.problem;
        // If the read fails the expectation is recorded and an empty catalogue is returned, so the
        // tests that need combinations fail on their own assertions instead of dereferencing an
        // empty optional.
        return read.catalogue.value_or(Catalogue{});
    }();
    return catalogue;
}

// What the calculate command gives for one panel and fin at one depth. The indices are valid only
// for the catalogue the combination was made from, and hr is the fin depth in mm.
struct BruteForce {
    std::size_t panel = 0;
    std::size_t fin = 0;
    double hr = 0;
    double weight = 0;
    bool passes = false;
    double ratio = 0;
    // A copy, because the outcome the records come from ends with each turn of the depth loop.
    std::vector<CheckRecord> checks;

    // Counts with failsCase, so the tests can order combinations by the number of checks that
    // count against the case.
    std::size_t failing() const {
        return static_cast<std::size_t>(std::count_if(checks.begin(), checks.end(),
                                                      [](const auto& c) { return failsCase(c); }));
    }
};

// Every build-up of the catalogue, whatever the case's own panel kind.
const DesignFilters wholeCatalogue{false, false, false, std::nullopt};

// One combination through 计 算: once to learn the width the sizing asks for, then at every
// depth from the stepped width to the catalogue's deepest, until every check passes. A
// combination that never passes is taken at its depth of fewest failing checks, then least
// governing ratio. No value when the command stops.
std::optional<BruteForce> calculated(CaseFields fields, const Catalogue& catalogue, std::size_t p,
                                     std::size_t f) {
    // The case comes in by value, so writing the build-ups into it leaves the caller's fields as
    // they were. A field that neither entry names keeps the case's own value.
    for (const auto* entry : {&catalogue.panels[p], &catalogue.fins[f]}) {
        for (const BuildUpKey& key : entry->keys) {
            fields.set(key.field, key.text);
        }
    }
    ResultTexts labels;
    WindowState state;
    // The 1000 only lets the command run to its end. Nothing calculated at that depth is used:
    // this run supplies the edges it read and the width the sizing asks for.
    ScriptedDialogs sizing({"1000"});
    CalculateOutcome first = calculate(fields, labels, sizing, state);
    if (first.end != CommandEnd::Completed) {
        return std::nullopt;
    }
    // The limits are tested against the edges as the command read them. An oversized build-up
    // gives no value, so it counts neither as passing nor as closest.
    if (!catalogue.panels[p].fits(first.input.a, first.input.b) ||
        !catalogue.fins[f].fits(first.input.a, first.input.b)) {
        return std::nullopt;
    }
    // For example, a required width of 204.531 with a step of 10 starts the loop at 210.
    double least = steppedFinDepth(first.steps->hrReq(), catalogue.depthStep);
    std::optional<BruteForce> best;
    std::size_t bestFailing = 0;
    // Each depth is computed afresh from n, so rounding does not build up over the steps, and the
    // small relative tolerance keeps the deepest depth in when rounding puts it a hair above the
    // limit. If the first depth is already too deep, the loop does not run and the result is
    // empty.
    for (int n = 0; least + n * catalogue.depthStep <= catalogue.maxDepth * (1 + 1e-12); ++n) {
        double hr = least + n * catalogue.depthStep;
        ScriptedDialogs answer({general(hr)});
        CalculateOutcome outcome = calculate(fields, labels, answer, state);
        // A stop at a deeper depth ends the climb but keeps the best of the depths already
        // calculated.
        if (outcome.end != CommandEnd::Completed) {
            break;
        }
        auto checks = outcome.checks();
        CaseVerdict verdict = caseVerdict(checks);
        BruteForce here{p,
                        f,
                        hr,
                        wallGlassWeight(outcome.input, hr),
                        outcome.passes(),
                        verdict.governing->ratio,
                        {checks.begin(), checks.end()}};
        std::size_t failing = verdict.failing.size();
        // Fewer failing checks come first, whatever the ratio: two failing at 1.30 beat three
        // failing at 1.05. The comparison is strict, so on a full tie the shallower depth stays.
        if (!best || std::tie(failing, here.ratio) < std::tie(bestFailing, best->ratio)) {
            best = here;
            bestFailing = failing;
        }
        // Depths are tried in rising order, so the first that passes is the shallowest passing
        // one, and deeper ones are not calculated.
        if (here.passes) {
            return here;
        }
    }
    return best;
}

// Panels run in the outer loop and fins in the inner, so the list is ordered by panel index, then
// fin index. The stable sorts in the tests keep that order for equal combinations, which makes it
// the tie-break the search has to match.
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

// Numbers are compared exactly, not within a tolerance: the search has to arrive at the same
// doubles as the calculate command at the same depth.
void expectSameCombination(const DesignOption& option, const BruteForce& expected) {
    EXPECT_EQ(option.panel, expected.panel);
    EXPECT_EQ(option.fin, expected.fin);
    EXPECT_EQ(option.hr, expected.hr);
    EXPECT_EQ(option.weight, expected.weight);
    EXPECT_EQ(option.passes, expected.passes);
    EXPECT_EQ(option.governingCheck().ratio, expected.ratio);
    // The sizes must agree before the records are indexed side by side. A failure here leaves only
    // this helper; the calling test goes on.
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

// The fields are set over the start values, so an empty map is the start case itself.
struct DesignCase {
    const char* name;
    std::map<Field, std::string> fields;
};

// Each case needs at least one passing combination in each of the catalogues it is run with, the
// ones cut down to some fins included, since the test asserts this before it compares.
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

// The shipped catalogue with only the fins `keep` holds.
template <typename Keep> Catalogue finsOnly(Keep keep) {
    Catalogue catalogue = defaultCatalogue();
    // Erasing moves the later fins up, so a fin index found with this catalogue does not fit the
    // shipped one. Panels, depth step and deepest depth stay as shipped.
    std::erase_if(catalogue.fins, [&](const BuildUp& fin) { return !keep(fin); });
    return catalogue;
}

TEST(DesignSearch, OptionsAreTheBruteForcePassingCombinationsThroughTheCalculateCommand) {
    const struct {
        const char* name;
        Catalogue catalogue;
    } catalogues[] = {
        {"shipped", defaultCatalogue()},
        {"双肋 only", finsOnly([](const BuildUp& f) { return *f.text(Field::finType) == "双肋"; })},
        {"laminated fins only",
         finsOnly([](const BuildUp& f) { return *f.text(Field::finKind) == "夹层玻璃"; })},
    };
    // Each catalogue is run with each case, three times five, and both names are traced so that a
    // failure shows which pair it came from.
    for (const auto& [catalogueName, catalogue] : catalogues)
        for (const DesignCase& c : designCases) {
            SCOPED_TRACE(catalogueName);
            SCOPED_TRACE(c.name);
            CaseFields fields(c.fields);
            std::vector<BruteForce> all = everyCombination(fields, catalogue);
            std::vector<BruteForce> passing;
            std::copy_if(all.begin(), all.end(), std::back_inserter(passing),
                         [](const BruteForce& b) { return b.passes; });
            // The ranking expected of the search: lightest first, and at equal weight the lower
            // governing ratio.
            std::stable_sort(passing.begin(), passing.end(), [](const auto& x, const auto& y) {
                return std::tie(x.weight, x.ratio) < std::tie(y.weight, y.ratio);
            });
            // Without this a case in which nothing passes would compare two empty lists and prove
            // nothing.
            ASSERT_FALSE(passing.empty());

            // Every passing combination, in rank order, not only the few a line shows.
            DesignSearch found =
                searchDesigns(fields, catalogue, catalogue.combinations(), wholeCatalogue);
            // A search that found options neither stops nor names a least failing combination.
            EXPECT_FALSE(found.stop);
            EXPECT_FALSE(found.leastFailing);
            ASSERT_EQ(found.options.size(), passing.size());
            for (std::size_t i = 0; i < found.options.size(); ++i) {
                SCOPED_TRACE(i);
                expectSameCombination(found.options[i], passing[i]);
            }
            // Asking for five must give the first five of the full ranking, so cutting the list
            // short while searching may not lose a better combination that comes late.
            DesignSearch best = searchDesigns(fields, catalogue, 5, wholeCatalogue);
            ASSERT_EQ(best.options.size(), std::min<std::size_t>(5, passing.size()));
            for (std::size_t i = 0; i < best.options.size(); ++i) {
                EXPECT_EQ(best.options[i].panel, passing[i].panel);
                EXPECT_EQ(best.options[i].fin, passing[i].fin);
            }
        }
}

// Both cases are beyond the whole catalogue, so the search has to rank failures instead of passes.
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
        // The premise is checked by brute force first; a build-up added to the catalogue that
        // passes one of these cases shows up here.
        EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const auto& b) { return b.passes; }));
        // Closest: fewest failing checks, then the least governing ratio, then the lightest.
        std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) {
            // The count of failing checks is a temporary, which std::tie cannot bind, so tuples of
            // values are made instead.
            return std::make_tuple(x.failing(), x.ratio, x.weight) <
                   std::make_tuple(y.failing(), y.ratio, y.weight);
        });
        auto least = all.begin();

        DesignSearch found = searchDesigns(fields, catalogue, 5, wholeCatalogue);
        // The limit of five applies to the closest combinations just as it does to passing
        // options.
        ASSERT_EQ(found.closest.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            expectSameCombination(found.closest[i], all[i]);
        }
        EXPECT_TRUE(found.options.empty());
        ASSERT_TRUE(found.leastFailing);
        // The least failing combination is the same one that heads the closest list, held
        // separately.
        expectSameCombination(*found.leastFailing, *least);
        EXPECT_FALSE(found.leastFailing->governingCheck().passes());
    }
}

// An unreadable wind pressure ends the search with a stop that names the field, and no options
// come with it.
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
    // Two panels and two fins make four combinations. The first panel may be 1.4 m high at most,
    // under the 1.5 m needed, and the first fin is limited to 1 m against 1.2 m, so only the
    // second of each remains.
    ASSERT_EQ(found.options.size(), 1u);
    EXPECT_EQ(found.options[0].panel, 1u);
    EXPECT_EQ(found.options[0].fin, 1u);
}

// A width already on a step stays there, as 210 does with a step of 10; otherwise it goes up to
// the next multiple, so 101 with a step of 25 becomes 125.
TEST(DesignSearch, FinDepthIsTheRequiredWidthRoundedUpToTheStep) {
    struct Row {
        double required, step, depth;
    };
    const Row rows[] = {{100, 10, 100}, {204.531, 10, 210}, {210, 10, 210},
                        {100, 30, 120}, {0.3, 0.1, 0.3},    {101, 25, 125}};
    for (const Row& r : rows) {
        double depth = steppedFinDepth(r.required, r.step);
        // The depth may not fall below the required width even by a rounding error, so this bound
        // has no tolerance.
        EXPECT_GE(depth, r.required);
        // The tolerance is for steps that doubles cannot hold exactly: three times 0.1 comes out
        // slightly above 0.3.
        EXPECT_NEAR(depth, r.depth, 1e-12) << r.required << " / " << r.step;
    }
}

TEST(DesignSearch, RankOneIsNoHeavierThanAnyPassingDepthOfItsFin) {
    // Tempered panels and 双肋 fins: a deeper fin of a thinner build-up may weigh less than the
    // strength-minimum depth of a thicker one.
    CaseFields fields(
        {{Field::panelKind, "钢化玻璃"}, {Field::a, "2.4"}, {Field::b, "6"}, {Field::Z, "60"}});
    Catalogue catalogue =
        finsOnly([](const BuildUp& f) { return *f.text(Field::finType) == "双肋"; });
    // No filters are passed, so the defaults apply and the panels stay of the case's own kind,
    // tempered glass.
    DesignSearch found = searchDesigns(fields, catalogue, 1);
    ASSERT_EQ(found.options.size(), 1u);
    for (const BruteForce& b : everyCombination(fields, catalogue)) {
        // The brute force goes through every panel kind, so the others are set aside here; a
        // lighter laminated panel would not contradict the search.
        if (b.passes && *catalogue.panels[b.panel].text(Field::panelKind) == "钢化玻璃") {
            // Equality has to be allowed, because the search's own choice is among the
            // combinations compared.
            EXPECT_LE(found.options[0].weight, b.weight) << b.panel << " " << b.fin;
        }
    }
    // Each build-up passed over is lighter and fails the check it names.
    for (const PassedOver& passed : found.passedOver) {
        EXPECT_LT(passed.weight, found.options[0].weight);
        EXPECT_TRUE(failsCase(passed.failing));
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the text begins with the phrase.
        EXPECT_EQ(passedOverText(catalogue, passed).rfind("更轻的 ", 0), 0u);
    }
}

// Each row pairs a case and its filters with a predicate that every option returned must meet.
TEST(DesignSearch, FiltersKeepOnlyTheBuildUpsTheyAllow) {
    const Catalogue& catalogue = defaultCatalogue();
    const struct {
        const char* name;
        std::map<Field, std::string> fields;
        // Filled by position: the second flag asks for laminated fins, the third for laminated
        // panels, and the last value is the deepest fin allowed in mm. Reordering the members of
        // DesignFilters would change what these rows test.
        DesignFilters filters;
        bool (*allowed)(const Catalogue&, const DesignOption&);
    } rows[] = {
        {"an insulating wall stays insulating",
         {{Field::panelKind, "中空玻璃"}, {Field::panelPlyKind, "钢化玻璃"}, {Field::t2, "8"}},
         {},
         [](const Catalogue& c, const DesignOption& o) {
             // The empty filters are the defaults, which hold to the case's panel kind, unlike the
             // whole-catalogue filters used for the brute force comparison.
             return *c.panels[o.panel].text(Field::panelKind) == "中空玻璃";
         }},
        {"laminated fins only",
         {},
         {false, true, false, std::nullopt},
         [](const Catalogue& c, const DesignOption& o) {
             return *c.fins[o.fin].text(Field::finKind) == "夹层玻璃";
         }},
        {"laminated panels only",
         {},
         {false, false, true, std::nullopt},
         [](const Catalogue& c, const DesignOption& o) {
             return *c.panels[o.panel].text(Field::panelKind) == "夹层玻璃";
         }},
        {"no fin deeper than 200 mm",
         {{Field::a, "2.4"}, {Field::b, "4"}},
         {false, false, false, 200.0},
         [](const Catalogue&, const DesignOption& o) { return o.hr <= 200; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        DesignSearch found = searchDesigns(CaseFields(r.fields), catalogue, 50, r.filters);
        // An empty result would pass the loop below without testing a single option.
        ASSERT_FALSE(found.options.empty());
        for (const DesignOption& option : found.options) {
            EXPECT_TRUE(r.allowed(catalogue, option)) << option.panel << " " << option.fin;
        }
    }
}

// A fixed check is one that no choice of build-up cures, so its advice must say that it does not
// change with the selection.
TEST(DesignSearch, WithoutAPassingOptionAFixedCheckSaysWhatToChangeInstead) {
    // A fin taller than 12 m fails its stability whatever the build-up.
    DesignSearch found =
        searchDesigns(CaseFields({{Field::basis, "2021"}, {Field::a, "1.2"}, {Field::b, "13"}}),
                      defaultCatalogue(), 5);
    ASSERT_TRUE(found.options.empty());
    ASSERT_FALSE(found.fixedChecks.empty());
    for (const FixedCheck& fixed : found.fixedChecks) {
        EXPECT_NE(fixed.advice.find("不随选型变化:"), std::string::npos) << fixed.advice;
        for (const DesignOption& option : found.closest) {
            // The check is looked up by its id in each of the closest combinations and has to fail
            // in all of them; one that passed would show that the choice of build-up does matter.
            const CheckRecord* same = findRecord(option.checks, fixed.record.id);
            ASSERT_TRUE(same);
            EXPECT_TRUE(failsCase(*same));
        }
    }
}

TEST(DesignSearch, ATallFinWithItsStabilityCriterionRanksOnlyBuildUpsThatPassIt) {
    // Counted above 12 m: every option ranked passes the fin's stability, and a criterion no
    // build-up meets leaves none, the closest failing by it.
    auto search = [](const char* K) {
        // Only the required stability factor varies between the two searches, so the difference in
        // their results comes from the criterion alone.
        return searchDesigns(CaseFields({{Field::basis, "2021"},
                                         {Field::b, "14"},
                                         {Field::jointThickness, "8"},
                                         {Field::sealantShearModulus, "0.5"},
                                         {Field::finStabilityFactor, K}}),
                             defaultCatalogue(), 5);
    };
    DesignSearch found = search("1.5");
    ASSERT_FALSE(found.options.empty());
    for (const DesignOption& option : found.options) {
        const CheckRecord* stability = findRecord(option.checks, CheckId::finBuckling);
        ASSERT_TRUE(stability);
        // The record has to carry the verdict passes itself; that the check is present is not
        // enough.
        EXPECT_EQ(stability->verdict, Verdict::passes);
    }
    // A factor of 1000 is out of reach for the whole catalogue, so the options must be empty and
    // the closest list filled.
    DesignSearch none = search("1000");
    EXPECT_TRUE(none.options.empty());
    ASSERT_FALSE(none.closest.empty());
    // Stability must also be the governing check of the first of the closest, not merely one of
    // several that fail.
    EXPECT_EQ(none.closest.front().governingCheck().id, CheckId::finBuckling);
}

// Linux gives the peak resident set of the process in the VmHWM line, in units of 1024 bytes. The
// label is six characters long, and stol skips the blanks after it and stops before the unit.
// Without such a line the result is 0.
long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

TEST(DesignSearch, AMillionCombinationsAreSearchedWithinABoundedMemory) {
    // 1000 panels × 1000 fins, thicknesses in small steps: the search keeps only its best.
    std::string text = R"({"format": "glassfin-catalogue", "version": 1, "panels": [)";
    // The panels run from 6 to 25.98 mm in steps of 0.02 and the fins below from 12 to 31.98 mm,
    // so no thickness repeats. The comma goes before each entry but the first, as JSON allows none
    // after the last.
    for (int i = 0; i < 1000; ++i) {
        text += std::string(i ? "," : "") + R"({"panelKind": "钢化玻璃", "t1": ")" +
                general(6 + i * 0.02) + R"("})";
    }
    text += R"(], "fins": [)";
    for (int i = 0; i < 1000; ++i) {
        text += std::string(i ? "," : "") + R"({"finKind": "钢化玻璃", "finT1": ")" +
                general(12 + i * 0.02) + R"(", "finType": "单肋"})";
    }
    text += "]}";
    CatalogueRead read = readCatalogue(text);
    // A thousand by a thousand is still accepted, which makes this the accepted side of the limit
    // tested at the end.
    ASSERT_TRUE(read.catalogue) << read.problem;
    // The peak is reset to what is resident now, so that earlier tests do not hide the growth.
    std::ofstream("/proc/self/clear_refs") << "5";
    // Measured after the catalogue has been read, so the growth is that of the search and not of
    // the thousands of entries themselves.
    long before = peakResidentKiB();
    DesignSearch found = searchDesigns(CaseFields(), *read.catalogue, 200);
    long grown = peakResidentKiB() - before;
    EXPECT_EQ(found.options.size(), 200u);
    std::printf("peak resident set grew by %ld KiB\n", grown);
    // 64 MiB over a million combinations is about 67 bytes each, too little to keep every option
    // with its check records, so a search that stored them all would fail here.
    EXPECT_LT(grown, 64 * 1024);

    // One entry more is refused.
    text.insert(text.find("], \"fins\""), R"(,{"panelKind": "钢化玻璃", "t1": "30"})");
    CatalogueRead tooMany = readCatalogue(text);
    EXPECT_FALSE(tooMany.catalogue);
    // The message gives both counts, which shows that the text was refused for its size, 1,001,000
    // combinations, and not for a fault in the inserted entry.
    EXPECT_NE(tooMany.problem.find("1001 panels × 1000 fins"), std::string::npos)
        << tooMany.problem;
}

} // namespace
} // namespace glassfin
