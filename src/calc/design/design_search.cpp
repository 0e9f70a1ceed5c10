#include "calc/design/design_search.h"

#include "calc/calculate_command.h"
#include "calc/checks/case_verdict.h"
#include "calc/codes/fin_rules.h"
#include "calc/design/fixed_check_advice.h"
#include "calc/design/glass_weight.h"
#include "calc/input/design_input_reader.h"
#include "calc/input/glass_kinds.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <queue>
#include <tuple>

namespace glassfin {
namespace {

// The case's fields with a panel's and a fin's keys laid over them.
class BuildUpSource : public FieldSource {
  public:
    BuildUpSource(const FieldSource& base, const BuildUp& panel, const BuildUp& fin) : base_(base) {
        lay(panel);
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

// The fin's fields of a read input, laid onto another.
void takeFinPart(DesignInput& to, const DesignInput& from) {
    to.finKind = from.finKind;
    to.isLaminatedFin = from.isLaminatedFin;
    to.finPlyKind = from.finPlyKind;
    to.finT1Text = from.finT1Text;
    to.finT1 = from.finT1;
    to.finT2Text = from.finT2Text;
    to.finT2 = from.finT2;
    to.lt = from.lt;
    to.finType = from.finType;
    to.finStyle = from.finStyle;
}

// One combination at the depth it ended at: passing, or its best try.
struct Tried {
    std::size_t panel = 0;
    std::size_t fin = 0;
    double hr = 0;
    double weight = 0;
    double leastWeight = 0; // at the least depth
    bool passes = false;
    std::size_t failing = 0;
    double ratio = 0;
    CheckRecord governing;

    auto passingKey() const { return std::tie(weight, ratio, panel, fin); }
    auto closestKey() const { return std::tie(failing, ratio, weight, panel, fin); }
};

// The best `n` by a key, the worst on top to be dropped first.
template <auto Key> class Best {
  public:
    explicit Best(std::size_t n) : n_(n) {}
    void offer(const Tried& tried) {
        if (n_ == 0) {
            return;
        }
        if (heap_.size() == n_) {
            if (!((tried.*Key)() < (heap_.top().*Key)())) {
                return;
            }
            heap_.pop();
        }
        heap_.push(tried);
    }
    bool full() const { return n_ > 0 && heap_.size() == n_; }
    const Tried& worst() const { return heap_.top(); }
    std::vector<Tried> sorted() {
        std::vector<Tried> all;
        while (!heap_.empty()) {
            all.push_back(heap_.top());
            heap_.pop();
        }
        std::reverse(all.begin(), all.end());
        return all;
    }

  private:
    struct Worse {
        bool operator()(const Tried& x, const Tried& y) const { return (x.*Key)() < (y.*Key)(); }
    };
    std::size_t n_;
    std::priority_queue<Tried, std::vector<Tried>, Worse> heap_;
};

// The ratio of each check at the depth before, by check; none for a check not reached.
class EarlierRatios {
  public:
    void keep(std::span<const CheckRecord> records) {
        reached_.fill(false);
        for (const CheckRecord& r : records) {
            auto at = static_cast<std::size_t>(r.id);
            reached_[at] = true;
            ratios_[at] = r.ratio;
        }
    }
    // Whether a failing check could still pass deeper: its ratio fell with the last step.
    bool anyImproves(std::span<const CheckRecord> now) const {
        for (const CheckRecord& r : now) {
            auto at = static_cast<std::size_t>(r.id);
            if (failsCase(r) && reached_[at] && r.ratio < ratios_[at]) {
                return true;
            }
        }
        return false;
    }

  private:
    std::array<bool, checkIdCount> reached_{};
    std::array<double, checkIdCount> ratios_{};
};

// What a depth tried needs of the case verdict, without its lists.
struct DepthVerdict {
    std::size_t failing = 0;
    std::optional<std::size_t> governing;
};

DepthVerdict depthVerdict(std::span<const CheckRecord> records) {
    DepthVerdict v;
    for (const CheckRecord& r : records) {
        v.failing += failsCase(r) ? 1 : 0;
    }
    v.governing = governingIndex(records);
    return v;
}

class Search {
  public:
    Search(const FieldSource& base, const Catalogue& catalogue, const DesignFilters& filters)
        : base_(base), catalogue_(catalogue),
          maxDepth_(std::min(catalogue.maxDepth, filters.maxDepth.value_or(catalogue.maxDepth))) {
        readEntries(filters);
    }

    std::optional<InputStop>& caseStop() { return caseStop_; }
    std::optional<InputStop>& firstEntryStop() { return firstEntryStop_; }
    bool stopped() const { return caseStop_.has_value(); }

    // The panels that were read, lightest first.
    const std::vector<std::size_t>& panelOrder() const { return panelOrder_; }
    double panelWeight(std::size_t p) const { return panels_[p].weight; }

    // The panel's loads and own checks; false when it stopped.
    bool startPanel(std::size_t p) {
        steps_ = stepsOf(panels_[p].input.basis);
        // The panel's part of the input, copied once for all its fins.
        work_ = panels_[p].input;
        return !stoppedBy(steps_->calculatePanel(panels_[p].input));
    }
    std::span<const CheckRecord> checks() const { return steps_->checks(); }

    // Every fin on the started panel, lightest blades first; none heavier than `bound`.
    template <typename Bound, typename Each>
    void runFins(std::size_t p, Bound&& bound, Each&& each) {
        for (std::size_t f : finOrder_) {
            if (auto tried = tryFin(p, f, bound(p))) {
                each(*tried);
            }
        }
    }

    // The fin down its depths until every check passes, no failing check improves, the
    // depth passes the deepest or the weight the bound.
    std::optional<Tried> tryFin(std::size_t p, std::size_t f, std::optional<double> bound) {
        DesignInput& input = laid(f);
        if (!catalogue_.fins[f].fits(input.a, input.b)) {
            return std::nullopt;
        }
        const double step = catalogue_.depthStep;
        const int blades = finBlades(input.finType);
        // No basis sizes a fin below the code's least width: a fin too heavy even at that depth
        // would stop at its first depth, and is passed by unsized. (A stop of the case itself
        // stops the first fin sized, before any bound.)
        if (bound &&
            wallGlassWeight(input, blades, steppedFinDepth(minimumFinWidth, step)) > *bound) {
            return std::nullopt;
        }
        if (stoppedBy(steps_->sizeFinOnly(input))) {
            return std::nullopt;
        }
        const double least = steppedFinDepth(steps_->hrReq(), step);
        const double leastWeight = wallGlassWeight(input, blades, least);
        std::optional<Tried> best;
        EarlierRatios before;
        // Counted from the least depth, so that the steps add up without drift.
        for (int n = 0;; ++n) {
            double depth = least + n * step;
            if (depth > maxDepth_ * (1 + 1e-12)) {
                break;
            }
            double weight = wallGlassWeight(input, blades, depth);
            if (bound && weight > *bound) {
                break;
            }
            if (stoppedBy(steps_->checkFin(input, depth))) {
                break;
            }
            std::span<const CheckRecord> now = steps_->checks();
            // As caseVerdict decides it: passing with no failing record, governed by the same.
            DepthVerdict verdict = depthVerdict(now);
            Tried tried{p,
                        f,
                        depth,
                        weight,
                        leastWeight,
                        verdict.failing == 0,
                        verdict.failing,
                        verdict.governing ? now[*verdict.governing].ratio : 0,
                        verdict.governing ? now[*verdict.governing] : CheckRecord{}};
            if (!best || tried.closestKey() < best->closestKey()) {
                best = tried;
            }
            if (tried.passes || (n > 0 && !before.anyImproves(now))) {
                break;
            }
            before.keep(now);
        }
        return best;
    }

    // One combination at a depth, with every record.
    std::optional<DesignOption> runOne(std::size_t p, std::size_t f, double depth) {
        if (!startPanel(p)) {
            return std::nullopt;
        }
        DesignInput& input = laid(f);
        if (stoppedBy(steps_->sizeFinOnly(input)) || stoppedBy(steps_->checkFin(input, depth))) {
            return std::nullopt;
        }
        std::span<const CheckRecord> checks = steps_->checks();
        CaseVerdict verdict = caseVerdict(checks);
        DesignOption option{p,
                            f,
                            depth,
                            wallGlassWeight(input, depth),
                            verdict.passes(),
                            std::vector<CheckRecord>(checks.begin(), checks.end()),
                            steps_->combinations(),
                            verdict.governingAt};
        return option;
    }

  private:
    struct PanelPart {
        DesignInput input;
        double weight = 0; // the panel's glass alone, kN/m²
    };
    struct FinPart {
        std::optional<DesignInput> input; // none: filtered out or stopped
    };

    bool stoppedBy(std::optional<InputStop> stop) {
        if (!stop) {
            return false;
        }
        if (isCaseStop(*stop)) {
            if (!caseStop_) {
                caseStop_ = std::move(stop);
            }
        } else if (!firstEntryStop_) {
            firstEntryStop_ = std::move(stop);
        }
        return true;
    }

    // Each entry read once for the case, not once per combination.
    void readEntries(const DesignFilters& filters) {
        panels_.resize(catalogue_.panels.size());
        fins_.resize(catalogue_.fins.size());
        if (catalogue_.fins.empty()) {
            return;
        }
        const BuildUp& anyFin = catalogue_.fins.front();
        std::string_view casePanelKind = base_.text(Field::panelKind);
        for (std::size_t p = 0; p < catalogue_.panels.size() && !caseStop_; ++p) {
            const BuildUp& panel = catalogue_.panels[p];
            const std::string* kind = panel.text(Field::panelKind);
            if ((filters.keepPanelKind && (!kind || *kind != casePanelKind)) ||
                (filters.laminatedPanelsOnly && (!kind || *kind != kinds::laminated))) {
                continue;
            }
            BuildUpSource source(base_, panel, anyFin);
            DesignInput& input = panels_[p].input;
            if (stoppedBy(readPanelPart(source, false, input)) || !panel.fits(input.a, input.b)) {
                continue;
            }
            panels_[p].weight = wallGlassWeight(input, 0);
            panelOrder_.push_back(p);
        }
        if (caseStop_) {
            return;
        }
        const BuildUp& anyPanel = catalogue_.panels.front();
        for (std::size_t f = 0; f < catalogue_.fins.size(); ++f) {
            const BuildUp& fin = catalogue_.fins[f];
            const std::string* kind = fin.text(Field::finKind);
            if (filters.laminatedFinsOnly && (!kind || *kind != kinds::laminated)) {
                continue;
            }
            BuildUpSource source(base_, anyPanel, fin);
            DesignInput input;
            if (!stoppedBy(readFinPart(source, input))) {
                fins_[f].input = std::move(input);
                finOrder_.push_back(f);
            }
        }
        auto finGlass = [this](std::size_t f) {
            const DesignInput& in = *fins_[f].input;
            return finBlades(in.finType) * in.lt;
        };
        std::stable_sort(finOrder_.begin(), finOrder_.end(),
                         [&](std::size_t x, std::size_t y) { return finGlass(x) < finGlass(y); });
        std::stable_sort(
            panelOrder_.begin(), panelOrder_.end(),
            [this](std::size_t x, std::size_t y) { return panels_[x].weight < panels_[y].weight; });
    }

    // The started panel's input with the fin's part laid over it.
    DesignInput& laid(std::size_t f) {
        takeFinPart(work_, *fins_[f].input);
        return work_;
    }

    const FieldSource& base_;
    const Catalogue& catalogue_;
    double maxDepth_;
    std::vector<PanelPart> panels_;
    std::vector<FinPart> fins_;
    std::vector<std::size_t> panelOrder_;
    std::vector<std::size_t> finOrder_;
    DesignInput work_;
    std::unique_ptr<BasisSteps> steps_;
    std::optional<InputStop> caseStop_;
    std::optional<InputStop> firstEntryStop_;
};

constexpr std::size_t passedOverShown = 5;

// A failing check's ratio over every combination tried.
struct FixedTrack {
    CheckRecord first;
    double low = 0;
    double high = 0;
    std::size_t failed = 0;
};

} // namespace

DesignSearch searchDesigns(const FieldSource& caseFields, const Catalogue& catalogue,
                           std::size_t top, const DesignFilters& filters) {
    DesignSearch result;
    top = std::min(top, maxDesignTop);
    Search search(caseFields, catalogue, filters);
    if (search.stopped()) {
        result.stop = std::move(search.caseStop());
        return result;
    }
    Best<&Tried::passingKey> passing(top);
    Best<&Tried::passingKey> lighter(passedOverShown);
    std::vector<PassedOver> failingPanels;
    auto bound = [&passing](std::size_t) -> std::optional<double> {
        return passing.full() ? std::optional<double>(passing.worst().weight) : std::nullopt;
    };
    // No combination on a failing panel can pass: such a panel is passed over as a whole.
    for (std::size_t p : search.panelOrder()) {
        if (passing.full() && search.panelWeight(p) > passing.worst().weight) {
            break; // lightest first: no panel after it can come into the best
        }
        if (!search.startPanel(p)) {
            if (search.stopped()) {
                result.stop = std::move(search.caseStop());
                return result;
            }
            continue;
        }
        CaseVerdict own = caseVerdict(search.checks());
        if (!own.passes()) {
            if (failingPanels.size() < passedOverShown && own.governing) {
                failingPanels.push_back({p, std::nullopt, search.panelWeight(p), *own.governing});
            }
            continue;
        }
        search.runFins(p, bound, [&](const Tried& tried) {
            if (tried.passes) {
                passing.offer(tried);
            } else {
                Tried light = tried;
                light.weight = tried.leastWeight;
                lighter.offer(light);
            }
        });
        if (search.stopped()) {
            result.stop = std::move(search.caseStop());
            return result;
        }
    }
    for (const Tried& kept : passing.sorted()) {
        if (auto option = search.runOne(kept.panel, kept.fin, kept.hr)) {
            result.options.push_back(std::move(*option));
        }
    }
    if (!result.options.empty()) {
        double rankOne = result.options.front().weight;
        std::vector<PassedOver> passed = failingPanels;
        for (const Tried& t : lighter.sorted()) {
            passed.push_back({t.panel, t.fin, t.weight, t.governing});
        }
        std::erase_if(passed, [rankOne](const PassedOver& x) { return !(x.weight < rankOne); });
        std::stable_sort(passed.begin(), passed.end(),
                         [](const auto& x, const auto& y) { return x.weight < y.weight; });
        passed.resize(std::min(passed.size(), passedOverShown));
        result.passedOver = std::move(passed);
        return result;
    }

    // Nothing passes: every combination, failing panels too, for the closest.
    Best<&Tried::closestKey> closest(std::max<std::size_t>(top, 1));
    std::vector<FixedTrack> tracks;
    std::size_t tried = 0;
    for (std::size_t p : search.panelOrder()) {
        if (!search.startPanel(p)) {
            continue;
        }
        auto unbounded = [](std::size_t) { return std::optional<double>(); };
        search.runFins(p, unbounded, [&](const Tried& t) {
            closest.offer(t);
            ++tried;
            for (const CheckRecord& record : search.checks()) {
                if (!failsCase(record)) {
                    continue;
                }
                auto track = std::find_if(tracks.begin(), tracks.end(), [&](const FixedTrack& x) {
                    return x.first.id == record.id;
                });
                if (track == tracks.end()) {
                    tracks.push_back({record, record.ratio, record.ratio, 0});
                    track = tracks.end() - 1;
                }
                track->low = std::min(track->low, record.ratio);
                track->high = std::max(track->high, record.ratio);
                ++track->failed;
            }
        });
    }
    for (const Tried& kept : closest.sorted()) {
        if (auto option = search.runOne(kept.panel, kept.fin, kept.hr)) {
            result.closest.push_back(std::move(*option));
        }
    }
    if (!result.closest.empty()) {
        result.leastFailing = result.closest.front();
    }
    // A check that failed alike in every combination tried: no build-up changes it.
    for (const FixedTrack& track : tracks) {
        if (track.failed == tried && track.low == track.high) {
            result.fixedChecks.push_back({track.first, fixedCheckAdvice(track.first)});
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

std::string passedOverText(const Catalogue& catalogue, const PassedOver& passed) {
    std::string text = "更轻的 " + buildUpText(catalogue.panels[passed.panel]);
    if (passed.fin) {
        text += " + " + buildUpText(catalogue.fins[*passed.fin]);
    }
    return text + ":" + std::string(passed.failing.what) + " " + ratioText(passed.failing);
}

} // namespace glassfin
