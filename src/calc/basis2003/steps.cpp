#include "calc/basis2003/steps.h"

#include "calc/basis2003/make_steps.h"

namespace glassfin::basis2003 {
namespace {

// A line written by `write` in the panel's own room, which the next line empties.
template <typename Write>
const std::string& lineOf(ResultPanel& results, Write write, const CheckRecord& record) {
    std::string& text = results.textToWrite();
    write(text, record);
    return text;
}

} // namespace

std::optional<InputStop> Steps::calculatePanel(const DesignInput& input) {
    auto panel = basis2003::calculatePanel(input);
    if (auto* stop = std::get_if<InputStop>(&panel)) {
        return std::move(*stop);
    }
    const PanelCalculation& p = panel_.emplace(std::get<PanelCalculation>(panel));
    for (const CheckRecord& strength : strengthChecks(p.strength)) {
        checks_.push_back(strength);
    }
    checks_.push_back(deflectionCheck(p.stiffness));
    // The result panel passes only a span strictly below L.
    checks_.push_back(spanCheck(p.span, input.a, AtEquality::Fails));
    return std::nullopt;
}

std::optional<Message> Steps::scopeWarning(const DesignInput& input) const {
    if (panel_ && !panel_->seismic.alphaMax) {
        return intensityScopeMessage(input.intensity, input.intensityText);
    }
    return std::nullopt;
}

const CheckRecord& Steps::check(CheckId id) const {
    // Every check a line tells of has run before its line is shown.
    return *findRecord(checks_, id);
}

void Steps::showPanelLines(ResultPanel& results) const {
    // The strength lines (one or two), the deflection line and the span line, one after the
    // other, each written in the panel's own room.
    results.replace(ResultLabel::panelLines, lineOf(results, appendStrengthLine, checks_.front()));
    if (const CheckRecord* inner = findRecord(checks_, CheckId::panelStrengthInner)) {
        results.append(ResultLabel::panelLines, lineOf(results, appendStrengthLine, *inner));
    }
    results.append(ResultLabel::panelLines,
                   lineOf(results, appendStiffnessLine, check(CheckId::panelDeflection)));
    results.append(ResultLabel::panelLines,
                   lineOf(results, appendSpanLine, check(CheckId::panelSpan)));
}

Prompt Steps::finWidthPrompt(double) const {
    // The 2003 prompt offers the required width whatever was chosen before.
    return basis2003::finWidthPrompt(fin_->hrReq);
}

std::optional<InputStop> Steps::sizeFin(const DesignInput& input) {
    fin_.reset();
    FinSizing fin = finSizing(input, panel_->wind.W);
    if (auto symbol = fin.outOfRange()) {
        return outOfRangeStop(*symbol);
    }
    fin_ = fin;
    return std::nullopt;
}

double Steps::hrReq() const {
    return fin_->hrReq;
}

std::optional<InputStop> Steps::checkFin(const DesignInput& input, double hr) {
    // Another fin on the same panel replaces the fin's records.
    checks_.keepIf([](const CheckRecord& c) {
        return c.id != CheckId::finStrength && c.id != CheckId::finDeflection &&
               c.id != CheckId::sealant;
    });
    finDeflection_.reset();
    sealant_.reset();
    const PanelCalculation& p = *panel_;
    FinDeflection deflection = basis2003::finDeflection(input, *fin_, p.wind.Wk, p.strength.E, hr);
    SealantResult sealant = sealantJoint(p.seismic.q, input.a, input.lt, input.finStyle);
    for (auto symbol : {deflection.outOfRange(), sealant.outOfRange()}) {
        if (symbol) {
            return outOfRangeStop(*symbol);
        }
    }
    finDeflection_ = deflection;
    sealant_ = sealant;
    // The result panel passes only a stress strictly below f1.
    checks_.push_back(finStrengthCheck(*fin_, hr));
    checks_.push_back(finDeflectionCheck(deflection));
    checks_.push_back(sealantCheck(sealant, AtEquality::Fails));
    return std::nullopt;
}

void Steps::showFinLines(ResultPanel& results) const {
    const CheckRecord& finBending = check(CheckId::finDeflection);
    std::string& failingWidth = results.textToWrite();
    if (appendFinStrengthLine(failingWidth, check(CheckId::finStrength), *fin_,
                              finDeflection_->hr)) {
        results.replace(ResultLabel::finLines, failingWidth);
        results.append(ResultLabel::finLines, lineOf(results, appendFinDeflectionLine, finBending));
    } else {
        results.replace(ResultLabel::finLines,
                        lineOf(results, appendFinDeflectionLine, finBending));
    }
    results.append(ResultLabel::finLines,
                   lineOf(results, appendSealantLine, check(CheckId::sealant)));
}

void Steps::visitValues(const DesignInput& in, std::optional<double> lt,
                        const ValueSink& add) const {
    auto maybe = [&](ValueKey key, const std::optional<double>& value) {
        if (value) {
            add(key, *value);
        }
    };
    if (panel_) {
        const PanelCalculation& p = *panel_;
        maybe(ValueKey::muF, p.wind.muF);
        maybe(ValueKey::betaGz, p.wind.betaGz);
        maybe(ValueKey::muZ, p.wind.muZ);
        add(ValueKey::muS, p.wind.muS);
        add(ValueKey::Wk, p.wind.Wk);
        add(ValueKey::W, p.wind.W);
        maybe(ValueKey::alphaMax, p.seismic.alphaMax);
        add(ValueKey::GAK, p.seismic.GAK);
        add(ValueKey::qEAk, p.seismic.qEAk);
        add(ValueKey::qEA, p.seismic.qEA);
        add(ValueKey::qk, p.seismic.qk);
        add(ValueKey::q, p.seismic.q);
        maybe(ValueKey::q1, p.seismic.q1);
        maybe(ValueKey::q2, p.seismic.q2);
        add(ValueKey::fg, p.strength.fg);
        add(ValueKey::E, p.strength.E);
        add(ValueKey::m, p.strength.m);
        add(ValueKey::theta, p.strength.theta);
        add(ValueKey::eta, p.strength.eta);
        maybe(ValueKey::sigma, p.strength.sigma);
        maybe(ValueKey::sigmaT1, p.strength.sigmaT1);
        maybe(ValueKey::sigmaT2, p.strength.sigmaT2);
        add(ValueKey::t, in.t);
        maybe(ValueKey::te, in.te);
        add(ValueKey::v, p.stiffness.v);
        add(ValueKey::D, p.stiffness.D);
        add(ValueKey::mu, p.stiffness.mu);
        add(ValueKey::df, p.stiffness.df);
        add(ValueKey::dfLim, p.stiffness.dfLim);
        add(ValueKey::alpha, p.span.alpha);
        add(ValueKey::L, p.span.L);
    }
    maybe(ValueKey::lt, lt);
    if (fin_) {
        add(ValueKey::Sc0, fin_->Sc0);
        add(ValueKey::Lb, fin_->hrReq);
    }
    if (finDeflection_) {
        add(ValueKey::Lbxz, finDeflection_->hr);
        add(ValueKey::df1, finDeflection_->df1);
        add(ValueKey::dfLim1, finDeflection_->dfLim1);
    }
    if (sealant_) {
        add(ValueKey::f, sealant_->f);
        add(ValueKey::f1, sealant_->f1);
    }
}

std::unique_ptr<BasisSteps> makeSteps() {
    return std::make_unique<Steps>();
}

} // namespace glassfin::basis2003
