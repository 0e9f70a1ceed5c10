// The case a .docx carries, read back from documents that glassfin wrote, that Word or
// another writer changed, and that someone made to break the reader.

#include "report/docx/carried_case.h"
#include "report/docx/docx_export.h"
#include "report/report_document.h"

#include "zip_entries.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace glassfin {
namespace {

using testing::zipEntries;

const std::string aCase = "{\n  \"projectName\": \"滨江大厦\",\n  \"Lbxz\": \"250\"\n}";

std::string glassfinDocx(const std::string& caseJson = aCase) {
    ReportDocument d;
    d.type("某大厦全玻幕墙设计计算书\r");
    d.format();
    return docxBytes(d, reportMetadata(caseJson));
}

using testing::withPart;
using testing::zipOf;
using Part = testing::ZipPart;

// A glassfin report whose case part holds `item` instead, compressed by `method`.
std::string withCasePart(const std::string& item, zip_int32_t method = ZIP_CM_DEFLATE) {
    return withPart(glassfinDocx(), "customXml/item1.xml", item, method);
}

const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

TEST(CarriedCase, WhatOtherWritersMakeOfTheCasePartReadsTheSame) {
    const char* items[] = {
        // As glassfin writes it, and as Word may rewrite it.
        R"(<glassfinCase xmlns="urn:glassfin:case" hash="x">{&#10;  &quot;projectName&quot;: )"
        R"(&quot;滨江大厦&quot;,&#10;  &quot;Lbxz&quot;: &quot;250&quot;&#10;})"
        "</glassfinCase>",
        R"(<g:glassfinCase xmlns:g='urn:glassfin:case'><![CDATA[{)"
        "\n"
        R"(  "projectName": "滨江大厦",)"
        "\n"
        R"(  "Lbxz": "250")"
        "\n"
        R"(}]]></g:glassfinCase>)",
        R"(<!-- kept by the editor --><glassfinCase xmlns="urn:glassfin:case">&#x7B;&#xA;  )"
        R"("projectName": "&#x6EE8;江大厦",&#xA;<!-- a note -->  "Lbxz": "250"&#xA;&#x7D;)"
        "</glassfinCase>",
    };
    for (const char* item : items) {
        EXPECT_EQ(carriedCase(withCasePart(declaration + item)).json, aCase) << item;
        EXPECT_EQ(carriedCase(withCasePart(item, ZIP_CM_STORE)).json, aCase) << item;
    }
    // In UTF-16, as an editor may save it: the text comes back in UTF-8.
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><glassfinCase "
                              "xmlns=\"urn:glassfin:case\">{\"Z\": \"1\"}</glassfinCase>")) {
        utf16 += c;
        utf16 += '\0';
    }
    EXPECT_EQ(carriedCase(withCasePart(utf16)).json, "{\"Z\": \"1\"}");
}

// Each is refused, and none takes long: the reader is linear in what it reads and reads
// only the custom XML parts.
TEST(CarriedCase, HostilePartsAreRefusedWithTheirKind) {
    struct Case {
        const char* name;
        std::string item;
        CarriedCaseFault fault;
    } cases[] = {
        {"8 M ampersands",
         "<glassfinCase xmlns=\"urn:glassfin:case\">" + std::string(8u << 20, '&') +
             "</glassfinCase>",
         CarriedCaseFault::Damaged},
        {"entities of a document type",
         "<!DOCTYPE glassfinCase [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
         "<glassfinCase xmlns=\"urn:glassfin:case\">&b;</glassfinCase>",
         CarriedCaseFault::Damaged},
        {"an element inside", "<glassfinCase xmlns=\"urn:glassfin:case\"><x>{}</x></glassfinCase>",
         CarriedCaseFault::Damaged},
        {"a control character",
         "<glassfinCase xmlns=\"urn:glassfin:case\">&#27;]0;x&#7;</glassfinCase>",
         CarriedCaseFault::Damaged},
        {"ill-formed UTF-8",
         "<glassfinCase xmlns=\"urn:glassfin:case\">{\"a\": \"\xFF\"}</glassfinCase>",
         CarriedCaseFault::Damaged},
        {"cut short", "<glassfinCase xmlns=\"urn:glassfin:case\">{}", CarriedCaseFault::Damaged},
        {"another namespace", "<glassfinCase xmlns=\"urn:other\">{}</glassfinCase>",
         CarriedCaseFault::NoCase},
        {"another program's part", "<properties><p>{}</p></properties>", CarriedCaseFault::NoCase},
        {"the case in a comment",
         "<!-- <glassfinCase xmlns=\"urn:glassfin:case\">{}</glassfinCase> --><r/>",
         CarriedCaseFault::NoCase},
    };
    for (const Case& c : cases) {
        CarriedCase read = carriedCase(withCasePart(c.item));
        EXPECT_EQ(read.json, std::nullopt) << c.name;
        EXPECT_EQ(read.fault, c.fault) << c.name;
    }
}

TEST(CarriedCase, AChangedByteOrAnUnusedMethodIsDamage) {
    // Stored, so that the case's bytes stand in the file as they are.
    std::string stored = withCasePart(declaration + "<glassfinCase xmlns=\"urn:glassfin:case\">" +
                                          "{\"Lbxz\": \"250\"}</glassfinCase>",
                                      ZIP_CM_STORE);
    ASSERT_EQ(carriedCase(stored).json, "{\"Lbxz\": \"250\"}");
    auto at = stored.find("\"250\"");
    ASSERT_NE(at, std::string::npos);
    stored[at + 1] = '1';
    CarriedCase flipped = carriedCase(stored);
    EXPECT_EQ(flipped.json, std::nullopt);
    EXPECT_EQ(flipped.fault, CarriedCaseFault::Damaged);
    EXPECT_NE(flipped.detail.find("CRC"), std::string::npos) << flipped.detail;

    CarriedCase bzip2 = carriedCase(withCasePart(
        declaration + "<glassfinCase xmlns=\"urn:glassfin:case\">{}</glassfinCase>", ZIP_CM_BZIP2));
    EXPECT_EQ(bzip2.fault, CarriedCaseFault::Damaged);
}

