#pragma once
// Verdict lines that a window may set apart one by one: a label's lines are held in one
// text, one below the other, so that a label shows them without joining them again.

#include "calc/checks/check_table.h"

#include <cstddef>
#include <string>
#include <string_view>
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

} // namespace glassfin
