#pragma once
// What the calculate and output commands need from whoever runs them: the window, the
// command-line tool or a test.

#include "calc/checks/result_lines.h"
#include "calc/input/messages.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace glassfin {

// The two result labels: the panel's lines, and the lines of the fin and the sealant joint.
enum class ResultLabel { panelLines, finLines };

class ResultPanel {
  public:
    virtual ~ResultPanel() = default;
    virtual void replace(ResultLabel label, const std::string& line) = 0;
    virtual void append(ResultLabel label, const std::string& line) = 0;
    // A label's whole text as lines of their own; without a window to colour them, the
    // lines one below the other.
    virtual void showLines(ResultLabel label, const ResultLines& lines) {
        replace(label, lines.text());
    }

    // Where the steps write a label's text or lines before they show them: the panel's own
    // room, emptied, so that a panel showing case after case writes them without allocating.
    std::string& textToWrite() {
        text_.clear();
        return text_;
    }
    ResultLines& linesToWrite(ResultLabel label) {
        ResultLines& lines = lines_[label == ResultLabel::panelLines ? 0 : 1];
        lines.clear();
        return lines;
    }

  private:
    std::string text_;
    std::array<ResultLines, 2> lines_;
};

// The two labels held as texts, where there is no window to show them.
class ResultTexts : public ResultPanel {
  public:
    std::string panelLines;
    std::string finLines;
    void replace(ResultLabel label, const std::string& line) override { of(label) = line; }
    void append(ResultLabel label, const std::string& line) override { of(label) += line; }
    void showLines(ResultLabel label, const ResultLines& lines) override {
        of(label) = lines.text();
    }

  private:
    std::string& of(ResultLabel label) {
        return label == ResultLabel::panelLines ? panelLines : finLines;
    }
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual void showMessage(const Message& message) = 0;
    // The text typed, or no value when the engineer cancels.
    virtual std::optional<std::string> prompt(const Prompt& prompt) = 0;
};

// What the window holds between commands besides its fields.
struct WindowState {
    double hr = 0;              // fin width chosen at the last prompt, mm
    bool outputEnabled = false; // 输 出 is enabled by the first complete calculation
};

} // namespace glassfin
