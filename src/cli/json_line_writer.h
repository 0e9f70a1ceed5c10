#pragma once
// A JSON line written as it goes, into the caller's buffer: no document is built. Its bytes
// are those nlohmann's dump(-1) writes (with invalid UTF-8 replaced), which scripts and the
// tests compare against.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace glassfin::cli {

// The JSON form of the numbers written lately: a batch writes the same loads, limits and
// constants again and again, and the shortest form of a double is dear to find.
class NumberTexts {
  public:
    NumberTexts();
    // The text of `value` (finite) when it is held.
    std::string_view find(double value) const;
    void keep(double value, std::string_view text);

  private:
    struct Entry {
        std::uint64_t bits;
        std::uint8_t size;
        char text[31];
    };
    static constexpr std::size_t entries = 16384;
    static std::size_t slotOf(std::uint64_t bits) {
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> 50);
    }
    std::array<Entry, entries> entries_;
};

// The bytes go through a buffer of its own, handed to the caller's string when it fills, at
// flush() and when the writer ends: a line is some hundred small pieces.
class JsonLineWriter {
  public:
    // `numbers`: where the texts of numbers are kept between lines, when given.
    explicit JsonLineWriter(std::string& out, NumberTexts* numbers = nullptr)
        : out_(out), numbers_(numbers) {}
    ~JsonLineWriter() { flush(); }
    JsonLineWriter(const JsonLineWriter&) = delete;
    JsonLineWriter& operator=(const JsonLineWriter&) = delete;

    // What is written so far, in the caller's string.
    void flush();

    // A key is one of the program's own plain names, letters, digits and "_" (the tests hold
    // every one to that): it is written as it stands, the most written piece of a line.
    JsonLineWriter& key(std::string_view name) {
        separate();
        put('"');
        put(name.data(), name.size());
        put("\":", 2);
        afterKey_ = true;
        return *this;
    }
    // A key written as a literal: its length known here, it is copied whole.
    template <std::size_t N> JsonLineWriter& key(const char (&name)[N]) {
        constexpr std::size_t size = N - 1;
        static_assert(size + 3 <= sizeof buffer_, "a key longer than the buffer");
        separate();
        if (static_cast<std::size_t>(buffer_ + sizeof buffer_ - end_) < size + 3) {
            flush();
        }
        *end_++ = '"';
        std::memcpy(end_, name, size);
        end_ += size;
        *end_++ = '"';
        *end_++ = ':';
        afterKey_ = true;
        return *this;
    }
    JsonLineWriter& text(std::string_view value);
    // One text written in pieces, each escaped as text() escapes it: the bytes of text() of
    // the pieces joined, where no piece ends within a UTF-8 sequence.
    JsonLineWriter& beginText();
    JsonLineWriter& textPiece(std::string_view piece);
    JsonLineWriter& endText();
    JsonLineWriter& number(double value); // null when JSON cannot hold it
    JsonLineWriter& integer(long long value);
    JsonLineWriter& boolean(bool value);
    JsonLineWriter& null();
    JsonLineWriter& beginObject();
    JsonLineWriter& endObject();
    JsonLineWriter& beginArray();
    JsonLineWriter& endArray();

    // Bytes as they stand, into the buffer; a short piece (a key, a word) without a library
    // call.
    void put(const char* bytes, std::size_t size) {
        if (size <= 16 && size <= static_cast<std::size_t>(buffer_ + sizeof buffer_ - end_)) {
            for (std::size_t i = 0; i < size; ++i) {
                end_[i] = bytes[i];
            }
            end_ += size;
            return;
        }
        putLong(bytes, size);
    }
    void put(char c) {
        if (end_ == buffer_ + sizeof buffer_) {
            flush();
        }
        *end_++ = c;
    }

  private:
    void putLong(const char* bytes, std::size_t size);
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_) {
            put(',');
        }
        first_ = false;
    }
    std::string& out_;
    NumberTexts* numbers_;
    char buffer_[4096];
    char* end_ = buffer_;
    bool first_ = true;     // no value yet in the object or array just opened
    bool afterKey_ = false; // the value of a key comes next
};

// `value` as a JSON string, quotes included, appended to `out`.
void appendJsonText(std::string& out, std::string_view value);

} // namespace glassfin::cli
