#pragma once
// What the calculate and output commands need from whoever runs them: the window, the
// command-line tool or a test.

#include "messages.h"

#include <optional>
#include <string>
#include <vector>

namespace glassfin {

enum class ResultLabel { Label33, Label34 };

// A verdict line that a window may set apart when it fails.
struct ResultLine {
    std::string_view id; // the check it tells of
    std::string text;
    bool fails = false;
    bool advisory = false;
};

class ResultPanel {
  public:
    virtual ~ResultPanel() = default;
    virtual void replace(ResultLabel label, const std::string& line) = 0;
    virtual void append(ResultLabel label, const std::string& line) = 0;
    // A label's whole text as lines of their own; without a window to colour them, the
    // lines one below the other.
    virtual void showLines(ResultLabel label, const std::vector<ResultLine>& lines) {
        replace(label, joinedLines(lines));
    }

    static std::string joinedLines(const std::vector<ResultLine>& lines) {
        std::size_t size = lines.size();
        for (const ResultLine& line : lines) {
            size += line.text.size();
        }
        std::string text;
        text.reserve(size);
        for (const ResultLine& line : lines) {
            if (!text.empty()) {
                text += '\n';
            }
            text += line.text;
        }
        return text;
    }
};

// The two labels held as texts, where there is no window to show them.
class ResultTexts : public ResultPanel {
  public:
    std::string label33;
    std::string label34;
    void replace(ResultLabel label, const std::string& line) override { of(label) = line; }
    void append(ResultLabel label, const std::string& line) override { of(label) += line; }
    // The joined text moved in, not copied.
    void showLines(ResultLabel label, const std::vector<ResultLine>& lines) override {
        of(label) = joinedLines(lines);
    }

  private:
    std::string& of(ResultLabel label) { return label == ResultLabel::Label33 ? label33 : label34; }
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
    double Lbxz = 0;            // fin width chosen at the last prompt, mm
    bool outputEnabled = false; // 输 出 is enabled by the first complete calculation
};

} // namespace glassfin
