#pragma once
// The one sequence every command runs a case through: the panel part read, the basis's
// steps, the scope warning, the fin part read, the fin sized, its width chosen, the fin
// checked. What a command does on the way (the window's panel lines, the 2003 report's
// sections) it does in its hooks; a stop is shown and ends the run where it was reached.

#include "calc/basis2003/steps.h"
#include "calc/basis2021/steps.h"
#include "calc/checks/check_record.h"
#include "calc/input/design_input.h"
#include "calc/input/field_source.h"
#include "calc/interfaces/basis_steps.h"
#include "calc/interfaces/command_interfaces.h"

#include <memory>
#include <optional>
#include <span>
#include <variant>

namespace glassfin {

// The steps of a basis, for one run of a command.
std::unique_ptr<BasisSteps> stepsOf(Basis basis);

enum class CommandEnd {
    Completed, // every verdict written, 输 出 enabled
    Stopped,   // a message ended the command
    Cancelled, // the engineer cancelled the fin-width prompt
};

// The steps of one case, held in its outcome: those of its basis in place, so that a run
// costs no allocation; those a hook made, on the heap it made them on.
class CaseSteps {
  public:
    void emplace(Basis basis);
    void adopt(std::unique_ptr<BasisSteps> steps) { made_ = std::move(steps); }

    BasisSteps* get() const;
    explicit operator bool() const { return get() != nullptr; }
    BasisSteps* operator->() const { return get(); }
    BasisSteps& operator*() const { return *get(); }

  private:
    // As the pointer it stands for: a const outcome still lends its steps to their readers.
    mutable std::variant<std::monostate, basis2003::Steps, basis2021::Steps> own_;
    std::unique_ptr<BasisSteps> made_;
};

struct CaseOutcome {
    CommandEnd end = CommandEnd::Completed;
    std::optional<InputStop> stop;
    DesignInput input;
    // The steps of the case's basis with every result they reached; none when the case
    // could not be read.
    CaseSteps steps;
    std::optional<double> lt; // once the fin part is read, also when its rule stops
    // A warning shown on the way that did not stop the command (an intensity outside 6 to 8).
    std::optional<Message> warning;
    // The fin width in use: the one the run was given, else the one chosen at the prompt.
    std::optional<double> hr;

    // Every check the command reached, in the order it ran them.
    std::span<const CheckRecord> checks() const {
        return steps ? steps->checks() : std::span<const CheckRecord>{};
    }
    // Every check ran, and every one that could fail the case passes.
    bool passes() const { return end == CommandEnd::Completed && allPass(checks()); }
};

class CaseHooks {
  public:
    virtual ~CaseHooks() = default;
    // The steps the case runs with; none: those of the basis it was read with.
    virtual std::unique_ptr<BasisSteps> stepsFor(Basis) { return nullptr; }
    // The panel computed, its scope warning shown.
    virtual void panelCalculated(const DesignInput&, const BasisSteps&) {}
    // The fin sized, before its width is chosen.
    virtual void finSized(const DesignInput&, const BasisSteps&) {}
};

struct CaseRunOptions {
    bool withProjectName = false;
    bool listsChecked = false; // checkListFields has passed already
    // The width the case goes on with; none: the prompt asks for it.
    std::optional<double> finWidth;
};

// Asks for the fin width until the answer is a number greater than 0 (read with the
// given decimal point). No value when the engineer cancels.
std::optional<double> askFinWidth(Dialogs& dialogs, const Prompt& prompt,
                                  std::string_view decimalPoint);

// A completed run keeps its fin width in `state`.
CaseOutcome runCase(const FieldSource& fields, Dialogs& dialogs, WindowState& state,
                    const CaseRunOptions& options, CaseHooks& hooks);

} // namespace glassfin
