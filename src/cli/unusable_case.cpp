#include "cli/unusable_case.h"

#include "case/problem_words.h"
#include "case/text_excerpt.h"
#include "cli/cli_messages.h"
#include "cli/message_language.h"

namespace glassfin::cli {

Unusable unreadableCase(const CaseEntry& entry) {
    const CaseProblem& p = entry.problem;
    // Standard error says where the fault is, as the window does; the result line keeps its
    // own words.
    auto unusable = [&](std::string_view code, std::string message) {
        return Unusable{messagesInChinese() ? caseProblemInChinese(p) : describe(p), code,
                        std::move(message)};
    };
    std::string key = p.key.empty() ? std::string() : "“" + excerpt(p.key) + "”";
    switch (p.fault) {
    case CaseFault::NotObject:
        return unusable("case_not_object", "输入错误！案例须为一个JSON对象。");
    case CaseFault::UnknownField:
        return unusable("case_unknown_field",
                        "输入错误！案例中的字段" + key + "不是本程序的字段。");
    case CaseFault::GivenTwice:
        return unusable("case_field_twice", "输入错误！案例中的字段" + key + "出现了两次。");
    case CaseFault::WrongType:
        return unusable("case_field_type", "输入错误！案例中的字段" + key + "须为文本或数字。");
    case CaseFault::NewerVersion:
    case CaseFault::WrongFormat:
    case CaseFault::BadVersion:
        return unusable("case_format", "输入错误！案例不是本程序可读的案例格式(字段" + key + ")。");
    case CaseFault::None:
    case CaseFault::NoCase:
    case CaseFault::NulByte:
    case CaseFault::LineTooLong:
    case CaseFault::CaseTooLong:
    case CaseFault::ReadFailed:
    case CaseFault::NotJson:
    case CaseFault::SeveralCases:
        break;
    }
    return unusable("case_not_json", "输入错误！案例不是有效的JSON,无法读取。");
}

Unusable tableUnreadable(const std::string& path, const std::string& why) {
    return {textInLanguage("无法读取城市气候表 " + path + "：" + why,
                           "the city table " + path + " could not be read: " + why),
            "city_table_unreadable", "无法读取城市气候表 " + path + "。"};
}

Unusable tableEmpty(const std::string& path) {
    std::string message = "城市气候表 " + path + " 中没有城市。";
    return {textInLanguage(message, "the city table " + path + " holds no city"),
            "city_table_empty", message};
}

Unusable cityNotInTable(const std::string& city) {
    std::string message =
        "城市气候表中没有“" + city + "”,请在案例中给出基本风压W0和抗震烈度intensity。";
    return {fieldPrefix("city") + textInLanguage("城市气候表中没有“" + excerpt(city) + "”",
                                                 quotedExcerpt(city) + " is not in the city table"),
            "city_not_in_table", message};
}

Unusable unusableWidth(const CaseFields& fields) {
    std::string given = quotedExcerpt(fields.hr.value_or(""));
    std::string message = "输入错误！玻璃肋宽度Lbxz " + given + " 不是大于0的数,请重新输入!";
    return {fieldPrefix("Lbxz") +
                textInLanguage("玻璃肋宽度“" + excerpt(fields.hr.value_or("")) + "”不是大于 0 的数",
                               given + " is not a fin width greater than 0"),
            "fin_width_unusable", message};
}

} // namespace glassfin::cli
