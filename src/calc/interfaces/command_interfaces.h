#pragma once
// What the calculate and output commands need from whoever runs them: the window, the
// command-line tool or a test.

#include "calc/checks/result_lines.h"
#include "calc/input/messages.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

// The two result labels: the panel's lines, and the lines of the fin and the sealant joint.
enum class ResultLabel { panelLines, finLines };

// A label's verdict lines, written only when they are asked for, from the records they tell
// of: the calculate command leaves them to whoever draws them.
class LineSource {
  public:
    // Each line of the label in the order shown; none where the label has no such lines.
    virtual void visitLines(ResultLabel label, const LineSink& line) const = 0;

  protected:
    ~LineSource() = default;
};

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
    // A label's lines are ready in `source`, the case's steps: a panel that shows them writes
    // them now, as it must not keep `source` beyond the case's outcome.
    virtual void linesReady(ResultLabel label, const LineSource& source) {
        ResultLines& lines = linesToWrite(label);
        source.visitLines(label, [&lines](const CheckRecord& record, std::string_view text) {
            lines.add(record, text);
        });
        showLines(label, lines);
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

// The labels' texts as ResultTexts holds them, but a basis's verdict lines left unwritten:
// whoever holds the case's outcome writes them from its steps where they go (glassfin-cli
// into its JSON line), or not at all.
class ResultsOnRequest : public ResultTexts {
  public:
    void linesReady(ResultLabel label, const LineSource&) override { ready_[index(label)] = true; }
    // Whether the steps hold the label's lines, shown as far as the run went.
    bool linesReadyIn(ResultLabel label) const { return ready_[index(label)]; }
    void clear() {
        panelLines.clear();
        finLines.clear();
        ready_ = {};
    }

  private:
    static std::size_t index(ResultLabel label) { return label == ResultLabel::panelLines ? 0 : 1; }
    std::array<bool, 2> ready_{};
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
