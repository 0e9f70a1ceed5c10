#include "calc/design/design_search.h"

#include "calc/calculate_command.h"
#include "calc/checks/case_verdict.h"
#include "calc/design/glass_weight.h"
#include "calc/input/design_input_reader.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace glassfin {
namespace {

// The case's fields with a panel's and a fin's keys laid over them.
class BuildUpSource : public FieldSource {
  public:
    BuildUpSource(const FieldSource& base, const BuildUp& panel, const BuildUp& fin) : base_(base) {
        lay(panel);
        setFin(fin);
    }
    void setFin(const BuildUp& fin) {
        for (Field field :
             {Field::finKind, Field::finPlyKind, Field::finT1, Field::finT2, Field::finType}) {
            laid_[static_cast<std::size_t>(field)] = nullptr;
        }
        lay(fin);
    }

    std::string_view text(Field field) const override {
        const std::string* laid = laid_[static_cast<std::size_t>(field)];
        return laid ? std::string_view(*laid) : base_.text(field);
    }
    std::string decimalPoint() const override { return base_.decimalPoint(); }

  private:
    void lay(const BuildUp& entry) {
        for (const BuildUpKey& key : entry.keys) {
            laid_[static_cast<std::size_t>(key.field)] = &key.text;
        }
    }

    const FieldSource& base_;
    std::array<const std::string*, fieldCount> laid_{};
};

// A stop at a field the catalogue does not set is the case's own: no build-up helps.
bool isCaseStop(const InputStop& stop) {
    return stop.field && !isPanelKey(*stop.field) && !isFinKey(*stop.field);
}

// What a combination is ranked by; the records are taken again for the few that are kept.
struct Ranked {
    double weight = 0;
    double ratio = 0;
    std::size_t panel = 0;
    std::size_t fin = 0;

    auto key() const { return std::tie(weight, ratio, panel, fin); }
};

struct Outcome {
    double hr = 0;
    double weight = 0;
    std::span<const CheckRecord> checks;
    const BasisSteps* steps = nullptr; // that reached the checks, alive with them
};

class Search {
  public:
    Search(const FieldSource& base, const Catalogue& catalogue)
        : base_(base), catalogue_(catalogue) {}

    // Runs every panel; `each` sees every combination that ran to its end. A panel whose
    // own checks fail is passed over when `skipFailingPanels`. False when the case stopped.
    template <typename Each> bool run(bool skipFailingPanels, Each&& each) {
        for (std::size_t p = 0; p < catalogue_.panels.size(); ++p) {
            if (!startPanel(p)) {
                if (caseStop_) {
                    return false;
                }
                continue;
            }
            if (skipFailingPanels && !allPass(steps_->checks())) {
                continue;
            }
            for (std::size_t f = 0; f < catalogue_.fins.size(); ++f) {
                if (auto outcome = runFin(f)) {
                    each(p, f, *outcome);
                }
            }
        }
        return true;
    }

    // One combination, on its own.
    std::optional<Outcome> runOne(std::size_t p, std::size_t f) {
        if (!startPanel(p)) {
            return std::nullopt;
        }
        return runFin(f);
    }

    std::optional<InputStop>& caseStop() { return caseStop_; }
    std::optional<InputStop>& firstEntryStop() { return firstEntryStop_; }

  private:
    bool stoppedBy(std::optional<InputStop> stop) {
        if (!stop) {
            return false;
        }
        if (isCaseStop(*stop)) {
            caseStop_ = std::move(stop);
        } else if (!firstEntryStop_) {
            firstEntryStop_ = std::move(stop);
        }
        return true;
    }

    bool startPanel(std::size_t p) {
        const BuildUp& panel = catalogue_.panels[p];
        if (catalogue_.fins.empty()) {
            return false;
        }
        source_.emplace(base_, panel, catalogue_.fins.front());
        input_ = DesignInput{};
        if (stoppedBy(readPanelPart(*source_, false, input_)) || !panel.fits(input_.a, input_.b)) {
            return false;
        }
        steps_ = stepsOf(input_.basis);
        return !stoppedBy(steps_->calculatePanel(input_));
    }

