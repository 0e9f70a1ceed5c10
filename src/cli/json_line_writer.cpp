#include "cli/json_line_writer.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// The bytes JSON escapes: quote, backslash and the control characters.
constexpr std::array<bool, 256> escaped = [] {
    std::array<bool, 256> table{};
    for (std::size_t c = 0; c < 256; ++c) {
        table[c] = c < 0x20 || c == '"' || c == '\\';
    }
    return table;
}();

constexpr std::uint64_t lowBits = 0x0101010101010101;
constexpr std::uint64_t highBits = 0x8080808080808080;

// Whether any byte of the word is zero, or below n (n ≤ 128), exactly, for any bytes.
constexpr bool anyZero(std::uint64_t word) {
    return ((word - lowBits) & ~word & highBits) != 0;
}
constexpr bool anyBelow(std::uint64_t word, std::uint64_t n) {
    return ((word - lowBits * n) & ~word & highBits) != 0;
}
// Whether any byte of the word is one JSON escapes.
constexpr bool needsEscape(std::uint64_t word) {
    return anyBelow(word, 0x20) || anyZero(word ^ (lowBits * '"')) ||
           anyZero(word ^ (lowBits * '\\'));
}

template <typename Out> void appendEscape(Out& out, unsigned char c) {
    out.put('\\');
    if (char escape = shortEscape(c)) {
        out.put(escape);
    } else {
        const char hex[] = {'u', '0', '0', hexDigits[c >> 4], hexDigits[c & 0xF]};
        out.put(hex, sizeof hex);
    }
}

// `value` escaped as within a JSON string onto `out`, which has put(bytes, size) and
// put(char).
template <typename Out> void appendTextBody(Out& out, std::string_view value) {
    std::size_t plain = 0; // start of the bytes not yet copied
    bool checked = false;  // the bytes from the first above 0x7F on are well-formed UTF-8
    const std::size_t size = value.size();
    std::size_t i = 0;
    while (i < size) {
        // Eight bytes at a time while none of them asks for more than a copy.
        if (i + 8 <= size) {
            std::uint64_t word = 0;
            std::memcpy(&word, value.data() + i, 8);
            if (!needsEscape(word) && (checked || (word & highBits) == 0)) {
                i += 8;
                continue;
            }
        }
        auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            // Checked once, from the first such byte to the end (a result line is long and
            // Chinese); well-formed, its bytes are copied over as they stand.
            if (!checked && !simdjson::validate_utf8(value.data() + i, size - i)) {
                // Rare: broken sequences are replaced as the library that set the rule does.
                out.put(value.data() + plain, i - plain);
                std::string replaced =
                    nlohmann::json(std::string(value.substr(i)))
                        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                // Without its quotes: the text before was copied already.
                out.put(replaced.data() + 1, replaced.size() - 2);
                return;
            }
            checked = true;
        } else if (escaped[c]) {
            out.put(value.data() + plain, i - plain);
            appendEscape(out, c);
            plain = i + 1;
        }
        ++i;
    }
    out.put(value.data() + plain, size - plain);
}

// `value` as a JSON string, quotes included.
template <typename Out> void appendText(Out& out, std::string_view value) {
    out.put('"');
    appendTextBody(out, value);
    out.put('"');
}

// A string taken as a writer's output.
struct StringOut {
    std::string& text;
    void put(const char* bytes, std::size_t size) { text.append(bytes, size); }
    void put(char c) { text += c; }
};

} // namespace

void appendJsonText(std::string& out, std::string_view value) {
    StringOut to{out};
    appendText(to, value);
}

// Every slot starts with the bits of a NaN, which is never kept.
NumberTexts::NumberTexts() {
    for (Entry& e : entries_) {
        e.bits = ~std::uint64_t{0};
        e.size = 0;
    }
}

std::string_view NumberTexts::find(double value) const {
    auto bits = std::bit_cast<std::uint64_t>(value);
    const Entry& e = entries_[slotOf(bits)];
    return e.bits == bits ? std::string_view(e.text, e.size) : std::string_view();
}

void NumberTexts::keep(double value, std::string_view text) {
    if (text.size() > sizeof(Entry::text)) {
        return;
    }
    auto bits = std::bit_cast<std::uint64_t>(value);
    Entry& e = entries_[slotOf(bits)];
    e.bits = bits;
    e.size = static_cast<std::uint8_t>(text.size());
    std::memcpy(e.text, text.data(), text.size());
}

void JsonLineWriter::flush() {
    out_.append(buffer_, end_);
    end_ = buffer_;
}

void JsonLineWriter::putLong(const char* bytes, std::size_t size) {
    if (size > static_cast<std::size_t>(buffer_ + sizeof buffer_ - end_)) {
        flush();
        if (size > sizeof buffer_) {
            out_.append(bytes, size);
            return;
        }
    }
    std::memcpy(end_, bytes, size);
    end_ += size;
}

JsonLineWriter& JsonLineWriter::text(std::string_view value) {
    separate();
    appendText(*this, value);
    return *this;
}

JsonLineWriter& JsonLineWriter::beginText() {
    separate();
    put('"');
    return *this;
}

JsonLineWriter& JsonLineWriter::textPiece(std::string_view piece) {
    appendTextBody(*this, piece);
    return *this;
}

JsonLineWriter& JsonLineWriter::endText() {
    put('"');
    return *this;
}

JsonLineWriter& JsonLineWriter::number(double value) {
    separate();
    if (!std::isfinite(value)) {
        put("null", 4);
        return *this;
    }
    if (numbers_) {
        if (std::string_view known = numbers_->find(value); !known.empty()) {
            put(known.data(), known.size());
            return *this;
        }
    }
    // The library's own shortest form, so that every number reads as it always has; written
    // in place where the buffer has room for the longest.
    constexpr std::size_t longest = 64;
    if (static_cast<std::size_t>(buffer_ + sizeof buffer_ - end_) < longest) {
        flush();
    }
    char* start = end_;
    end_ = nlohmann::detail::to_chars(end_, end_ + longest, value);
    if (numbers_) {
        numbers_->keep(value, std::string_view(start, static_cast<std::size_t>(end_ - start)));
    }
    return *this;
}

JsonLineWriter& JsonLineWriter::integer(long long value) {
    separate();
    std::array<char, 24> digits{};
    auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    put(digits.data(), static_cast<std::size_t>(end - digits.data()));
    return *this;
}

JsonLineWriter& JsonLineWriter::boolean(bool value) {
    separate();
    value ? put("true", 4) : put("false", 5);
    return *this;
}

JsonLineWriter& JsonLineWriter::null() {
    separate();
    put("null", 4);
    return *this;
}

JsonLineWriter& JsonLineWriter::beginObject() {
    separate();
    put('{');
    first_ = true;
    return *this;
}

JsonLineWriter& JsonLineWriter::endObject() {
    put('}');
    first_ = false;
    return *this;
}

JsonLineWriter& JsonLineWriter::beginArray() {
    separate();
    put('[');
    first_ = true;
    return *this;
}

JsonLineWriter& JsonLineWriter::endArray() {
    put(']');
    first_ = false;
    return *this;
}

} // namespace glassfin::cli
