#pragma once
// Verdict lines that a window may set apart one by one: a label's lines are held in one
// text, one below the other, so that a label shows them without joining them again.

#include "calc/checks/check_record.h"
#include "calc/checks/check_table.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace glassfin {

// One verdict line with its own text.
struct ResultLine {
    CheckId id = CheckId::panelStrength; // the check it tells of
    std::string text;
    bool fails = false;
    bool advisory = false;
};

class ResultLines {
  public:
    struct Line {
        CheckId id = CheckId::panelStrength; // the check it tells of
        std::size_t begin = 0;
        std::size_t size = 0;
        bool fails = false;
        bool advisory = false;
    };

    void reserve(std::size_t lines, std::size_t characters) {
        lines_.reserve(lines);
        text_.reserve(characters);
    }
    void add(CheckId id, std::string_view text, bool fails, bool advisory) {
        if (!lines_.empty()) {
            text_ += '\n';
        }
        lines_.push_back(Line{id, text_.size(), text.size(), fails, advisory});
        text_ += text;
    }
    // The line of a record, set apart as the case verdict judges it.
    void add(const CheckRecord& record, std::string_view text) {
        add(record.id, text, failsCase(record), record.advisory());
    }
    void clear() {
        lines_.clear();
        text_.clear();
    }

    // Every line, one below the other.
    const std::string& text() const { return text_; }
    std::string_view textOf(const Line& line) const {
        return std::string_view(text_).substr(line.begin, line.size);
    }

    bool empty() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }
    const Line& operator[](std::size_t i) const { return lines_[i]; }
    std::vector<Line>::const_iterator begin() const { return lines_.begin(); }
    std::vector<Line>::const_iterator end() const { return lines_.end(); }

  private:
    std::vector<Line> lines_;
    std::string text_;
};

// Whoever takes verdict lines one by one, each with the record it tells of and a text that
// lasts for the call: a callable borrowed for the one call, never kept, so that lines written
// straight into their output cost no string.
class LineSink {
  public:
    template <typename F>
    requires std::invocable<const F&, const CheckRecord&, std::string_view> &&
        (!std::same_as<std::remove_cvref_t<F>, LineSink>)LineSink(const F& f)
        : taker_(std::addressof(f)),
          take_([](const void* taker, const CheckRecord& record, std::string_view text) {
              (*static_cast<const F*>(taker))(record, text);
          }) {}
    void operator()(const CheckRecord& record, std::string_view text) const {
        take_(taker_, record, text);
    }

  private:
    const void* taker_;
    void (*take_)(const void*, const CheckRecord&, std::string_view);
};

} // namespace glassfin
