#include "case/case_line_reader.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace glassfin {
namespace {

// The keys a plain line may hold beside the fields; any other (format, version, a schedule,
// an unknown key) is left to readCase.
enum class Extra { Lbxz = fieldCount, label, reportFolder };
constexpr int keyCount = fieldCount + 3;

// The keys a plain line may hold, by name: sorted once for the reader, looked up for every
// key of every line.
class KeyIndex {
  public:
    KeyIndex() {
        for (int i = 0; i < fieldCount; ++i) {
            keys_[static_cast<std::size_t>(i)] = {fieldName(static_cast<Field>(i)), i};
        }
        keys_[fieldCount] = {"Lbxz", static_cast<int>(Extra::Lbxz)};
        keys_[fieldCount + 1] = {"label", static_cast<int>(Extra::label)};
        keys_[fieldCount + 2] = {"reportFolder", static_cast<int>(Extra::reportFolder)};
        std::sort(keys_.begin(), keys_.end());
    }
    std::optional<int> find(std::string_view name) const {
        auto at =
            std::lower_bound(keys_.begin(), keys_.end(), name,
                             [](const Key& key, std::string_view n) { return key.first < n; });
        if (at == keys_.end() || at->first != name) {
            return std::nullopt;
        }
        return at->second;
    }

  private:
    using Key = std::pair<std::string_view, int>;
    std::array<Key, keyCount> keys_;
};

std::string_view trimmedToken(std::string_view token) {
    auto end = token.find_last_not_of(" \t\r\n");
    return token.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

bool digits(std::string_view s, std::size_t& i) {
    std::size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
    }
    return i > from;
}

// A JSON number whose text readCase keeps as written: "-0", which it reads as the integer 0
// and writes "0", is left to it.
bool keptAsWritten(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        ++i;
    }
    if (i < s.size() && s[i] == '0') {
        ++i;
    } else if (!digits(s, i)) {
        return false;
    }
    bool integer = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        integer = false;
        if (!digits(s, i)) {
            return false;
        }
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        integer = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        if (!digits(s, i)) {
            return false;
        }
    }
    return i == s.size() && !(integer && s == "-0");
}

// A string token of the line as written holds no control character: readCase refuses one.
bool noControlCharacter(std::string_view token) {
    return std::none_of(token.begin(), token.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

} // namespace

struct CaseLineReader::Parser {
    simdjson::ondemand::parser parser;
    KeyIndex keys;
    std::string padded; // the line, with the padding the parser reads past its end

    // The fields of a plain line, read into `read` in place; false for any other line, with
    // `read` then holding what was read before the line showed itself as such.
    bool fields(std::string_view text, CaseFields& read) {
        padded.assign(text);
        padded.append(simdjson::SIMDJSON_PADDING, ' ');
        simdjson::padded_string_view view(padded.data(), text.size(), padded.size());
        simdjson::ondemand::document doc;
        if (parser.iterate(view).get(doc)) {
            return false;
        }
        simdjson::ondemand::object object;
        if (doc.get_object().get(object)) {
            return false;
        }
        std::bitset<keyCount> seen;
        for (auto member : object) {
            std::string_view name;
            if (member.unescaped_key().get(name)) {
                return false;
            }
            auto index = keys.find(name);
            if (!index || seen[static_cast<std::size_t>(*index)]) {
                return false;
            }
            seen.set(static_cast<std::size_t>(*index));
            simdjson::ondemand::value value;
            simdjson::ondemand::json_type type;
            if (member.value().get(value) || value.type().get(type)) {
                return false;
            }
            std::string_view token = trimmedToken(value.raw_json_token());
            std::string taken;
            if (type == simdjson::ondemand::json_type::string) {
                std::string_view unescaped;
                if (!noControlCharacter(token) || value.get_string().get(unescaped)) {
                    return false;
                }
                taken.assign(unescaped);
            } else if (type == simdjson::ondemand::json_type::number && keptAsWritten(token)) {
                taken.assign(token);
            } else {
                return false;
            }
            if (*index < fieldCount) {
                read.texts[static_cast<std::size_t>(*index)] = std::move(taken);
            } else if (*index == static_cast<int>(Extra::Lbxz)) {
                read.hr = std::move(taken);
            } else if (*index == static_cast<int>(Extra::label)) {
                read.label = std::move(taken);
            } else {
                read.reportFolder = std::move(taken);
            }
        }
        // Nothing may follow the object: the parser stands past the end of the line.
        if (doc.current_location().error() != simdjson::OUT_OF_BOUNDS) {
            return false;
        }
        return true;
    }
};

CaseLineReader::CaseLineReader() : parser_(std::make_unique<Parser>()) {}
CaseLineReader::~CaseLineReader() = default;
CaseLineReader::CaseLineReader(CaseLineReader&&) noexcept = default;
CaseLineReader& CaseLineReader::operator=(CaseLineReader&&) noexcept = default;

CaseEntry CaseLineReader::read(const CaseText& text) {
    // The fields are read where the entry holds them: a case's fields are moved no further.
    CaseEntry entry;
    entry.number = text.number;
    entry.fields.emplace();
    if (!text.problem && parser_->fields(text.text, *entry.fields)) {
        return entry;
    }
    entry = readCase(text);
    return entry;
}

} // namespace glassfin
