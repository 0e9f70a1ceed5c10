/*
 * Builds the phrases that go to standard error, in Chinese when messagesInChinese() says so and in
 * English otherwise. The simpler ones join a place, a name or a field to a reason. A command line
 * CLI11 rejected takes a longer path: commandLineMistake() passes the English text through, or
 * hands the error to chineseMistake(), which tells the error's class and then picks names and
 * values out of the English wording. That path depends on how CLI11 phrases its messages; wording
 * it does not recognise is kept in the answer.
 */
#include "cli/cli_messages.h"

#include "calc/input/field.h"
#include "case/problem_words.h"
#include "cli/message_language.h"

#include <CLI/Error.hpp>

#include <cstring>

namespace glassfin::cli {
namespace {

// What CLI11 said after "<name>: ", and the name, when it said it that way.
struct NamedText {
    std::string name;
    std::string rest;
};

// Cuts at the first ": " and drops it, so "--x: too many inputs" gives "--x" and "too many
// inputs". Without that separator the name is empty, which the callers test for, and rest is the
// whole text.
NamedText splitName(const std::string& text) {
    std::size_t colon = text.find(": ");
    if (colon == std::string::npos) {
        return {{}, text};
    }
    return {text.substr(0, colon), text.substr(colon + 2)};
}

// When the marker is absent the whole text comes back, so the user still sees what was said.
std::string afterLast(const std::string& text, std::string_view marker) {
    std::size_t at = text.rfind(marker);
    return at == std::string::npos ? text : text.substr(at + marker.size());
}

std::string chineseMistake(const CLI::Error& error) {
    std::string text = error.what();
    if (dynamic_cast<const CLI::RequiredError*>(&error)) {
        if (text == "A subcommand is required") {
            return "须给出命令：calc、report、case 或 design";
        }
        constexpr std::string_view tail = " is required";
        if (text.ends_with(tail)) {
            return "须给出 " + text.substr(0, text.size() - tail.size());
        }
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        // "expected: " ends both the singular and the plural form of CLI11's sentence, so what
        // follows it is just the arguments.
        return "多余的参数，本命令不接受：" + afterLast(text, "expected: ");
    }
    if (dynamic_cast<const CLI::ValidationError*>(&error)) {
        // The validators speak the locale's language themselves.
        NamedText named = splitName(text);
        return named.name.empty() ? "参数有误：" + text : named.name + "：" + named.rest;
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        NamedText named = splitName(text);
        if (!named.name.empty() && named.rest.find("missing") != std::string::npos) {
            return named.name + "：后面须给出一个值";
        }
        return "参数的个数不对：" + text;
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error)) {
        // "Could not convert: --x = abc", "--x: too many inputs for a flag", …
        constexpr std::string_view convert = "Could not convert: ";
        if (text.starts_with(convert)) {
            std::string rest = text.substr(convert.size());
            std::size_t equals = rest.find(" = ");
            if (equals != std::string::npos) {
                // In "--x = abc" equals is 3: the name is the text before it, and equals + 3 steps
                // over " = " to the value "abc".
                return rest.substr(0, equals) + "：“" + rest.substr(equals + 3) + "”无法识别";
            }
        }
        NamedText named = splitName(text);
        return named.name.empty() ? "参数的值无法识别（" + text + "）"
                                  : named.name + "：值无法识别（" + named.rest + "）";
    }
    // Also reached by a RequiredError whose text fits neither pattern above.
    return "命令行有误：" + text;
}

} // namespace

std::string placeOf(std::string_view unit, int number) {
    std::string n = std::to_string(number);
    if (!messagesInChinese()) {
        return std::string(unit) + ' ' + n;
    }
    // In Chinese a unit other than "row" is counted as a case; in English the unit is printed as
    // given.
    return unit == "row" ? "第" + n + "行" : "第" + n + "个案例";
}

std::string namedReason(std::string_view name, std::string_view reason) {
    return std::string(name) + std::string(inLanguage("：", ": ")) + std::string(reason);
}

std::string fieldPrefix(std::string_view key) {
    return std::string(inLanguage("字段 ", "field ")) + std::string(key) +
           std::string(inLanguage("：", ": "));
}

std::string stopReason(const InputStop& stop) {
    return (stop.field ? fieldPrefix(fieldName(*stop.field)) : std::string()) + stop.message.text;
}

std::string commandLineMistake(const CLI::Error& error) {
    return messagesInChinese() ? chineseMistake(error) : std::string(error.what());
}

std::string cityTableReason(const CityTableProblem& p) {
    return messagesInChinese() ? cityTableProblemInChinese(p) : describe(p);
}

std::string notWritten(std::string_view target, std::string_view why) {
    std::string name(target);
    if (messagesInChinese()) {
        return "无法写入 " + name + (why.empty() ? std::string() : "：" + std::string(why));
    }
    return name + " could not be written" + (why.empty() ? std::string() : ": " + std::string(why));
}

std::string workbookNotWritten(std::string_view target, std::string_view why) {
    return notWritten(
        target, textInLanguage("无法生成工作簿（" + std::string(why) + "）", std::string(why)));
}

std::string systemErrorReason(int error) {
    return messagesInChinese() ? systemReasonInChinese(error) : std::strerror(error);
}

} // namespace glassfin::cli
