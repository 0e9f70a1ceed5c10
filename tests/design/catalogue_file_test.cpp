// The catalogue file: the shipped one, and malformed ones refused at their line and key.

#include "case/catalogue_file.h"

#include <gtest/gtest.h>

#include <string>

namespace glassfin {
namespace {

// The expected counts pin the shipped file, so adding or removing a build-up there means changing
// the numbers here as well.
TEST(CatalogueFile, TheShippedCatalogueHoldsEveryBuildUpAsACaseWouldSpellIt) {
    CatalogueRead read = readCatalogueFile(GLASSFIN_CATALOGUE);
    // A failed read ends the test here, before the empty optional is dereferenced, and prints the
    // reader's own message.
    ASSERT_TRUE(read.catalogue) << read.problem;
    const Catalogue& c = *read.catalogue;
    EXPECT_EQ(c.depthStep, 10);
    EXPECT_EQ(c.panels.size(), 100u);
    EXPECT_EQ(c.fins.size(), 44u);
    for (const BuildUp& fin : c.fins) {
        // JGJ102-2003 7.3.1: no fin below 12 mm.
        double lt = std::stod(*fin.text(Field::finT1)) +
                    (fin.text(Field::finT2) ? std::stod(*fin.text(Field::finT2)) : 0);
        // An absent second ply counts as 0, so a single 12 mm fin and a 6 + 6 laminated one both
        // just meet the bound.
        EXPECT_GE(lt, 12);
        EXPECT_FALSE(fin.maxA || fin.maxB);
    }
}

// Thicknesses may be written as JSON numbers or as texts: t1 is the number 10 and t2 the text "8",
// and both are kept as text, the form in which a case holds its fields.
TEST(CatalogueFile, AnEntryKeepsItsKeysAndLimits) {
    CatalogueRead read = readCatalogue(R"({"format": "glassfin-catalogue", "version": 1,
        "depthStep": 25,
        "panels": [{"panelKind": "夹层玻璃", "panelPlyKind": "钢化玻璃", "t1": 10, "t2": "8",
                    "maxA": 2.5, "maxB": null}],
        "fins": [{"finKind": "夹层玻璃", "finPlyKind": "浮法玻璃", "finT1": "12", "finT2": "12",
                  "finType": "双肋"}]})");
    ASSERT_TRUE(read.catalogue) << read.problem;
    EXPECT_EQ(read.catalogue->depthStep, 25);
    const BuildUp& panel = read.catalogue->panels.at(0);
    // The four keys are panelKind, panelPlyKind, t1 and t2. The limits maxA and maxB go to members
    // of their own, so code that copies an entry's keys into a case does not copy the limits with
    // them.
    ASSERT_EQ(panel.keys.size(), 4u);
    EXPECT_EQ(*panel.text(Field::t1), "10");
    EXPECT_EQ(*panel.text(Field::t2), "8");
    EXPECT_EQ(panel.maxA, 2.5);
    // A limit given as null reads as no limit at all, not as 0.
    EXPECT_FALSE(panel.maxB);
    EXPECT_EQ(*read.catalogue->fins.at(0).text(Field::finType), "双肋");
}

// Each row is a catalogue text with a fault, paired with the part of the message that must point
// to it.
TEST(CatalogueFile, AMalformedCatalogueIsRefusedNamingItsLineAndKey) {
    const std::string head = "{\"format\": \"glassfin-catalogue\", \"version\": 1,\n";
    // A valid fins list, so that a row's fault lies elsewhere. Rows that leave it out still expect
    // their own fault to be reported rather than the absence of fins.
    const std::string fin = "\"fins\": [{\"finKind\": \"钢化玻璃\", \"finT1\": \"15\", "
                            "\"finType\": \"单肋\"}]";
    struct Row {
        std::string text;
        std::string problem;
    };
    const Row rows[] = {
        {"", "line 1: not JSON"},
        {"[]", "line 1: a catalogue must be a JSON object"},
        {"{\"version\": 1, \"panels\": [], " + fin + "}", "the key \"format\" is missing"},
        {"{\"format\": \"glassfin-case\", \"version\": 1}",
         "line 1: key \"format\": \"glassfin-case\""},
        {"{\"format\": \"glassfin-catalogue\", \"version\": 2}",
         "line 1: key \"version\": \"2\" is not"},
        {head + "\"depthStep\": 0, " + fin + "}", "line 2: key \"depthStep\": \"0\""},
        {head + "\"colour\": 1}", "line 2: unknown key \"colour\""},
        {head + "\"depthStep\": 10,\n\"depthStep\": 20}",
         "line 3: key \"depthStep\" is given twice"},
        {head + "\"panels\": [\n{\"panelKind\": \"钢化玻璃\",\n \"t1\": \"thick\"}],\n" + fin + "}",
         "line 4: panels[0], key \"t1\": \"thick\" is not a thickness in mm greater than 0"},
        {head +
             "\"panels\": [{\"panelKind\": \"钢化玻璃\", \"t1\": \"8\"},\n{\"panelKind\": "
             "\"有机玻璃\", \"t1\": \"8\"}], " +
             fin + "}",
         "line 3: panels[1], key \"panelKind\": \"有机玻璃\" is not one of the entries of "
         "玻璃类别"},
        {head + "\"panels\": [\n{\"panelKind\": \"中空玻璃\", \"t1\": \"8\", \"t2\": \"8\"}], " +
             fin + "}",
         "line 3: panels[0]: the key \"panelPlyKind\" is missing for 中空玻璃"},
        {head + "\"panels\": [{\"panelKind\": \"钢化玻璃\", \"t1\": \"8\", \"t2\": \"8\"}], " +
             fin + "}",
         "line 2: panels[0]: the key \"t2\" is not read for 钢化玻璃"},
        {head + "\"panels\": [{\"panelKind\": \"钢化玻璃\",\n\"finT1\": \"8\"}], " + fin + "}",
         "line 3: panels[0], key \"finT1\": a panel entry holds"},
        {head + "\"panels\": [{\"panelKind\": \"钢化玻璃\", \"t1\": \"8\", \"t1\": \"10\"}]}",
         "line 2: panels[0], key \"t1\": the key is given twice"},
        {head + "\"panels\": [{\"panelKind\": \"钢化玻璃\", \"t1\": \"8\",\n\"maxA\": \"wide\"}]}",
         "line 3: panels[0], key \"maxA\": \"wide\" is not a length in m greater than 0"},
        {head + "\"panels\": [{\"panelKind\": \"钢化玻璃\", \"t1\": [8]}]}",
         "line 2: panels[0], key \"t1\": must be a text or a number"},
        {head + "\"panels\": [\"钢化玻璃\"]}", "line 2: panels[0] must be an object"},
        {head + "\"fins\": [{\"finKind\": \"钢化玻璃\", \"finT1\": \"15\"}]}",
         "line 2: fins[0]: the key \"finType\" is missing for 钢化玻璃"},
        {head + "\"panels\": [{\"panelKind\": \"钢化玻璃\", \"t1\": \"8\"}],\n\"fins\": []}",
         "the catalogue holds no panel or no fin"},
        {head + "\"panels\": [{\"panelKind\": \"钢化玻璃\",\n\n\"t1\" \"8\"}]}",
         "line 4: not JSON"},
    };
    for (const Row& r : rows) {
        CatalogueRead read = readCatalogue(r.text);
        EXPECT_FALSE(read.catalogue) << r.text;
        // Only a fragment is looked for, so the wording around it may change without touching the
        // table, while the line number and key stay fixed.
        EXPECT_NE(read.problem.find(r.problem), std::string::npos)
            << r.text << "\n  gave: " << read.problem;
    }
}

TEST(CatalogueFile, AFileThatCannotBeReadIsNamed) {
    CatalogueRead read = readCatalogueFile("/nonexistent/catalogue.json");
    EXPECT_FALSE(read.catalogue);
    // Here the whole message is compared, path included, because with no text read there is no
    // line or key to name.
    EXPECT_EQ(read.problem, "/nonexistent/catalogue.json: no such file");
}

} // namespace
} // namespace glassfin
