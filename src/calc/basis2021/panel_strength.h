#pragma once
// Bending stress of each pane of the large panel against its own face strength
// (JGJ102-2003 6.1.2, 6.1.4, 6.1.5, 7.2.2).

#include "calc/basis2021/combination.h"
#include "calc/basis2021/glass_strength.h"
#include "calc/basis2021/pane_stress.h"
#include "calc/basis2021/panel_theta.h"
#include "calc/checks/check_record.h"
#include "calc/codes/jgj102.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace glassfin {
struct DesignInput;
} // namespace glassfin

namespace glassfin::basis2021 {
struct SeismicLoad;
struct WindLoad;

// E, m and the outer pane's share 1.1 (JGJ102-2003 5.2.8, 6.1.2, 6.1.5) are in
// codes/jgj102.h, as both bases take them.

enum class PanelBuild { single, laminated, insulating };

// The clause the panel's strength records cite.
std::string_view panelBuildClause(PanelBuild build);

struct PanelStrength {
    PanelBuild build = PanelBuild::single;
    std::array<PaneStress, 2> panes{}; // the single pane, or outer and inner
    std::size_t paneCount = 1;
    std::array<CombinedPane, 2> combined{}; // each pane's stress under every combination
    double E = elasticModulus;
    double m = momentCoefficient;
    // What the shares and combinations were formed from, for their working.
    double a = 0;        // m
    double wk = 0;       // the panel's wk, kN/m²
    double qEk = 0;      // the panel's qEk, kN/m²
    double alphaMax = 0; // αmax
    double gamma0 = 1;   // γ0

    std::span<const PaneStress> loadedPanes() const { return {panes.data(), paneCount}; }
    std::optional<std::string_view> outOfRange() const;
    // The id of the record of panes[pane]: panel_strength, or panel_strength_outer and
    // panel_strength_inner.
    CheckId recordId(std::size_t pane) const;
    void appendRecords(CheckList& records) const;
};

PanelBuild panelBuild(const DesignInput& input);

// The working of one pane as the book prints it: its shares of the panel's loads (none for a
// single pane), the loads of the combination that governs it, θ, η and σ.
struct PaneWorking {
    Working share, wk, qEk;
    CombinedLoadWorking load;
    PaneStressWorking stress;
};
PaneWorking paneWorking(const PanelStrength& strength, std::size_t pane);

// `glass` is that of panelStrengthKind: the panel's kind (single) or its ply kind (two panes).
// Each pane keeps the largest stress of the combinations (γ0 on the one without earthquake).
PanelStrength panelStrength(const DesignInput& input, Glass glass, const WindLoad& wind,
                            const SeismicLoad& seismic, double gamma0 = 1);

} // namespace glassfin::basis2021
