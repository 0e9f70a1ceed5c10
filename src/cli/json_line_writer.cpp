#include "cli/json_line_writer.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace glassfin::cli {
namespace {

// The length of the well-formed UTF-8 sequence that starts `s` with a byte above 0x7F (no
// overlong form, no surrogate, nothing above U+10FFFF: what the nlohmann decoder accepts);
// 0 when it is broken.
std::size_t sequenceLength(std::string_view s) {
    auto c = static_cast<unsigned char>(s[0]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (s.size() < length) {
        return 0;
    }
    auto second = static_cast<unsigned char>(s[1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// The bytes a text is not simply copied over: control characters, quote, backslash, and
// the lead bytes of multi-byte sequences, which are checked.
constexpr std::array<bool, 256> attention = [] {
    std::array<bool, 256> table{};
    for (std::size_t c = 0; c < 256; ++c) {
        table[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    }
    return table;
}();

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

} // namespace

void appendJsonText(std::string& out, std::string_view value) {
    const std::size_t start = out.size();
    out += '"';
    std::size_t plain = 0; // start of the bytes not yet copied
    std::size_t i = 0;
    while (i < value.size()) {
        auto c = static_cast<unsigned char>(value[i]);
        if (!attention[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            std::size_t length = sequenceLength(value.substr(i));
            if (length == 0) {
                // Rare: broken sequences are replaced as the library that set the rule does.
                out.resize(start);
                out += nlohmann::json(std::string(value))
                           .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                return;
            }
            i += length;
            continue;
        }
        out.append(value.substr(plain, i - plain));
        plain = ++i;
        out += '\\';
        if (char escape = shortEscape(c)) {
            out += escape;
        } else {
            out += "u00";
            out += hexDigits[c >> 4];
            out += hexDigits[c & 0xF];
        }
    }
    out.append(value.substr(plain));
    out += '"';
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
