#pragma once
// Small stand-ins for the window, used by the command tests.

#include "calc/input/field_source.h"
#include "calc/interfaces/command_interfaces.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace glassfin::testing {

// The window as it opens on 北京 (0.45 kN/m², intensity 8), with some fields changed.
class CaseFields : public FieldSource {
  public:
    CaseFields(std::map<Field, std::string> changed = {}, std::string point = ".")
        : changed_(std::move(changed)), point_(std::move(point)) {}
    std::string_view text(Field field) const override {
        if (auto it = changed_.find(field); it != changed_.end()) {
            return it->second;
        }
        switch (field) {
        case Field::city:
            return "北京";
        case Field::W0:
            return "0.45";
        case Field::intensity:
            return "8";
        default:
            return startValue(field);
        }
    }
    std::string decimalPoint() const override { return point_; }
    void set(Field field, std::string text) { changed_[field] = std::move(text); }

  private:
    std::map<Field, std::string> changed_;
    std::string point_;
};

// The labels, and every call that wrote them ("replace 33: ...") in call order.
class Labels : public ResultTexts {
  public:
    std::vector<std::string> calls;
    void replace(ResultLabel label, const std::string& line) override {
        ResultTexts::replace(label, line);
        calls.push_back("replace " + name(label) + ": " + line);
    }
    void append(ResultLabel label, const std::string& line) override {
        ResultTexts::append(label, line);
        calls.push_back("append " + name(label) + ": " + line);
    }

  private:
    static std::string name(ResultLabel label) {
        return label == ResultLabel::panelLines ? "33" : "34";
    }
};

// Answers prompts from a script; an exhausted script cancels.
class ScriptedDialogs : public Dialogs {
  public:
    explicit ScriptedDialogs(std::deque<std::optional<std::string>> script = {"250"})
        : answers(std::move(script)) {}
    std::deque<std::optional<std::string>> answers;
    std::vector<Message> messages;
    std::vector<Prompt> prompts;

    void showMessage(const Message& message) override { messages.push_back(message); }
    std::optional<std::string> prompt(const Prompt& p) override {
        prompts.push_back(p);
        if (answers.empty()) {
            return std::nullopt;
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace glassfin::testing
