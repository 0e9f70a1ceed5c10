#include "calc/basis2021/steps.h"

#include "calc/basis2021/result_lines.h"

namespace glassfin {

std::optional<InputStop> Basis2021Steps::calculatePanel(const DesignInput& input) {
    auto panel = calculatePanel2021(input, input.inputs2021);
    if (auto* stop = std::get_if<InputStop>(&panel)) {
        return std::move(*stop);
    }
    panel_.emplace(std::move(std::get<Panel2021>(panel)));
    return std::nullopt;
}

std::optional<Message> Basis2021Steps::scopeWarning(const DesignInput&) const {
    if (panel_) {
        if (auto text = scopeWarning2021(panel_->seismic)) {
            return Message{*text, warningTitle, Icon::Information};
        }
    }
    return std::nullopt;
}

void Basis2021Steps::showPanelLines(ResultPanel& results) const {
    results.showLines(ResultLabel::Label33, resultLines2021(panel_->records));
}

std::variant<Prompt, InputStop> Basis2021Steps::sizeFin(const DesignInput& input) {
    auto sizing = finSizing2021(input, *panel_, input.inputs2021);
    if (auto* stop = std::get_if<InputStop>(&sizing)) {
        return std::move(*stop);
    }
    const FinSizing2021& s = sizing_.emplace(std::get<FinSizing2021>(sizing));
    return finWidthPrompt2021(s);
}

std::optional<InputStop> Basis2021Steps::checkFin(const DesignInput& input, double Lbxz) {
    auto checks = finChecks2021(input, input.inputs2021, *panel_, *sizing_, Lbxz);
    if (auto* stop = std::get_if<InputStop>(&checks)) {
        return std::move(*stop);
    }
    finChecks_.emplace(std::move(std::get<FinChecks2021>(checks)));
    return std::nullopt;
}

void Basis2021Steps::showFinLines(ResultPanel& results) const {
    results.showLines(ResultLabel::Label34, resultLines2021(finChecks_->finAndSealantRecords()));
}

const std::vector<CheckRecord>& Basis2021Steps::checks() const {
    static const std::vector<CheckRecord> none;
    return finChecks_ ? finChecks_->records : panel_ ? panel_->records : none;
}

void Basis2021Steps::visitValues(const DesignInput&, std::optional<double> lt,
                                 const ValueSink& add) const {
    if (panel_) {
        const Panel2021& p = *panel_;
        add("mu_z", p.wind.muZ);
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
        add("q", p.seismic.q);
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
        add("Lb", sizing_->hr);
    }
    if (finChecks_) {
        add("Lbxz", finChecks_->strength.Lbxz);
        add("df1", finChecks_->deflection.df1);
        add("df_lim1", finChecks_->deflection.dfLim1);
        add("f", finChecks_->sealant.f);
        add("f1", finChecks_->sealant.f1);
    }
}

} // namespace glassfin
