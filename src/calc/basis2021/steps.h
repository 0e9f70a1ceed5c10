#pragma once
// The steps of the 2021 basis: JGJ102-2003 as printed, with GB50009-2012, GB55001-2021 and
// GB55002-2021.

#include "calc/basis2021/calculation.h"
#include "calc/interfaces/basis_steps.h"

namespace glassfin::basis2021 {

class Steps : public BasisSteps {
  public:
    std::optional<InputStop> calculatePanel(const DesignInput& input) override;
    std::optional<Message> scopeWarning(const DesignInput& input) const override;
    void showPanelLines(ResultPanel& results) const override;
    std::optional<InputStop> sizeFin(const DesignInput& input) override;
    std::optional<InputStop> sizeFinOnly(const DesignInput& input) override;
    Prompt finWidthPrompt(double previous) const override;
    double hrReq() const override;
    std::optional<InputStop> checkFin(const DesignInput& input, double hr) override;
    void showFinLines(ResultPanel& results) const override;
    void visitLines(ResultLabel label, const LineSink& line) const override;
    std::span<const CheckRecord> checks() const override;
    std::string_view combinationOf(CheckId id) const override;
    void visitValues(const DesignInput& input, std::optional<double> lt,
                     const ValueSink& sink) const override;

    // What the book of the case is written from.
    const std::optional<Panel>& panel() const { return panel_; }
    const std::optional<FinSizing>& sizing() const { return sizing_; }
    const std::optional<FinChecks>& finChecks() const { return finChecks_; }

  private:
    std::optional<Panel> panel_;
    std::optional<FinSizing> sizing_;
    std::optional<FinChecks> finChecks_;
};

} // namespace glassfin::basis2021
