#include "calc/basis2021/steps.h"

#include "calc/basis2021/make_steps.h"

#include "calc/basis2021/result_lines.h"

#include <algorithm>
#include <cmath>

namespace glassfin::basis2021 {

std::optional<InputStop> Steps::calculatePanel(const DesignInput& input) {
    auto panel = basis2021::calculatePanel(input);
    if (auto* stop = std::get_if<InputStop>(&panel)) {
        return std::move(*stop);
    }
    panel_.emplace(std::move(std::get<Panel>(panel)));
    return std::nullopt;
}

std::optional<Message> Steps::scopeWarning(const DesignInput& input) const {
    if (!panel_) {
        return std::nullopt;
    }
    std::string text = basis2021::scopeWarning(panel_->seismic).value_or("");
    bool laminated = input.isLaminated || input.isLaminatedFin;
    for (const std::string& warning :
         conditionWarnings(input.inputs2021.conditions, panel_->premises, laminated)) {
        text += (text.empty() ? "" : "\n") + warning;
    }
    if (text.empty()) {
        return std::nullopt;
    }
    return Message{text, warningTitle, Icon::Information};
}

void Steps::showPanelLines(ResultPanel& results) const {
    results.showLines(ResultLabel::panelLines, resultLines(panel_->records));
}

std::variant<Prompt, InputStop> Steps::sizeFin(const DesignInput& input) {
    if (auto stop = sizeFinOnly(input)) {
        return std::move(*stop);
    }
    return finWidthPrompt(*sizing_);
}

Prompt Steps::promptAfter(Prompt prompt, double previous) const {
    return sizing_ ? finWidthPrompt(*sizing_, previous) : prompt;
}

std::optional<InputStop> Steps::sizeFinOnly(const DesignInput& input) {
    sizing_.reset();
    finChecks_.reset();
    auto sizing = finSizing(input, *panel_);
    if (auto* stop = std::get_if<InputStop>(&sizing)) {
        return std::move(*stop);
    }
    sizing_.emplace(std::get<FinSizing>(sizing));
    return std::nullopt;
}

double Steps::requiredFinWidth() const {
    return std::max(sizing_->hr, minimumFinWidth);
}

std::optional<InputStop> Steps::checkFin(const DesignInput& input, double Lbxz) {
    finChecks_.reset();
    auto checks = basis2021::finChecks(input, *panel_, *sizing_, Lbxz);
    if (auto* stop = std::get_if<InputStop>(&checks)) {
        return std::move(*stop);
    }
    finChecks_.emplace(std::move(std::get<FinChecks>(checks)));
    return std::nullopt;
}

void Steps::showFinLines(ResultPanel& results) const {
    results.showLines(ResultLabel::finLines, resultLines(finChecks_->finAndSealantRecords()));
}

const std::vector<CheckRecord>& Steps::checks() const {
    static const std::vector<CheckRecord> none;
    return finChecks_ ? finChecks_->records : panel_ ? panel_->records : none;
}

std::string_view Steps::combinationOf(CheckId id) const {
    if (!panel_) {
        return {};
    }
    const auto& combined = panel_->strength.combined;
    if (id == CheckId::panelStrength || id == CheckId::panelStrengthOuter) {
        return combinationName(combined[0].governing);
    }
    if (id == CheckId::panelStrengthInner) {
        return combinationName(combined[1].governing);
    }
    if (id == CheckId::sealant) {
        return combinationName(panel_->loads.governing);
    }
    if (id == CheckId::finStrength && finChecks_) {
        return combinationName(finChecks_->load.governing);
    }
    return {};
}

void Steps::visitValues(const DesignInput&, std::optional<double> lt, const ValueSink& add) const {
    if (panel_) {
        const Panel& p = *panel_;
        add("gamma_0", p.premises.gamma0);
        add("eta_h", p.premises.etaH);
        add("eta_d", p.premises.etaD);
        add("mu_z", p.wind.muZ);
        add("mu_z_h", p.wind.muZh);
        add("beta_gz", p.wind.betaGz);
        add("mu_sl", p.wind.muSl);
        add("w0", p.wind.w0);
        add("Wk", p.wind.Wk);
        add("W", p.wind.W);
        add("alpha_max", p.seismic.alphaMax);
        add("GAK", p.seismic.GAK);
        add("qEAk", p.seismic.qEAk);
        add("qEA", p.seismic.qEA);
        add("qk", p.seismic.qk);
        add("q", p.loads.qd);
        add("q_ns", p.loads.design[0]);
        if (p.loads.seismic) {
            add("q_jgj", p.loads.design[1]);
            add("q_gb", p.loads.design[2]);
        }
        add("q_d", p.loads.qd);
        auto panes = p.strength.loadedPanes();
        if (panes.size() == 1) {
            add("sigma", panes[0].sigma);
        } else {
            add("sigma_t1", panes[0].sigma);
            add("sigma_t2", panes[1].sigma);
        }
        add("te", p.deflection.te);
        add("D", p.deflection.D);
        add("df", p.deflection.df);
        add("df_lim", p.deflection.dfLim);
    }
    if (lt) {
        add("lt", *lt);
    }
    if (sizing_) {
        add("Sc0", sizing_->fg);
        add("Lb", finChecks_ ? finChecks_->load.hr : sizing_->hr);
    }
    if (finChecks_) {
        const FinChecks& c = *finChecks_;
        add("Lbxz", c.strength.Lbxz);
        add("df1", c.deflection.df1);
        add("df_lim1", c.deflection.dfLim1);
        add("f", c.sealant.f);
        add("f1", c.sealant.f1);
        // The conditions' values are statements as much as checks: one a range check let
        // through (a weight over a span of next to nothing) is left out, never written as inf.
        auto addFinite = [&add](std::string_view key, double value) {
            if (std::isfinite(value)) {
                add(key, value);
            }
        };
        addFinite("qEk_fin", c.load.qEkFin);
        addFinite("Wd", c.load.Wd);
        const SelfWeight& w = c.weight;
        addFinite("Gk_panel", w.GkPanel);
        addFinite("Gk_fin", w.GkFin);
        addFinite("Gd_panel", w.GdPanel);
        addFinite("Gd_fin", w.GdFin);
        addFinite("Nd_panel", w.NdPanel);
        addFinite("Nd_fin", w.NdFin);
        addFinite("gk_beam", w.gk);
        addFinite("R_end", w.endReaction);
        addFinite("PEk", w.PEk);
        addFinite("sigma_G", w.sigmaWeight);
        if (w.onJoint) {
            addFinite("tau_G", w.tauG);
        }
        const SealantGeometry& g = c.sealantGeometry;
        addFinite("w_joint", g.w);
        if (g.ts) {
            addFinite("ts", *g.ts);
        }
        if (g.n) {
            addFinite("us", g.us);
            addFinite("ts_req", g.tsRequired);
            addFinite("gamma_inplane", c.movement.gamma);
            addFinite("delta_inplane", c.movement.inPlane);
        }
        addFinite("delta_T", c.movement.deltaT);
    }
}

std::unique_ptr<BasisSteps> makeSteps() {
    return std::make_unique<Steps>();
}

} // namespace glassfin::basis2021
