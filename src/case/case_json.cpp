#include "case/case_json.h"

#include "calc/text/numbers.h"
#include "calc/text/utf8.h"

#include <cmath>

namespace glassfin {

std::string jsonString(std::string_view text) {
    static constexpr char digits[] = "0123456789abcdef";
    auto escaped = [](std::string& json, unsigned code) {
        json += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) {
            json += digits[(code >> shift) & 0xF];
        }
    };
    std::string valid = validUtf8(text);
    std::string json;
    json.reserve(valid.size() + 2);
    json += '"';
    for (std::size_t i = 0; i < valid.size(); ++i) {
        char c = valid[i];
        auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (byte < 0x20) {
            escaped(json, byte);
        } else if (byte == 0xEF && valid.compare(i, 2, "\xEF\xBF") == 0 && i + 2 < valid.size() &&
                   (valid[i + 2] == '\xBE' || valid[i + 2] == '\xBF')) {
            // U+FFFE and U+FFFF: no XML part could carry them as characters.
            escaped(json, valid[i + 2] == '\xBE' ? 0xFFFEu : 0xFFFFu);
            i += 2;
        } else {
            json += c;
        }
    }
    json += '"';
    return json;
}

std::string caseJson(const FieldSource& fields, std::optional<double> Lbxz,
                     const std::optional<std::string>& reportFolder) {
    std::string json = "{\n  \"format\": " + jsonString(caseFormat) +
                       ",\n  \"version\": " + std::to_string(caseVersion);
    auto add = [&json](std::string_view key, std::string_view text) {
        json += ",\n  ";
        json += jsonString(key);
        json += ": ";
        json += jsonString(text);
    };
    for (int i = 0; i < fieldCount; ++i) {
        auto field = static_cast<Field>(i);
        add(fieldName(field), fields.text(field));
    }
    // A width that is no number would read back as another case: it is left out.
    if (Lbxz && std::isfinite(*Lbxz)) {
        add("Lbxz", general(*Lbxz));
    }
    if (reportFolder) {
        add("reportFolder", *reportFolder);
    }
    json += "\n}";
    return json;
}

} // namespace glassfin
