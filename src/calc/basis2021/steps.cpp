#include "calc/basis2021/steps.h"

#include "calc/basis2021/make_steps.h"

#include "calc/basis2021/result_lines.h"

#include <algorithm>
#include <cmath>

namespace glassfin::basis2021 {

std::optional<InputStop> Steps::calculatePanel(const DesignInput& input) {
    if (auto stop = calculatePanelInto(panel_.emplace(), input)) {
        panel_.reset();
        return stop;
    }
    return std::nullopt;
}

std::optional<Message> Steps::scopeWarning(const DesignInput& input) const {
    if (!panel_) {
        return std::nullopt;
    }
    std::optional<std::string> scope = basis2021::scopeWarning(panel_->seismic);
    std::string text = scope.value_or("");
    std::string code = scope ? "intensity_scope" : "";
    bool laminated = input.isLaminated || input.isLaminatedFin;
    for (const ConditionWarning& warning :
         conditionWarnings(input.inputs2021.conditions, panel_->premises, laminated)) {
        text += (text.empty() ? "" : "\n") + warning.text;
        code += (code.empty() ? "" : ",") + std::string(warning.code);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    return Message{text, warningTitle, Icon::Information, {}, code};
}

void Steps::showPanelLines(ResultPanel& results) const {
    results.linesReady(ResultLabel::panelLines, *this);
}

Prompt Steps::finWidthPrompt(double previous) const {
    return basis2021::finWidthPrompt(*sizing_, previous);
}

std::optional<InputStop> Steps::sizeFin(const DesignInput& input) {
    if (auto stop = sizeFinOnly(input)) {
        return stop;
    }
    *sizing_ = withStableDepth(input, *panel_, *sizing_);
    return std::nullopt;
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

double Steps::hrReq() const {
    return std::max(sizing_->hrReq, minimumFinWidth);
}

std::optional<InputStop> Steps::checkFin(const DesignInput& input, double hr) {
    // Written over the last depth's checks in place: a search checks depth after depth.
    if (!finChecks_) {
        finChecks_.emplace();
    }
    if (auto stop = finChecksInto(*finChecks_, input, *panel_, *sizing_, hr)) {
        finChecks_.reset();
        return stop;
    }
    return std::nullopt;
}

void Steps::showFinLines(ResultPanel& results) const {
    results.linesReady(ResultLabel::finLines, *this);
}

void Steps::visitLines(ResultLabel label, const LineSink& line) const {
    if (label == ResultLabel::panelLines && panel_) {
        visitResultLines(panel_->records, line);
    } else if (label == ResultLabel::finLines && finChecks_) {
        visitResultLines(finChecks_->finAndSealantRecords(), line);
    }
}

std::span<const CheckRecord> Steps::checks() const {
    return finChecks_ ? finChecks_->records.span()
           : panel_   ? panel_->records.span()
                      : std::span<const CheckRecord>{};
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
        add(ValueKey::gamma0, p.premises.gamma0);
        add(ValueKey::etaH, p.premises.etaH);
        add(ValueKey::etaD, p.premises.etaD);
        add(ValueKey::muZ, p.wind.muZ);
        add(ValueKey::muZH, p.wind.muZh);
        add(ValueKey::betaGz, p.wind.betaGz);
        add(ValueKey::muSl, p.wind.muSl);
        add(ValueKey::w0, p.wind.w0);
        add(ValueKey::Wk, p.wind.Wk);
        add(ValueKey::W, p.wind.W);
        add(ValueKey::alphaMax, p.seismic.alphaMax);
        add(ValueKey::GAK, p.seismic.GAK);
        add(ValueKey::qEAk, p.seismic.qEAk);
        add(ValueKey::qEA, p.seismic.qEA);
        add(ValueKey::qk, p.seismic.qk);
        add(ValueKey::q, p.loads.qd);
        add(ValueKey::qNs, p.loads.design[0]);
        if (p.loads.seismic) {
            add(ValueKey::qJgj, p.loads.design[1]);
            add(ValueKey::qGb, p.loads.design[2]);
        }
        add(ValueKey::qD, p.loads.qd);
        auto panes = p.strength.loadedPanes();
        if (panes.size() == 1) {
            add(ValueKey::sigma, panes[0].sigma);
        } else {
            add(ValueKey::sigmaT1, panes[0].sigma);
            add(ValueKey::sigmaT2, panes[1].sigma);
        }
        add(ValueKey::te, p.deflection.te);
        add(ValueKey::D, p.deflection.D);
        add(ValueKey::df, p.deflection.df);
        add(ValueKey::dfLim, p.deflection.dfLim);
    }
    if (lt) {
        add(ValueKey::lt, *lt);
    }
    if (sizing_) {
        add(ValueKey::Sc0, sizing_->fg);
        add(ValueKey::Lb, finChecks_ ? finChecks_->load.hrReq : sizing_->hrReq);
    }
    if (finChecks_) {
        const FinChecks& c = *finChecks_;
        add(ValueKey::Lbxz, c.strength.hr);
        add(ValueKey::df1, c.deflection.df1);
        add(ValueKey::dfLim1, c.deflection.dfLim1);
        add(ValueKey::f, c.sealant.f);
        add(ValueKey::f1, c.sealant.f1);
        // The conditions' values are statements as much as checks: one a range check let
        // through (a weight over a span of next to nothing) is left out, never written as inf.
        auto addFinite = [&add](ValueKey key, double value) {
            if (std::isfinite(value)) {
                add(key, value);
            }
        };
        addFinite(ValueKey::qEkFin, c.load.qEkFin);
        addFinite(ValueKey::Wd, c.load.Wd);
        const SelfWeight& w = c.weight;
        addFinite(ValueKey::GkPanel, w.GkPanel);
        addFinite(ValueKey::GkFin, w.GkFin);
        addFinite(ValueKey::GdPanel, w.GdPanel);
        addFinite(ValueKey::GdFin, w.GdFin);
        addFinite(ValueKey::NdPanel, w.NdPanel);
        addFinite(ValueKey::NdFin, w.NdFin);
        addFinite(ValueKey::gkBeam, w.gk);
        addFinite(ValueKey::REnd, w.endReaction);
        addFinite(ValueKey::PEk, w.PEk);
        addFinite(ValueKey::sigmaG, w.sigmaWeight);
        if (w.onJoint) {
            addFinite(ValueKey::tauG, w.tauG);
        }
        const SealantGeometry& g = c.sealantGeometry;
        addFinite(ValueKey::wJoint, g.w);
        if (g.ts) {
            addFinite(ValueKey::ts, *g.ts);
        }
        if (g.n) {
            addFinite(ValueKey::us, g.us);
            addFinite(ValueKey::tsReq, g.tsRequired);
            addFinite(ValueKey::gammaInplane, c.movement.gamma);
            addFinite(ValueKey::deltaInplane, c.movement.inPlane);
        }
        addFinite(ValueKey::deltaT, c.movement.deltaT);
        // A direction that does not buckle has no finite moment, and is left out.
        if (const FinBuckling* s = c.stability.buckling.get()) {
            addFinite(ValueKey::MEd, s->MEd);
            addFinite(ValueKey::McrUnrestrained, s->MUnrestrained);
            if (s->restrained()) {
                addFinite(ValueKey::McrSuction, *s->MSuction);
                addFinite(ValueKey::McrPressure, *s->MPressure);
            }
            addFinite(ValueKey::Mcr, s->Mcr);
            addFinite(ValueKey::lambdaCr, s->lambdaCr);
            if (s->MRd) {
                addFinite(ValueKey::MRd, *s->MRd);
            }
        }
    }
}

std::unique_ptr<BasisSteps> makeSteps() {
    return std::make_unique<Steps>();
}

} // namespace glassfin::basis2021
