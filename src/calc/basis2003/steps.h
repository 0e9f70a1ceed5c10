#pragma once
// The steps of the 2003 basis: the program's rules as first built.

#include "calc/basis2003/calculation.h"
#include "calc/interfaces/basis_steps.h"

namespace glassfin::basis2003 {

class Steps : public BasisSteps {
  public:
    std::optional<InputStop> calculatePanel(const DesignInput& input) override;
    std::optional<Message> scopeWarning(const DesignInput& input) const override;
    void showPanelLines(ResultPanel& results) const override;
    std::optional<InputStop> sizeFin(const DesignInput& input) override;
    Prompt finWidthPrompt(double previous) const override;
    double hrReq() const override;
    std::optional<InputStop> checkFin(const DesignInput& input, double hr) override;
    void showFinLines(ResultPanel& results) const override;
    std::span<const CheckRecord> checks() const override { return checks_; }
    void visitValues(const DesignInput& input, std::optional<double> lt,
                     const ValueSink& sink) const override;

    // What the report of the case is written from.
    const std::optional<PanelCalculation>& panel() const { return panel_; }
    const std::optional<FinSizing>& fin() const { return fin_; }
    const std::optional<FinDeflection>& finDeflection() const { return finDeflection_; }
    const std::optional<SealantResult>& sealant() const { return sealant_; }

  private:
    const CheckRecord& check(CheckId id) const;

    std::optional<PanelCalculation> panel_;
    std::optional<FinSizing> fin_;
    std::optional<FinDeflection> finDeflection_;
    std::optional<SealantResult> sealant_;
    CheckList checks_;
};

} // namespace glassfin::basis2003
