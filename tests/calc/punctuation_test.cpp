#include "calc/text/punctuation.h"

#include <gtest/gtest.h>

namespace glassfin {
namespace {

TEST(FullWidthPunctuation, ChineseTextIsPunctuatedAsChineseAndTypedValuesStayAsTyped) {
    struct Case {
        const char* given;
        const char* expected;
    } cases[] = {
        {"输入错误！玻璃短边不是有效的数字,请重新输入!",
         "输入错误！玻璃短边不是有效的数字，请重新输入！"},
        // Already full-width: unchanged.
        {"输入错误！玻璃短边的小数点应为“.”，请重新输入！",
         "输入错误！玻璃短边的小数点应为“.”，请重新输入！"},
        // A value the engineer typed, quoted, keeps its comma, even when the quotes nest.
        {"城市气候表中没有“A,B”,请输入", "城市气候表中没有“A,B”，请输入"},
        {"“x“1,2”y”,z", "“x“1,2”y”，z"},
        // A clause in brackets, and numbers with their own marks.
        {"不相符(GB50011-2010附录A),请重新选择!", "不相符（GB50011-2010附录A），请重新选择！"},
        {"须在0.8~2.0之间,1,5 与 12:00?", "须在0.8~2.0之间，1,5 与 12:00？"},
        {"是否按毫米输入?本字段单位为米;a:1", "是否按毫米输入？本字段单位为米；a:1"},
        // A closing quote with none open is kept, and what follows is still punctuated.
        {"”,", "”，"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fullWidthPunctuation(c.given), c.expected) << c.given;
    }
}

} // namespace
} // namespace glassfin
