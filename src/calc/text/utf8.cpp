#include "calc/text/utf8.h"

namespace glassfin {
namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The range the second byte must fall in after `lead`; this is where overlong forms,
// surrogates and code points above U+10FFFF are excluded (Unicode Table 3-7).
struct SecondByteRange {
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

SecondByteRange secondByteRange(unsigned char lead) {
    switch (lead) {
    case 0xE0:
        return {0xA0, 0xBF};
    case 0xED:
        return {0x80, 0x9F};
    case 0xF0:
        return {0x90, 0xBF};
    case 0xF4:
        return {0x80, 0x8F};
    default:
        return {};
    }
}

std::size_t sequenceSizeOf(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0; // C0, C1 (overlong only), F5..FF and continuation bytes never lead
}

} // namespace

std::size_t utf8IllFormedLength(std::string_view text) {
    auto lead = static_cast<unsigned char>(text[0]);
    std::size_t size = sequenceSizeOf(lead);
    if (size < 2 || text.size() < 2) {
        return 1;
    }
    auto range = secondByteRange(lead);
    auto second = static_cast<unsigned char>(text[1]);
    if (second < range.low || second > range.high) {
        return 1;
    }
    std::size_t good = 2;
    while (good < size && good < text.size() &&
           isContinuation(static_cast<unsigned char>(text[good]))) {
        ++good;
    }
    return good;
}

std::size_t utf8SequenceLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    auto lead = static_cast<unsigned char>(text[0]);
    std::size_t size = sequenceSizeOf(lead);
    if (size <= 1 || text.size() < size) {
        return size == 1 ? 1 : 0;
    }
    auto range = secondByteRange(lead);
    auto second = static_cast<unsigned char>(text[1]);
    if (second < range.low || second > range.high) {
        return 0;
    }
    for (std::size_t k = 2; k < size; ++k) {
        if (!isContinuation(static_cast<unsigned char>(text[k]))) {
            return 0;
        }
    }
    return size;
}

std::size_t firstInvalidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Plain ASCII is by far the most common; skip it without the table.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t size = utf8SequenceLength(text.substr(i));
        if (size == 0) {
            return i;
        }
        i += size;
    }
    return std::string_view::npos;
}

bool isValidUtf8(std::string_view text) {
    return firstInvalidUtf8(text) == std::string_view::npos;
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        std::size_t size = utf8SequenceLength(text);
        if (size > 0) {
            out.append(text.substr(0, size));
            text.remove_prefix(size);
        } else {
            out += "\xEF\xBF\xBD";
            text.remove_prefix(utf8IllFormedLength(text));
        }
    }
    return out;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t taken = 0; taken < count && end < text.size(); ++taken) {
        std::size_t size = utf8SequenceLength(text.substr(end));
        end += size == 0 ? 1 : size;
    }
    return text.substr(0, end);
}

char32_t utf8CodePoint(std::string_view sequence) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
    static constexpr unsigned char leadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = byte(0) & leadMask[sequence.size()];
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        c = (c << 6) | (byte(i) & 0x3Fu);
    }
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace glassfin
