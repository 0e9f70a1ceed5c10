#pragma once
// The report as a word processor holds it: paragraphs of text, and whether the final
// formatting has been applied.

#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

class ReportDocument {
  public:
    ReportDocument() : paragraphs_(1) {}

    // Types at the end: each "\r" closes the current paragraph and opens a new one. Control
    // characters other than the tab, which no document can hold, are left out; ill-formed
    // UTF-8 is typed as U+FFFD.
    void type(std::string_view text);
    void format() { formatted_ = true; }

    // Every paragraph, the last one being the one still open (empty after a final "\r").
    const std::vector<std::string>& paragraphs() const { return paragraphs_; }
    bool formatted() const { return formatted_; }

    // One paragraph per line, each ended by "\n", the last (open) one included: what was
    // typed with "\r" written as "\n", then the end of the last line.
    std::string plainText() const;

  private:
    std::vector<std::string> paragraphs_;
    bool formatted_ = false;
};

} // namespace glassfin
