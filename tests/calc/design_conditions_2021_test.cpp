// The 2021 design conditions worked on the Shanghai wall: 上海 (W0 0.55, 7度 0.10g), C类, Z = 30 m,
// a 2.0 × 4.0 m panel of 12 mm tempered glass on a single 19 mm tempered fin of 300 mm,
// 骑缝或后置式, 吊挂式. The expected numbers were worked from the clauses by hand.

#include "calc/basis2021/calculation.h"
#include "calc/basis2021/clause_checks.h"
#include "calc/basis2021/premises.h"
#include "calc/basis2021/result_lines.h"
#include "calc/basis2021/steps.h"
#include "calc/checks/case_verdict.h"
#include "calc/checks/not_computed.h"
#include "calc/input/conditions_messages.h"

#include "test_support_2021.h"

#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>

namespace glassfin {
namespace {

using testing::CaseFields;
using testing::idsOf;
using testing::run2021;

// Builds the field texts of the reference wall and lays more over them. A key present in both
// takes the text from more and a new key is added, but nothing can be removed this way, so a test
// about an input left out has to use a field that is not in this list.
std::map<Field, std::string> shanghaiWall(std::map<Field, std::string> more = {}) {
    std::map<Field, std::string> fields{
        {Field::basis, "2021"},
        {Field::city, "上海"},
        {Field::W0, "0.55"},
        {Field::intensity, "7"},
        {Field::acceleration, "0.10g"},
        {Field::terrain, "C类地区"},
        {Field::Z, "30"},
        {Field::t1, "12"},
        {Field::a, "2.0"},
        {Field::b, "4.0"},
        {Field::finT1, "19"},
    };
    for (auto& [field, text] : more) {
        fields[field] = text;
    }
    return fields;
}

// The case as a command reads it, its 2021 inputs from its own fields.
std::unique_ptr<testing::Ran2021> runShanghai(std::map<Field, std::string> more = {},
                                              std::optional<double> hr = 300) {
    // The same fields go to readCase and to run2021, so the 2021 inputs and the rest of the case
    // cannot describe two different walls. hr is the fin depth in mm; std::nullopt gives none,
    // which the test of the offered depth relies on.
    auto fields = shanghaiWall(std::move(more));
    DesignInput input = testing::readCase(fields);
    return run2021(fields, input.inputs2021, hr);
}

// What reading the conditions of the case stops with; none when they read.
std::optional<InputStop> readStop(std::map<Field, std::string> more) {
    CaseFields fields(shanghaiWall(std::move(more)));
    DesignInput input;
    // The panel part is read first and its stop returned at once, so a case with faults in both
    // parts reports the panel's. The fin part then works on the same input, which already carries
    // what the panel part stored, the basis among it. The false asks for the calculation's
    // reading, without the project name the report wants.
    if (auto stop = readPanelPart(fields, false, input)) {
        return stop;
    }
    return readFinPart(fields, input);
}

// The shortest text that reads back to the same double.
std::string shortest(double x) {
    char text[32];
    // Without a precision, to_chars writes the fewest digits that round-trip, at most 24
    // characters for a double, so the buffer is large enough. It writes no terminating zero, which
    // is why the string is built from its two ends. The full digits matter at equality: a rated
    // load rounded down in its last place would lift the ratio above 1.
    return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

// Returns a reference into r that lives no longer than r, so a caller passing a temporary run must
// use it within the same expression or copy it. A missing record throws with its key, which
// GoogleTest reports as a failure of that test. Tests that expect no record call findRecord and
// look for null instead.
const CheckRecord& recordOf(const testing::Ran2021& r, CheckId id) {
    const CheckRecord* record = findRecord(r.checks.records, id);
    if (!record) {
        throw std::runtime_error("no record " + std::string(checkKey(id)));
    }
    return *record;
}

// Follows one wall from the wind through the panel and the weights to the fin and the joint, so a
// changed intermediate value shows up beside the ratio built on it. Most tolerances are half a
// unit of the last decimal written, such as 5e-7 for six decimals.
TEST(DesignConditions2021, ShanghaiWallAtTheDefaults) {
    // The joint movement check below needs both values; with either left out its record would be
    // marked as not computed.
    auto r = runShanghai({{Field::driftLimit, "550"}, {Field::jointThickness, "8"}});
    const basis2021::Panel& p = r->panel;
    EXPECT_EQ(p.premises.gamma0, 1.0);
    EXPECT_EQ(p.wind.etaH, 1.0);
    EXPECT_EQ(p.wind.etaD, 1.0);
    EXPECT_NEAR(p.wind.muZ, 0.880000, 5e-7);
    EXPECT_NEAR(p.wind.betaGz, 1.900000, 5e-7);
    EXPECT_NEAR(p.wind.Wk, 1.103520, 5e-7);
    EXPECT_NEAR(p.wind.W, 1.655280, 5e-7);
    EXPECT_NEAR(p.seismic.qEAk, 0.122880, 5e-7);
    // Design loads in kN/m². Without earthquake: 1.5 × 1.10352 = 1.65528. Wind leading adds half
    // the factored earthquake, 0.5 × 1.4 × 0.12288 = 0.086016, which gives 1.741296. Earthquake
    // leading keeps 0.2 of the wind, 0.331056 + 0.172032 = 0.503088. qd is the largest of the
    // three, and governing has to name the one it came from.
    EXPECT_NEAR(p.loads.design[0], 1.655280, 5e-7);
    EXPECT_NEAR(p.loads.design[1], 1.741296, 5e-7);
    EXPECT_NEAR(p.loads.design[2], 0.503088, 5e-7);
    EXPECT_NEAR(p.loads.qd, 1.741296, 5e-7);
    EXPECT_EQ(p.loads.governing, basis2021::Combination::windLeading);
    // Each combination's own θ and η: 32.854, 34.465, 10.481 N/mm².
    const auto& sigmas = p.strength.combined[0].sigmas;
    EXPECT_NEAR(sigmas[0], 32.854, 5e-4);
    EXPECT_NEAR(sigmas[1], 34.465, 5e-4);
    EXPECT_NEAR(sigmas[2], 10.481, 5e-4);
    EXPECT_NEAR(p.strength.panes[0].theta, 12.485, 5e-4);
    EXPECT_NEAR(p.strength.panes[0].eta, 0.95006, 5e-6);
    // The largest of the three stresses over the strength of the glass: 34.465 / 84 = 0.4103.
    EXPECT_NEAR(recordOf(*r, CheckId::panelStrength).ratio, 0.410302, 5e-7);

    const basis2021::FinChecks& c = r->checks;
    // The panel weighs 2.0 × 4.0 × 0.012 × 25.6 = 2.4576 kN and the fin 0.3 × 4.0 × 0.019 × 25.6 =
    // 0.58368 kN; the design values are 1.35 times these. Two clamps share the panel, 3.31776 / 2
    // = 1.65888 kN, while the fin hangs on one, so NdFin equals GdFin.
    EXPECT_NEAR(c.weight.GkPanel, 2.457600, 5e-7);
    EXPECT_NEAR(c.weight.GkFin, 0.583680, 5e-7);
    EXPECT_NEAR(c.weight.GdPanel, 3.317760, 5e-7);
    EXPECT_NEAR(c.weight.GdFin, 0.787968, 5e-7);
    EXPECT_NEAR(c.weight.NdPanel, 1.658880, 5e-7);
    EXPECT_NEAR(c.weight.NdFin, 0.787968, 5e-7);
    EXPECT_NEAR(c.weight.gk, 1.520640, 5e-7);
    EXPECT_NEAR(c.weight.gkDesign, 2.052864, 5e-7);
    // Half of the fin's line load over its height, 3.52345 × 4.0 / 2 = 7.0469 kN, so a change to
    // Wd below moves this value too.
    EXPECT_NEAR(c.weight.endReaction, 7.046899, 5e-7);
    EXPECT_NEAR(c.weight.PEk, 1.216512, 5e-7);
    EXPECT_NEAR(c.weight.PEkDesign, 1.703117, 5e-7);
    EXPECT_NEAR(c.weight.sigmaWeight, 0.138240, 5e-7);
    // The fin's own earthquake action grows with its depth: 0.4 × 0.019 × 0.3 × 25.6 = 0.058368
    // kN/m. A line load is the panel's design load times a = 2.0 m plus this action with the
    // combination's factors. Wind leading gives 3.482592 + 0.7 × 0.058368 = 3.52345, and the
    // combination without earthquake takes none of it.
    EXPECT_NEAR(c.load.qEkFin, 0.058368, 5e-7);
    EXPECT_NEAR(c.load.Wds[0], 3.310560, 5e-7);
    EXPECT_NEAR(c.load.Wds[1], 3.523450, 5e-7);
    EXPECT_NEAR(c.load.Wds[2], 1.087891, 5e-7);
    EXPECT_NEAR(c.load.Wd, 3.523450, 5e-7);
    // The required depth belongs to the load of a 300 mm fin. The strength ratio goes with the
    // square of the depths: (210.1274 / 300)² = 0.4906.
    EXPECT_NEAR(c.load.hrReq, 210.1274, 5e-5);
    EXPECT_NEAR(recordOf(*r, CheckId::finStrength).ratio, 0.490594, 5e-7);
    // Less than the 210.1274 mm above, because a shallower fin is lighter. At 210 mm its
    // earthquake action is 0.0408576 kN/m, Wd falls to 3.51119 kN/m and the required depth to
    // about 209.76 mm. Rounding up the result for 300 mm would offer more than is needed.
    EXPECT_EQ(r->sizing.offeredWidth, 210);
    EXPECT_NEAR(recordOf(*r, CheckId::finDeflection).ratio, 0.119506, 5e-7);
    EXPECT_NEAR(recordOf(*r, CheckId::finMinThickness).ratio, 0.631579, 5e-7);
    EXPECT_NEAR(recordOf(*r, CheckId::finStability).ratio, 0.333333, 5e-7);
    EXPECT_NEAR(recordOf(*r, CheckId::windTunnel).ratio, 0.15, 1e-12);
    // With no joint width given, the 19 mm of the fin carry the stress: 1.741296 × 2000 / 19 /
    // 1000 = 0.183294 N/mm², against a strength of 0.2.
    EXPECT_NEAR(c.sealant.f, 0.183294, 5e-7);
    EXPECT_NEAR(recordOf(*r, CheckId::sealant).ratio, 0.916472, 5e-7);
    EXPECT_NEAR(recordOf(*r, CheckId::sealantWidthMin).ratio, 0.368421, 5e-7);
    EXPECT_NEAR(recordOf(*r, CheckId::sealantThicknessMin).ratio, 0.75, 1e-12);
    // A drift of 1/550 over the 4000 mm height moves the joint by 7.2727 mm. With a sealant delta
    // of 0.12 the thickness needed is 7.2727 / √(0.12 × 2.12) = 14.419 mm, so the 8 mm given fail
    // with 14.419 / 8 = 1.8024.
    EXPECT_NEAR(c.sealantGeometry.us, 7.272727, 5e-7);
    EXPECT_NEAR(c.sealantGeometry.tsRequired, 14.419120, 5e-7);
    const CheckRecord& movement = recordOf(*r, CheckId::sealantMovement);
    EXPECT_NEAR(movement.ratio, 1.802390, 5e-7);
    EXPECT_FALSE(movement.passes());
    // The panel's in-plane movement is taken at three times the drift limit, 3 / 550 × 4000 =
    // 21.818 mm. The 3.2 mm of deltaT is also the bottom gap that gives a ratio of exactly 1 in
    // the equality test below.
    EXPECT_NEAR(c.movement.gamma, 3.0 / 550, 1e-15);
    EXPECT_NEAR(c.movement.inPlane, 21.818182, 5e-7);
    EXPECT_NEAR(c.movement.deltaT, 3.2, 1e-12);
}

TEST(DesignConditions2021, InputsNotGivenLeaveTheirChecksUndone) {
    auto r = runShanghai();
    std::vector<CheckId> undone;
    // The ids are collected in the order of the records, so the comparison below pins that order
    // as well as the set. An undone check stays in the list without failing the case; dropping its
    // record would hide that something was not verified.
    for (const CheckRecord& record : r->checks.records) {
        if (isNotComputed(record)) {
            undone.push_back(record.id);
            EXPECT_FALSE(failsCase(record)) << checkKey(record.id);
        }
    }
    EXPECT_EQ(undone,
              (std::vector<CheckId>{CheckId::sealantThicknessMin, CheckId::sealantMovement,
                                    CheckId::clampPanel, CheckId::clampFin, CheckId::faceGap,
                                    CheckId::channelGap, CheckId::bottomGap}));
    EXPECT_TRUE(allPass(r->checks.records));
    const DesignConditions2021& c = r->input.inputs2021.conditions;
    EXPECT_EQ(basis2021::missingInput(CheckId::clampFin, c), Field::clampRatedLoad);
    // Movement needs two inputs, and missingInput names one at a time: the joint thickness first,
    // then the drift limit once the thickness is there. The thickness by itself is enough for the
    // least-thickness check only.
    EXPECT_EQ(basis2021::missingInput(CheckId::sealantMovement, c), Field::jointThickness);
    EXPECT_EQ(basis2021::missingInput(CheckId::bottomGap, c), Field::bottomGap);
    auto withThickness = runShanghai({{Field::jointThickness, "8"}});
    EXPECT_EQ(basis2021::missingInput(CheckId::sealantMovement,
                                      withThickness->input.inputs2021.conditions),
              Field::driftLimit);
    EXPECT_FALSE(isNotComputed(recordOf(*withThickness, CheckId::sealantThicknessMin)));
    EXPECT_TRUE(isNotComputed(recordOf(*withThickness, CheckId::sealantMovement)));
    // A standing wall has no clamps and no bottom gap to check.
    auto standing = runShanghai({{Field::support, "落地式"}});
    EXPECT_FALSE(findRecord(standing->checks.records, CheckId::clampPanel));
    EXPECT_FALSE(findRecord(standing->checks.records, CheckId::bottomGap));
}

TEST(DesignConditions2021, AnUndoneCheckSaysSoInTheWindow) {
    auto r = runShanghai();
    const CheckRecord& gap = recordOf(*r, CheckId::faceGap);
    EXPECT_EQ(basis2021::resultLine(gap).text, "板面空隙未验算(设计人未给出所需参数)");
    EXPECT_FALSE(basis2021::resultLine(gap).fails);
    EXPECT_EQ(checkSummary(gap), "板面空隙 未验算");
    // Given, the gap reads as a least value: the gap against the 8 mm it must reach.
    auto given = runShanghai({{Field::faceGap, "10"}});
    // For a least value the ratio is the required over the given, 8 / 10 = 0.8, so at most 1 means
    // a pass here just as it does for a stress.
    EXPECT_EQ(basis2021::resultLine(recordOf(*given, CheckId::faceGap)).text,
              "空隙10mm≥8mm  比值0.8 板面空隙满足");
}

TEST(DesignConditions2021, ACaseWithoutTheNewKeysTakesTheDefaults) {
    // The start values stand for every key a case leaves out.
    DesignInput input = testing::readCase(shanghaiWall());
    const DesignConditions2021& c = input.inputs2021.conditions;
    EXPECT_EQ(c.safetyGrade, SafetyGrade::second);
    EXPECT_EQ(c.workingLife, 50);
    EXPECT_EQ(c.topography, Topography::flat);
    EXPECT_EQ(c.windDirFactor, 1.0);
    // These two counts lie behind the clamp loads of the reference wall: half the panel's weight
    // on a clamp, and the fin's whole weight on its one.
    EXPECT_EQ(c.clampsPerPanel, 2);
    EXPECT_EQ(c.clampsPerFin, 1);
    EXPECT_EQ(c.selfWeightPath, SelfWeightPath::supports);
    EXPECT_EQ(c.sealantType, SealantType::neutral);
    EXPECT_FALSE(c.coatedGlass);
    EXPECT_FALSE(c.jointWidth);
    EXPECT_FALSE(c.jointThickness);
    // Delta holds a value even when the case gives none, so the flag beside it is what tells the
    // default 0.12 from a 0.12 that was entered.
    EXPECT_EQ(c.sealantDelta, 0.12);
    EXPECT_FALSE(c.sealantDeltaGiven);
    EXPECT_FALSE(c.driftLimit);
    EXPECT_EQ(c.movementEdge, MovementEdge::height);
    EXPECT_FALSE(c.faceGap || c.channelGap || c.bottomGap || c.clampRatedLoad);
    EXPECT_FALSE(c.impactZone);
}

// The importance factor multiplies only the combination without earthquake: 1.1 × 1.65528 =
// 1.820808 now exceeds the 1.741296 of wind leading. Applied to both, it would leave wind leading
// in charge with 1.915.
TEST(DesignConditions2021, FirstGradeMakesTheCombinationWithoutEarthquakeGovern) {
    auto r = runShanghai({{Field::safetyGrade, "一级"}});
    const basis2021::Panel& p = r->panel;
    EXPECT_EQ(p.premises.gamma0, 1.1);
    EXPECT_NEAR(p.loads.design[0], 1.820808, 5e-7);
    EXPECT_EQ(p.loads.governing, basis2021::Combination::nonSeismic);
    EXPECT_NEAR(p.strength.panes[0].sigma, 36.139, 5e-4);
    EXPECT_EQ(p.strength.combined[0].governing, basis2021::Combination::nonSeismic);
    EXPECT_NEAR(r->checks.sealant.f, 0.191664, 5e-7);
    // No earthquake action of the fin enters here, so this is just 1.820808 × 2.0. The required
    // depth grows with the root of the load: 210.1274 × √(3.641616 / 3.52345) = 213.62 mm.
    EXPECT_NEAR(r->checks.load.Wd, 3.641616, 5e-7);
    EXPECT_EQ(r->checks.load.governing, basis2021::Combination::nonSeismic);
    EXPECT_NEAR(r->checks.load.hrReq, 213.6218, 5e-5);
    EXPECT_NEAR(recordOf(*r, CheckId::finStrength).ratio, 0.507048, 5e-7);
    // 三级's 0.9 is raised to the 1.0 every façade member takes.
    EXPECT_EQ(runShanghai({{Field::safetyGrade, "三级"}})->panel.premises.gamma0, 1.0);
}

TEST(DesignConditions2021, TopographyAndWindDirection) {
    // With a hill height H and a slope, ηh = (1 + κ tanα (1 − z / 2.5H))², where κ is 1.4 for 山坡
    // and 2.2 for 山峰. At z = H = 30 m and tanα = 0.2 the bracket is 1 + 0.28 × 0.6 = 1.168 for the
    // first and 1 + 0.44 × 0.6 = 1.264 for the second. A factor given outright is taken as it
    // stands, so the last row needs neither height nor slope.
    struct Case {
        const char* topography;
        std::map<Field, std::string> more;
        double etaH;
    } cases[] = {
        {"山坡", {{Field::hillHeight, "30"}, {Field::hillSlope, "0.2"}}, 1.364224},
        {"山峰", {{Field::hillHeight, "30"}, {Field::hillSlope, "0.2"}}, 1.597696},
        // tanα above 0.3 counts as 0.3; z above 2.5H as 2.5H, where the hill adds nothing.
        {"山坡", {{Field::hillHeight, "100"}, {Field::hillSlope, "0.5"}}, 1.3696 * 1.3696},
        {"山峰", {{Field::hillHeight, "10"}, {Field::hillSlope, "0.2"}}, 1.0},
        {"盆地", {{Field::topoFactor, "0.8"}}, 0.8},
        {"谷口", {{Field::topoFactor, "1.3"}}, 1.3},
        {"山峰", {{Field::topoFactor, "1.7"}}, 1.7},
    };
    auto flat = runShanghai();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topography);
        auto more = c.more;
        more[Field::topography] = c.topography;
        auto r = runShanghai(more);
        EXPECT_NEAR(r->panel.premises.etaH, c.etaH, 1e-12);
        // ηh corrects μz: the wind grows by it unless the gust floor takes over.
        EXPECT_NEAR(r->panel.wind.muZh, c.etaH * flat->panel.wind.muZ, 1e-12);
        // Compared before the floor, since a floor applied afterwards could hide the factor, above
        // all one below 1 such as the 0.8 of 盆地.
        EXPECT_NEAR(r->panel.wind.WkBeforeFloor / flat->panel.wind.WkBeforeFloor, c.etaH, 1e-9);
    }
    auto direction = runShanghai({{Field::windDirFactor, "0.9"}});
    EXPECT_NEAR(direction->panel.wind.WkBeforeFloor, 0.9 * flat->panel.wind.WkBeforeFloor, 1e-12);
}

TEST(DesignConditions2021, EachNewCheckAtEqualityAndBeyond) {
    // A row holds one value that just meets the limit and one just beyond it; more carries the
    // other inputs the check waits for. For a least value the ratio is required over given, 8 /
    // 7.9 = 1.013; for the width-to-thickness rule it is given over allowed, 16.1 / (2 × 8) =
    // 1.006.
    struct Case {
        CheckId id;
        Field field;
        std::string atEquality, beyond;
        std::map<Field, std::string> more;
    } cases[] = {
        {CheckId::faceGap, Field::faceGap, "8", "7.9", {}},
        {CheckId::channelGap, Field::channelGap, "8", "7.9", {}},
        {CheckId::bottomGap, Field::bottomGap, "3.2", "3.1", {}},
        {CheckId::sealantWidthMin, Field::jointWidth, "7", "6.9", {}},
        {CheckId::sealantThicknessMin, Field::jointThickness, "6", "5.9", {}},
        // 5.6.1: a width of twice the thickness, advised beyond.
        {CheckId::sealantWidthThickness,
         Field::jointWidth,
         "16",
         "16.1",
         {{Field::jointThickness, "8"}}},
        // Nd,panel = 1.65888 kN on each of two clamps, as the engine holds it.
        {CheckId::clampPanel,
         Field::clampRatedLoad,
         shortest(runShanghai()->checks.weight.NdPanel),
         "1.65",
         {}},
        // ts,req = 7.20956 mm with hg = a.
        {CheckId::sealantMovement,
         Field::jointThickness,
         "7.2095598701649452",
         "7.2",
         {{Field::driftLimit, "550"}, {Field::movementEdge, "a"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(checkKey(c.id)));
        auto more = c.more;
        more[c.field] = c.atEquality;
        // Copied rather than bound by reference: the run is a temporary that is gone after this
        // statement, and its records with it. Only the row's own record is looked at, so other
        // checks of the same run are free to fail.
        const CheckRecord equal = recordOf(*runShanghai(more), c.id);
        EXPECT_NEAR(equal.ratio, 1, 1e-12);
        EXPECT_TRUE(equal.passes());
        more[c.field] = c.beyond;
        const CheckRecord beyond = recordOf(*runShanghai(more), c.id);
        EXPECT_GT(beyond.ratio, 1);
        EXPECT_FALSE(beyond.passes());
        // Beyond an advised limit passes() is false as well; advisory() is what separates advice
        // from a failure.
        EXPECT_EQ(beyond.advisory(),
                  c.id == CheckId::channelGap || c.id == CheckId::sealantWidthThickness);
    }
    // The width-to-thickness ratio of 5.6.1 needs both of the engineer's values: the code's
    // width is none the engineer chose.
    for (const std::map<Field, std::string>& more :
         {std::map<Field, std::string>{{Field::jointThickness, "8"}},
          std::map<Field, std::string>{{Field::jointWidth, "24"}},
          std::map<Field, std::string>{}}) {
        // With the thickness alone, falling back on the fin's 19 mm would give 19 / (2 × 8) = 1.19
        // and complain about a width nobody entered.
        EXPECT_FALSE(findRecord(runShanghai(more)->checks.records, CheckId::sealantWidthThickness));
    }
    // The joint carrying the weight: τG = 3317.76 / (19 × 4000) = 0.043655 against 0.01.
    auto onJoint = runShanghai({{Field::selfWeightPath, "胶缝"}});
    const CheckRecord& permanent = recordOf(*onJoint, CheckId::sealantPermanent);
    EXPECT_NEAR(permanent.demand, 0.043655, 5e-7);
    EXPECT_NEAR(permanent.ratio, 4.365474, 5e-7);
    EXPECT_FALSE(permanent.passes());
    // By default the supports carry the weight, so the joint has no permanent stress and no record
    // for it.
    EXPECT_FALSE(findRecord(runShanghai()->checks.records, CheckId::sealantPermanent));
    // A wider joint by 7.4.3's strips carries the sealant stress on its own width.
    auto wide = runShanghai({{Field::jointWidth, "38"}});
    // Twice the fin's 19 mm halves the stress of the reference wall, 0.183294 / 2 = 0.091647.
    EXPECT_NEAR(wide->checks.sealant.f, 0.091647, 5e-7);
    EXPECT_TRUE(wide->checks.sealantGeometry.widened);
}

TEST(DesignConditions2021, StopsNameTheirField) {
    // The rows with StopKind::Rule quote a mandatory clause; the others are texts or numbers that
    // cannot be used. The field is the one to correct, which need not be the one that raised the
    // need: 盆地 without a factor points at topoFactor, and 山坡 without a height at hillHeight.
    struct Case {
        std::map<Field, std::string> more;
        Field field;
        StopKind kind;
        std::string message;
    } cases[] = {
        {{{Field::sealantType, "酸性"}, {Field::coatedGlass, "是"}},
         Field::sealantType,
         StopKind::Rule,
         "3.1.4（强制）：镀膜玻璃不应采用酸性硅酮结构密封胶,请重新选择结构胶类型!"},
        {{{Field::faceGap, "0"}},
         Field::faceGap,
         StopKind::Rule,
         "输入错误！7.1.6（强制）：板面不得与其他刚性材料直接接触,板面空隙必须大于0,请重新输入!"},
        {{{Field::bottomGap, "-1"}},
         Field::bottomGap,
         StopKind::Rule,
         "输入错误！7.1.6（强制）：板面不得与其他刚性材料直接接触,下槽底空隙必须大于0,请重新输入!"},
        {{{Field::safetyGrade, "特级"}},
         Field::safetyGrade,
         StopKind::BadInput,
         "输入错误！结构安全等级须为一级、二级或三级,请重新选择!"},
        {{{Field::windDirFactor, "0.7"}},
         Field::windDirFactor,
         StopKind::BadInput,
         "输入错误！风向影响系数须在0.8~2.0之间,请重新输入!"},
        {{{Field::topography, "盆地"}},
         Field::topoFactor,
         StopKind::BadInput,
         "输入错误！盆地地形须给出地形修正系数,请重新输入!"},
        {{{Field::topography, "谷口"}, {Field::topoFactor, "1.1"}},
         Field::topoFactor,
         StopKind::BadInput,
         "输入错误！地形修正系数不应小于1.20(GB55001-2021 4.6.6),请重新输入!"},
        {{{Field::topography, "山坡"}, {Field::hillSlope, "0.2"}},
         Field::hillHeight,
         StopKind::BadInput,
         "输入错误！山坡地形须给出山体高度,请重新输入!"},
        {{{Field::clampsPerPanel, "1.5"}},
         Field::clampsPerPanel,
         StopKind::BadInput,
         "输入错误！每块面板吊夹数须为不小于1的整数,请重新输入!"},
        {{{Field::sealantDelta, "1.2"}},
         Field::sealantDelta,
         StopKind::BadInput,
         "输入错误！结构胶变位承受能力须在0~1之间,请重新输入!"},
        {{{Field::jointThickness, "厚"}},
         Field::jointThickness,
         StopKind::BadInput,
         "输入错误！胶缝厚度不是有效的数字,请重新输入!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto stop = readStop(c.more);
        // ASSERT leaves the test here, because the lines below would otherwise read an empty
        // optional.
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->field, c.field);
        EXPECT_EQ(stop->kind, c.kind);
        EXPECT_EQ(stop->message.text, c.message);
    }
    // The 2003 basis reads none of them.
    auto more = std::map<Field, std::string>{{Field::basis, "2003"}, {Field::faceGap, "0"}};
    EXPECT_FALSE(readStop(more));
}

TEST(DesignConditions2021, ImpactZoneWantsSafetyGlass) {
    // Laminated glass of float plies is safety glass (4.4.4) but not the tempered glass
    // frameless glass needs where impact is likely (JGJ113-2015 7.2.1-2).
    struct Case {
        std::map<Field, std::string> more;
        std::optional<Field> stopsAt;
        std::string_view clause;
    } cases[] = {
        {{{Field::panelKind, "浮法玻璃"}}, Field::panelKind, "4.4.4（强制）"},
        {{{Field::panelKind, "中空玻璃"}, {Field::panelPlyKind, "浮法玻璃"}, {Field::t2, "12"}},
         Field::panelPlyKind,
         "4.4.4（强制）"},
        {{{Field::finKind, "浮法玻璃"}}, Field::finKind, "4.4.4（强制）"},
        {{{Field::panelKind, "夹层玻璃"}, {Field::panelPlyKind, "浮法玻璃"}, {Field::t2, "12"}},
         Field::panelPlyKind,
         "JGJ113-2015 7.2.1-2"},
        {{{Field::finKind, "夹层玻璃"}, {Field::finPlyKind, "浮法玻璃"}, {Field::finT2, "12"}},
         Field::finPlyKind,
         "JGJ113-2015 7.2.1-2"},
        {{{Field::panelKind, "夹层玻璃"}, {Field::t2, "12"}}, std::nullopt, ""},
        {{}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        auto fields = shanghaiWall(c.more);
        fields[Field::impactZone] = "是";
        DesignInput input = testing::readCase(fields);
        // These stops come from the calculation and not from reading the fields, so the two stages
        // are called directly instead of through readStop. Each returns either a stop or its
        // result, and finSizing needs the panel, so a row about the fin must first get through the
        // panel stage.
        auto panel = basis2021::calculatePanel(input);
        std::optional<InputStop> stop;
        if (auto* s = std::get_if<InputStop>(&panel)) {
            stop = *s;
        } else {
            auto sizing = basis2021::finSizing(input, std::get<basis2021::Panel>(panel));
            if (auto* s2 = std::get_if<InputStop>(&sizing)) {
                stop = *s2;
            }
        }
        ASSERT_EQ(stop.has_value(), c.stopsAt.has_value());
        if (stop) {
            EXPECT_EQ(stop->field, c.stopsAt);
            EXPECT_EQ(stop->kind, StopKind::Rule);
            // The clause tells the two rules apart: float plies stop at the same field in an
            // insulating and in a laminated panel, but under different clauses.
            EXPECT_NE(stop->message.text.find(c.clause), std::string::npos) << stop->message.text;
        }
    }
}

TEST(DesignConditions2021, ImpactZoneWantsTwelveMillimetresOfPanelAndFin) {
    // The thickness JGJ113-2015 7.2.1-2 counts: a laminated panel its two plies together, an
    // insulating one its thinner pane, a laminated fin its two plies.
    struct Case {
        // The ratio is 12 mm over the thickness that counts: 12 / 10 = 1.2 for the 10 mm panel, 12
        // / (8 + 8) = 0.75 for the laminated one, and 12 / 10 again for the insulating unit, whose
        // 12 mm pane does not help. The fin stays at 19 mm except in the last row.
        std::map<Field, std::string> more;
        double panelRatio, finRatio;
        bool passes;
    } cases[] = {
        {{}, 1, 12.0 / 19, true},
        {{{Field::t1, "10"}}, 1.2, 12.0 / 19, false},
        {{{Field::panelKind, "夹层玻璃"}, {Field::t1, "8"}, {Field::t2, "8"}},
         0.75,
         12.0 / 19,
         true},
        {{{Field::panelKind, "中空玻璃"}, {Field::t1, "12"}, {Field::t2, "10"}},
         1.2,
         12.0 / 19,
         false},
        {{{Field::finKind, "夹层玻璃"}, {Field::finT1, "6"}, {Field::finT2, "6"}}, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panelRatio);
        auto more = c.more;
        more[Field::impactZone] = "是";
        auto r = runShanghai(more);
        EXPECT_NEAR(recordOf(*r, CheckId::impactThickness).ratio, c.panelRatio, 1e-12);
        EXPECT_NEAR(recordOf(*r, CheckId::impactThicknessFin).ratio, c.finRatio, 1e-12);
        bool both = recordOf(*r, CheckId::impactThickness).passes() &&
                    recordOf(*r, CheckId::impactThicknessFin).passes();
        EXPECT_EQ(both, c.passes);
        // The case's verdict takes it: a 10 mm panel no longer concludes 满足.
        if (!c.passes) {
            EXPECT_FALSE(caseVerdict(r->checks.records).passes());
        }
        // The same glass outside an impact zone must have neither record, even where the panel
        // would be too thin inside one.
        auto elsewhere = runShanghai(c.more);
        EXPECT_FALSE(findRecord(elsewhere->checks.records, CheckId::impactThickness));
        EXPECT_FALSE(findRecord(elsewhere->checks.records, CheckId::impactThicknessFin));
    }
}

TEST(DesignConditions2021, InsulatingSealTakesTheOuterPanesLoad) {
    const std::map<Field, std::string> unit{
        {Field::panelKind, "中空玻璃"}, {Field::t1, "12"}, {Field::t2, "12"}};
    auto blank = runShanghai(unit);
    ASSERT_TRUE(blank->panel.seal);
    const basis2021::InsulatingSeal& seal = *blank->panel.seal;
    // Two equal panes: the outer one carries 1.1 times the inner one's wind (6.1.5), so its
    // seal is wider than half the panel's load would ask.
    const auto& panes = blank->panel.strength.panes;
    EXPECT_GT(panes[0].q, panes[1].q);
    // The upper 2000 is the side a in mm. The lower one joins the 2 for the half span with the
    // 1000 that turns kN/m² into N/mm², and 0.2 is the sealant's strength, so cs comes out in mm.
    EXPECT_NEAR(seal.cs, panes[0].q * 2000 / (2000 * 0.2), 1e-12);
    EXPECT_GT(seal.cs, blank->panel.loads.qd / 2 * 2000 / (2000 * 0.2));
    const CheckRecord undone = recordOf(*blank, CheckId::igSealWidth);
    EXPECT_TRUE(isNotComputed(undone));
    EXPECT_EQ(basis2021::missingInput(CheckId::igSealWidth, blank->input.inputs2021.conditions),
              Field::igSealWidth);
    // A cavity that is not given leaves no record at all, unlike the seal width, which stays in
    // the list as undone.
    EXPECT_FALSE(findRecord(blank->checks.records, CheckId::igCavity));

    // The seal width at equality is the one the blank run worked out, in full digits, so this row
    // follows the load if that changes.
    struct Case {
        CheckId id;
        Field field;
        std::string atEquality, beyond;
    } cases[] = {
        {CheckId::igSealWidth, Field::igSealWidth, shortest(seal.cs), "0.9"},
        {CheckId::igCavity, Field::igCavity, "9", "8.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(checkKey(c.id)));
        auto more = unit;
        more[c.field] = c.atEquality;
        const CheckRecord equal = recordOf(*runShanghai(more), c.id);
        EXPECT_NEAR(equal.ratio, 1, 1e-12);
        EXPECT_TRUE(equal.passes());
        more[c.field] = c.beyond;
        const CheckRecord beyond = recordOf(*runShanghai(more), c.id);
        EXPECT_GT(beyond.ratio, 1);
        EXPECT_FALSE(beyond.passes());
    }
    // A single panel has no edge seal, whatever the fields say.
    auto single = runShanghai({{Field::igSealWidth, "5"}, {Field::igCavity, "12"}});
    EXPECT_FALSE(single->panel.seal);
    EXPECT_FALSE(findRecord(single->checks.records, CheckId::igSealWidth));
    EXPECT_EQ(readStop({{Field::igSealWidth, "-1"}})->field, Field::igSealWidth);
    EXPECT_EQ(readStop({{Field::igCavity, "九"}})->field, Field::igCavity);
}

TEST(DesignConditions2021, DoubleFinCoefficientIsTheEngineersChoice) {
    // The choice counts for 双肋 only; 单肋 takes 5/32 under either text.
    struct Case {
        std::string finType, choice;
        double c;
    } cases[] = {
        {"双肋", "按规范印刷 5/16", 5.0 / 16},
        {"双肋", "按简支梁理论 5/64", 5.0 / 64},
        {"单肋", "按简支梁理论 5/64", 5.0 / 32},
        {"单肋", "按规范印刷 5/16", 5.0 / 32},
    };
    // No choice is given here. The rows divide by this deflection and the first expects a ratio of
    // 1, so a blank choice has to mean 5/16.
    auto printed = runShanghai({{Field::finType, "双肋"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finType + c.choice);
        auto r =
            runShanghai({{Field::finType, c.finType}, {Field::doubleFinCoefficient, c.choice}});
        // Exact comparison works because the denominators are powers of two. The deflection then
        // has to follow c alone: a quarter of the reference for 5/64, half of it for a single fin.
        EXPECT_EQ(r->checks.deflection.c, c.c);
        EXPECT_NEAR(r->checks.deflection.df1 / printed->checks.deflection.df1, c.c / (5.0 / 16),
                    1e-12);
    }
    // The single fin works with 5/32, but it is no entry of the list, so reading the fields
    // refuses it.
    auto stop = readStop({{Field::doubleFinCoefficient, "5/32"}});
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->field, Field::doubleFinCoefficient);
}

TEST(DesignConditions2021, OfferedDepthCarriesTheFinsOwnWeight) {
    // At the offered depth the fin passes; a millimetre less it would not.
    for (const char* b : {"4.0", "6.0", "2.5"}) {
        SCOPED_TRACE(b);
        // With no depth given, the checks are expected to stand on the depth the sizing offers, so
        // hrReq already contains the action of a fin that deep.
        auto r = runShanghai({{Field::b, b}}, std::nullopt);
        double h = r->sizing.offeredWidth;
        EXPECT_LE(r->checks.load.hrReq, h);
        EXPECT_TRUE(recordOf(*r, CheckId::finStrength).passes());
        auto less = runShanghai({{Field::b, b}}, h - 1);
        // One millimetre less makes a slightly lighter fin that still needs more than it has: for
        // b = 4.0 about 209.76 mm against 209. An offered depth of 100 is accepted without this
        // proof.
        EXPECT_TRUE(h == 100 || less->checks.load.hrReq > h - 1);
    }
}

} // namespace
} // namespace glassfin
