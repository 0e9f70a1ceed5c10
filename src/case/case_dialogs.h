#pragma once
// The dialogs of a case read from a file or a schedule: nobody is there to answer them.

#include "calc/interfaces/command_interfaces.h"

#include <optional>
#include <string>

namespace glassfin {

// Answers the fin-width prompt with the case's hr, or with the prompt's default. A file
// cannot answer twice: a second prompt means the answer was unusable, and cancels.
class CaseDialogs : public Dialogs {
  public:
    explicit CaseDialogs(std::optional<std::string> hr) : hr_(std::move(hr)) {}

    // Nobody reads a message here: what is said of a case comes from the outcome.
    void showMessage(const Message&) override {}
    std::optional<std::string> prompt(const Prompt& p) override;

  private:
    std::optional<std::string> hr_;
    int asked_ = 0;
};

} // namespace glassfin