    std::optional<Outcome> runFin(std::size_t f) {
        const BuildUp& fin = catalogue_.fins[f];
        source_->setFin(fin);
        if (stoppedBy(readFinPart(*source_, input_)) || !fin.fits(input_.a, input_.b) ||
            stoppedBy(steps_->sizeFinOnly(input_))) {
            return std::nullopt;
        }
        double hr = steppedFinDepth(steps_->hrReq(), catalogue_.depthStep);
        if (stoppedBy(steps_->checkFin(input_, hr))) {
            return std::nullopt;
        }
        return Outcome{hr, wallGlassWeight(input_, hr), steps_->checks(), steps_.get()};
    }

    const FieldSource& base_;
    const Catalogue& catalogue_;
    std::optional<BuildUpSource> source_;
    DesignInput input_;
    std::unique_ptr<BasisSteps> steps_;
    std::optional<InputStop> caseStop_;
    std::optional<InputStop> firstEntryStop_;
};

DesignOption optionOf(std::size_t p, std::size_t f, const Outcome& outcome) {
    CaseVerdict verdict = caseVerdict(outcome.checks);
    DesignOption option{p,
                        f,
                        outcome.hr,
                        outcome.weight,
                        verdict.passes(),
                        std::vector<CheckRecord>(outcome.checks.begin(), outcome.checks.end()),
                        {}};
    option.combinations = outcome.steps->combinations();
    option.governing = verdict.governingAt;
    return option;
}

// The ratio an option is ranked by: its governing check's, as every output names it.
double governingRatio(const CaseVerdict& verdict) {
    return verdict.governing ? verdict.governing->ratio : 0;
}

} // namespace

DesignSearch searchDesigns(const FieldSource& caseFields, const Catalogue& catalogue,
                           std::size_t top) {
    DesignSearch result;
    Search search(caseFields, catalogue);
    std::vector<Ranked> passing;
    std::optional<Ranked> leastFailing;
    auto consider = [&](std::size_t p, std::size_t f, const Outcome& outcome) {
        CaseVerdict verdict = caseVerdict(outcome.checks);
        Ranked ranked{outcome.weight, governingRatio(verdict), p, f};
        if (verdict.passes()) {
            passing.push_back(ranked);
        } else if (!leastFailing ||
                   std::tie(ranked.ratio, ranked.weight, ranked.panel, ranked.fin) <
                       std::tie(leastFailing->ratio, leastFailing->weight, leastFailing->panel,
                                leastFailing->fin)) {
            leastFailing = ranked;
        }
    };
    // No combination on a failing panel can pass; those are run only when nothing passes,
    // to find the one that comes closest.
    if (!search.run(true, consider)) {
        result.stop = std::move(search.caseStop());
        return result;
    }
    if (passing.empty()) {
        leastFailing.reset();
        search.run(false, consider);
    }

    auto byRank = [](const Ranked& x, const Ranked& y) { return x.key() < y.key(); };
    std::size_t kept = std::min(top, passing.size());
    std::partial_sort(passing.begin(), passing.begin() + static_cast<std::ptrdiff_t>(kept),
                      passing.end(), byRank);
    for (std::size_t i = 0; i < kept; ++i) {
        if (auto outcome = search.runOne(passing[i].panel, passing[i].fin)) {
            result.options.push_back(optionOf(passing[i].panel, passing[i].fin, *outcome));
        }
    }
    if (passing.empty() && leastFailing) {
        if (auto outcome = search.runOne(leastFailing->panel, leastFailing->fin)) {
            result.leastFailing = optionOf(leastFailing->panel, leastFailing->fin, *outcome);
        }
    }
    if (result.options.empty() && !result.leastFailing) {
        result.firstEntryStop = std::move(search.firstEntryStop());
    }
    return result;
}

std::vector<BuildUpKey> optionKeys(const Catalogue& catalogue, const DesignOption& option) {
    std::vector<BuildUpKey> keys = catalogue.panels[option.panel].keys;
    const auto& fin = catalogue.fins[option.fin].keys;
    keys.insert(keys.end(), fin.begin(), fin.end());
    return keys;
}

} // namespace glassfin
