#include "cli/json_line_writer.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <array>
#include <charconv>
#include <cmath>

namespace glassfin::cli {
namespace {

constexpr std::array<char, 16> hexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

char shortEscape(unsigned char c) {
    switch (c) {
    case '"':
        return '"';
    case '\\':
        return '\\';
    case '\b':
        return 'b';
    case '\t':
        return 't';
    case '\n':
        return 'n';
    case '\f':
        return 'f';
    case '\r':
        return 'r';
    default:
        return 0;
    }
}

// Only quote, backslash and control characters are escaped in well-formed UTF-8.
constexpr std::array<bool, 256> escaped = [] {
    std::array<bool, 256> table{};
    for (std::size_t c = 0; c < 256; ++c) {
        table[c] = c < 0x20 || c == '"' || c == '\\';
    }
    return table;
}();

void appendEscape(std::string& out, unsigned char c) {
    out += '\\';
    if (char escape = shortEscape(c)) {
        out += escape;
    } else {
        out += "u00";
        out += hexDigits[c >> 4];
        out += hexDigits[c & 0xF];
    }
}

} // namespace

void appendJsonText(std::string& out, std::string_view value) {
    // Well-formed UTF-8 (checked at once, the result lines being long and Chinese) is copied
    // over as it stands but for the characters JSON escapes.
    if (simdjson::validate_utf8(value.data(), value.size())) {
        out += '"';
        std::size_t plain = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto c = static_cast<unsigned char>(value[i]);
            if (escaped[c]) {
                out.append(value.data() + plain, i - plain);
                appendEscape(out, c);
                plain = i + 1;
            }
        }
        out.append(value.data() + plain, value.size() - plain);
        out += '"';
        return;
    }
    // Rare: broken sequences are replaced as the library that set the rule does.
    out += nlohmann::json(std::string(value))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLineWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_) {
        out_ += ',';
    }
    first_ = false;
}

JsonLineWriter& JsonLineWriter::key(std::string_view name) {
    separate();
    appendJsonText(out_, name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonLineWriter& JsonLineWriter::text(std::string_view value) {
    separate();
    appendJsonText(out_, value);
    return *this;
}

JsonLineWriter& JsonLineWriter::number(double value) {
    separate();
    if (!std::isfinite(value)) {
        out_ += "null";
        return *this;
    }
    // The library's own shortest form, so that every number reads as it always has.
    std::array<char, 64> buffer{};
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out_.append(buffer.data(), end);
    return *this;
}

JsonLineWriter& JsonLineWriter::integer(long long value) {
    separate();
    std::array<char, 24> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out_.append(buffer.data(), end);
    return *this;
}

JsonLineWriter& JsonLineWriter::boolean(bool value) {
    separate();
    out_ += value ? "true" : "false";
    return *this;
}

JsonLineWriter& JsonLineWriter::null() {
    separate();
    out_ += "null";
    return *this;
}

JsonLineWriter& JsonLineWriter::beginObject() {
    separate();
    out_ += '{';
    first_ = true;
    return *this;
}

JsonLineWriter& JsonLineWriter::endObject() {
    out_ += '}';
    first_ = false;
    return *this;
}

JsonLineWriter& JsonLineWriter::beginArray() {
    separate();
    out_ += '[';
    first_ = true;
    return *this;
}

JsonLineWriter& JsonLineWriter::endArray() {
    out_ += ']';
    first_ = false;
    return *this;
}

} // namespace glassfin::cli
