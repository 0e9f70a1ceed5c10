#include "book_2021_cases.h"
#include "calc/basis2021/result_lines.h"
#include "report/basis2021/book.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace glassfin {
namespace {

std::vector<std::string> paragraphsOf(const book::Book& b) {
    std::vector<std::string> texts;
    for (const book::Block& block : b.blocks()) {
        if (const auto* p = std::get_if<book::Paragraph>(&block)) {
            texts.push_back(p->text.plain());
        }
    }
    return texts;
}

bool anyHas(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& t : texts) {
        if (t.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The section prints by what is given: the ratio and its criterion with every input, the
// critical moments for information with the joint alone, the unrestrained moment and the
// input it needs without the joint; a short fin that asks for nothing keeps its old words.
// The conclusion names the fin's stability among what the engineer is left to do, and the
// scope chapter says it is not computed, only while it is not.
TEST(BookFinStability, SectionByHeightAndInput) {
    const std::string listedUndone = "; 玻璃肋平面外稳定(JGJ102-2003 第7.3.7条)";
    struct Case {
        const char* b;
        std::optional<double> Gs, K;
        std::vector<std::string> has, hasNot;
    } cases[] = {
        {"13",
         0.5,
         1.2,
         {"稳定系数法", "风吸力下的弹性临界弯矩", "风压力下的弹性临界弯矩", "比值", "未验算的内容",
          "玻璃肋平面外稳定按设计人给定的胶缝参数"},
         {listedUndone}},
        {"13",
         0.5,
         {},
         {"仅供参考", "风吸力下的弹性临界弯矩", "稳定验算方法的输入未给出", listedUndone},
         {"MRd = Mcr/K"}},
        {"10",
         {},
         {},
         {"无约束的弹性临界弯矩", "未验算: 需胶缝厚度与密封胶剪切模量", listedUndone,
          "所需参数未全部给出, 未验算"},
         {"风吸力下的弹性临界弯矩"}},
        {"6", {}, {}, {"本工程无需验算", listedUndone}, {"Mcr"}},
        {"6", 0.5, 1.2, {"可不验算, 下列结果仅供参考", "稳定系数法"}, {listedUndone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("b ") + c.b);
        Inputs2021 inputs = testing::beijing;
        inputs.conditions.sealantShearModulus = c.Gs;
        inputs.conditions.jointThickness = 8;
        inputs.conditions.finStabilityFactor = c.K;
        auto ran = testing::run2021({{Field::b, c.b}, {Field::finT1, "19"}}, inputs);
        auto texts = paragraphsOf(book2021::bookOf(testing::bookCase(*ran)));
        for (const std::string& part : c.has) {
            EXPECT_TRUE(anyHas(texts, part)) << part;
        }
        for (const std::string& part : c.hasNot) {
            EXPECT_FALSE(anyHas(texts, part)) << part;
        }
    }
}

// A fin of 8 m or less asks for no stability check: its computed ratio is marked 仅供参考 in
// the conclusion table and in the window's line, even where it would not be met; above 8 m
// the advised check keeps its verdict.
TEST(BookFinStability, AFinOfEightMetresOrLessIsForInformationOnly) {
    struct Case {
        const char* b;
        double K;
        bool forInformation;
    } cases[] = {
        {"6", 1.2, true},
        {"6", 20, true}, // short of the factor: still only for information
        {"10", 1.2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("b ") + c.b + ", K " + std::to_string(c.K));
        Inputs2021 inputs = testing::beijing;
        inputs.conditions.sealantShearModulus = 0.5;
        inputs.conditions.jointThickness = 8;
        inputs.conditions.finStabilityFactor = c.K;
        auto ran = testing::run2021({{Field::b, c.b}, {Field::finT1, "19"}}, inputs);
        const CheckRecord* record = findRecord(ran->checks.records, CheckId::finBucklingAdvised);
        ASSERT_NE(record, nullptr);
        std::string cell;
        book::Book written = book2021::bookOf(testing::bookCase(*ran));
        for (const book::Block& block : written.blocks()) {
            if (const auto* table = std::get_if<book::Table>(&block)) {
                for (const book::TableRow& row : table->rows) {
                    if (row.cells.size() == 6 && row.cells[0].plain() == record->what) {
                        cell = row.cells[5].plain();
                    }
                }
            }
        }
        std::string line = basis2021::resultLine(*record).text;
        bool lineSays = line.ends_with(std::string(record->what) + "仅供参考");
        EXPECT_EQ(cell == "仅供参考", c.forInformation) << cell;
        EXPECT_EQ(lineSays, c.forInformation) << line;
    }
}

} // namespace
} // namespace glassfin