// The one limit: a case whose part is at it reads back whole (past libxml2's 10 MB cap on one
// text); one byte more and the writer refuses, so no report is written that can't be read.
TEST(CarriedCase, ACaseAtTheLimitReadsBackAndOneOverIsRefusedWhenWriting) {
    auto caseOf = [](std::size_t n) {
        return "{\n  \"projectName\": \"" + std::string(n, 'x') + "\"\n}";
    };
    // The part grows by one byte with each x: its size at none gives the x's at the limit.
    std::size_t empty = zipEntries(glassfinDocx(caseOf(0))).at("customXml/item1.xml").size();
    ASSERT_LT(empty, carriedCaseLimit);
    std::size_t atLimit = carriedCaseLimit - empty;
    ASSERT_GT(atLimit, 10'000'000u);
    std::string docx = glassfinDocx(caseOf(atLimit));
    ASSERT_EQ(zipEntries(docx).at("customXml/item1.xml").size(), carriedCaseLimit);
    CaseOfFile read = caseOfFile(docx);
    EXPECT_EQ(read.reportFault, CarriedCaseFault::None) << read.reportDetail;
    EXPECT_EQ(read.caseText, caseOf(atLimit));
    ASSERT_TRUE(read.entry.fields);
    try {
        glassfinDocx(caseOf(atLimit + 1));
        ADD_FAILURE() << "a report was written whose case can't be read back";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("16 MB"), std::string::npos) << e.what();
    }
}

// Parts that would make the reader inflate without end: refused once the cap is reached.
TEST(CarriedCase, WhatIsInflatedIsCapped) {
    std::string big = "<other>" + std::string(12u << 20, ' ') + "</other>";
    std::vector<Part> parts = {{"word/document.xml", "<w:document/>"}};
    for (const char* name : {"customXml/item1.xml", "customXml/item2.xml", "customXml/item3.xml",
                             "customXml/item4.xml"}) {
        parts.push_back({name, big});
    }
    parts.push_back(
        {"customXml/item5.xml", "<glassfinCase xmlns=\"urn:glassfin:case\">{}</glassfinCase>"});
    CarriedCase read = carriedCase(zipOf(parts));
    EXPECT_EQ(read.fault, CarriedCaseFault::Damaged);
    // One part over the limit is not inflated at all.
    parts = {{"word/document.xml", "<w:document/>"},
             {"customXml/item1.xml", "<other>" + std::string((16u << 20) + 1, ' ') + "</other>"}};
    EXPECT_EQ(carriedCase(zipOf(parts)).fault, CarriedCaseFault::Damaged);
}

TEST(CarriedCase, WhatIsNoWordDocumentIsSaidSo) {
    std::string whole = glassfinDocx();
    struct Case {
        const char* name;
        std::string bytes;
        CarriedCaseFault fault;
    } cases[] = {
        {"a case file", aCase, CarriedCaseFault::NotDocx},
        {"empty", "", CarriedCaseFault::NotDocx},
        {"a zip of no document", zipOf({{"a.txt", "a"}}), CarriedCaseFault::NotDocx},
        {"cut in half", whole.substr(0, whole.size() / 2), CarriedCaseFault::Damaged},
        {"a zip's start only", "PK\x03\x04 not a zip at all", CarriedCaseFault::Damaged},
        {"no case", docxBytes(ReportDocument{}), CarriedCaseFault::NoCase},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(carriedCase(c.bytes).fault, c.fault) << c.name;
    }
}

// What the window opens and glassfin-cli's `case` prints: one readable case, whichever the
// file is.
TEST(CaseOfFile, OneReadableCaseFromACaseFileOrAReport) {
    CaseOfFile fromFile = caseOfFile(aCase);
    ASSERT_TRUE(fromFile.entry.fields);
    EXPECT_FALSE(fromFile.fromReport);
    CaseOfFile fromReport = caseOfFile(glassfinDocx());
    ASSERT_TRUE(fromReport.entry.fields);
    EXPECT_TRUE(fromReport.fromReport);
    EXPECT_EQ(fromReport.entry.fields->text(Field::projectName), "滨江大厦");
    EXPECT_EQ(fromReport.entry.fields->hr, "250");

    struct Case {
        const char* name;
        std::string caseText;
        CaseFault fault;
    } cases[] = {
        {"hello world", "hello world", CaseFault::NotJson},
        {"two cases", "{\"Z\": \"1\"}\n{\"Z\": \"2\"}", CaseFault::SeveralCases},
        {"a key twice", "{\"Z\": \"1\", \"Z\": \"2\"}", CaseFault::GivenTwice},
        {"nothing", "", CaseFault::NoCase},
    };
    for (const Case& c : cases) {
        for (const std::string& bytes : {c.caseText, glassfinDocx(c.caseText)}) {
            CaseOfFile read = caseOfFile(bytes);
            EXPECT_FALSE(read.entry.fields) << c.name;
            EXPECT_EQ(read.entry.problem.fault, c.fault) << c.name;
        }
    }
    CaseOfFile damaged = caseOfFile("PK\x03\x04 not a zip at all");
    EXPECT_TRUE(damaged.fromReport);
    EXPECT_EQ(damaged.reportFault, CarriedCaseFault::Damaged);
}

} // namespace
} // namespace glassfin
