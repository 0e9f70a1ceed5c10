#pragma once
// The calculation steps of one design basis, for one run of a command. The calculate
// command runs every basis through this one interface; each step keeps its results for the
// steps after it and for whoever shows them.

#include "calc/checks/check_record.h"
#include "calc/checks/value_key.h"
#include "calc/input/basis.h"
#include "calc/input/design_input.h"
#include "calc/input/messages.h"
#include "calc/interfaces/command_interfaces.h"

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace glassfin {

class BasisSteps : public LineSource {
  public:
    virtual ~BasisSteps() = default;

    // The loads and the panel checks. A result beyond the number range stops.
    virtual std::optional<InputStop> calculatePanel(const DesignInput& input) = 0;
    // What the engineer must be told about a case the code does not cover (an intensity
    // outside 6 to 8); the case is computed all the same.
    virtual std::optional<Message> scopeWarning(const DesignInput& input) const = 0;
    virtual void showPanelLines(ResultPanel& results) const = 0;

    // After the fin part is read: the fin's required width, and the width the prompt would
    // offer. The prompt's text is not written here: a case that gives its width is never asked.
    virtual std::optional<InputStop> sizeFin(const DesignInput& input) = 0;
    // The same sizing without what only the prompt offers, for a search that sizes thousands
    // of fins.
    virtual std::optional<InputStop> sizeFinOnly(const DesignInput& input) {
        return sizeFin(input);
    }
    // Once sized: the prompt that offers a width. `previous` is the width chosen before (mm; 0
    // for none): a basis may offer it again while it still satisfies the sizing, and say so.
    virtual Prompt finWidthPrompt(double previous) const = 0;
    // Once sized: the least width the sizing rule and the code minimum allow, mm, as the
    // prompt states it.
    virtual double hrReq() const = 0;
    // The checks of the chosen width hr (mm), and of the sealant joint. Sizing and checking
    // again (another fin on the same panel) replaces the fin's results.
    virtual std::optional<InputStop> checkFin(const DesignInput& input, double hr) = 0;
    virtual void showFinLines(ResultPanel& results) const = 0;
    // A basis that writes its labels as texts as it goes (2003) has no lines to give.
    void visitLines(ResultLabel, const LineSink&) const override {}

    // Every check reached so far, panel first.
    virtual std::span<const CheckRecord> checks() const = 0;
    // The load combination a strength record's demand comes from; empty for a record of one
    // load only, or a basis of one combination.
    virtual std::string_view combinationOf(CheckId) const { return {}; }
    // Beside each of checks(), its combination (empty where it has none).
    std::vector<std::string_view> combinations() const {
        std::vector<std::string_view> list;
        for (const CheckRecord& record : checks()) {
            list.push_back(combinationOf(record.id));
        }
        return list;
    }

    // Every value reached, by the keys glassfin-cli writes them under, in a fixed order;
    // `lt` once the fin part is read.
    // Whoever takes the values: a callable borrowed for the one call, never kept, so that a
    // batch writing some fifty values a case pays no wrapper for it.
    class ValueSink {
      public:
        template <typename F>
        requires std::invocable<const F&, ValueKey, double> &&
            (!std::same_as<std::remove_cvref_t<F>, ValueSink>)ValueSink(const F& f)
            : taker_(std::addressof(f)), take_([](const void* taker, ValueKey key, double value) {
                  (*static_cast<const F*>(taker))(key, value);
              }) {}
        void operator()(ValueKey key, double value) const { take_(taker_, key, value); }

      private:
        const void* taker_;
        void (*take_)(const void*, ValueKey, double);
    };
    virtual void visitValues(const DesignInput& input, std::optional<double> lt,
                             const ValueSink& sink) const = 0;
};

} // namespace glassfin
