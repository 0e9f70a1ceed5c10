#include "case/case_json.h"

#include "calc/text/numbers.h"
#include "calc/text/utf8.h"
#include "case/case_schedule.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace glassfin {
namespace {

// U+FFFE and U+FFFF are written escaped: the case also travels in a report's XML part, where
// no XML text can hold them as characters. Outside strings JSON text holds no such bytes.
std::string withNonCharactersEscaped(std::string json) {
    for (auto at = json.find("\xEF\xBF"); at != std::string::npos; at = json.find("\xEF\xBF", at)) {
        if (at + 2 < json.size() && (json[at + 2] == '\xBE' || json[at + 2] == '\xBF')) {
            json.replace(at, 3, json[at + 2] == '\xBE' ? "\\ufffe" : "\\uffff");
        } else {
            at += 2;
        }
    }
    return json;
}

} // namespace

std::string caseJson(const FieldSource& fields, std::optional<double> hr, const Schedule* schedule,
                     const std::optional<std::string>& reportFolder) {
    // Keys in the order they are set: the window's fields, one to a line.
    nlohmann::ordered_json json;
    json["format"] = caseFormat;
    json["version"] = schedule ? caseVersion : caseVersionWithoutSchedule;
    // A number typed with the desktop's decimal mark is saved with ".": the case means the
    // same in every locale, and glassfin-cli reads it.
    std::string point = fields.decimalPoint();
    for (int i = 0; i < fieldCount; ++i) {
        auto field = static_cast<Field>(i);
        std::string_view text = fields.text(field);
        // A design condition left as it starts means the same when absent, and a case that
        // touches none of them stays one an earlier glassfin opens.
        if (isDesignCondition(field) && text == startValue(field)) {
            continue;
        }
        std::string written =
            isTypedNumber(field) ? withDecimalPoint(text, point, ".") : std::string(text);
        json[std::string(fieldName(field))] = validUtf8(written);
    }
    // A width that is no number would read back as another case: it is left out.
    if (hr && std::isfinite(*hr)) {
        json["Lbxz"] = general(*hr);
    }
    if (schedule) {
        json[std::string(scheduleKey)] = scheduleJson(*schedule);
    }
    if (reportFolder) {
        json["reportFolder"] = validUtf8(*reportFolder);
    }
    return withNonCharactersEscaped(
        json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace glassfin
