#pragma once
// Design mode: every panel × fin of a catalogue run through the case's basis, each fin from
// the depth its sizing rule asks for down the catalogue's depth steps until every check
// passes; the combinations that pass, lightest first.

#include "calc/checks/check_record.h"
#include "calc/design/catalogue.h"
#include "calc/input/field_source.h"
#include "calc/input/messages.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

// More options than this are no choice to make; a search is refused beyond it.
inline constexpr std::size_t maxDesignTop = 10000;

// Which build-ups of the catalogue a search may offer.
struct DesignFilters {
    bool keepPanelKind = true; // the case's own panel kind: an insulating wall stays insulating
    bool laminatedFinsOnly = false;
    bool laminatedPanelsOnly = false;
    std::optional<double> maxDepth; // mm; the catalogue's own when none
};

struct DesignOption {
    std::size_t panel = 0; // entry of the catalogue's panels
    std::size_t fin = 0;   // entry of the catalogue's fins
    double hr = 0;         // fin depth, mm
    double weight = 0;     // glass per square metre of wall, kN/m²
    bool passes = false;
    std::vector<CheckRecord> checks; // as the calculate command reaches them
    // Beside each record, the combination its design load is the largest of; empty for a
    // record without one.
    std::vector<std::string_view> combinations;
    std::size_t governing = 0; // the record that governs, in checks

    const CheckRecord& governingCheck() const { return checks[governing]; }
};

// A build-up lighter than the lightest passing one, and the check it failed at the deepest
// fin it was tried with. A panel that fails its own checks has no fin.
struct PassedOver {
    std::size_t panel = 0;
    std::optional<std::size_t> fin;
    double weight = 0; // at its least fin depth, kN/m²
    CheckRecord failing;
};

// A failing check that is the same for every build-up tried: no choice of the catalogue
// changes it, and what would is said instead.
struct FixedCheck {
    CheckRecord record;
    std::string advice; // "胶缝变位厚度不随选型变化:请加大胶缝厚度至≥30.6mm,或核对层间位移角"
};

struct DesignSearch {
    // Why the case itself could not be searched (a site field, the edges); nothing else is set.
    std::optional<InputStop> stop;
    // The passing combinations, lightest first, then by governing ratio, then catalogue order.
    std::vector<DesignOption> options;
    // When some pass: the lighter build-ups passed over, lightest first (a few only).
    std::vector<PassedOver> passedOver;
    // When none passes: the combinations closest to passing, by the number of failing checks,
    // then the governing ratio, then weight; the first is leastFailing.
    std::vector<DesignOption> closest;
    std::optional<DesignOption> leastFailing;
    std::vector<FixedCheck> fixedChecks;
    // When no combination ran to its end: the first stop one met.
    std::optional<InputStop> firstEntryStop;
};

// Everything but the build-up comes from `caseFields`. At most `top` (≤ maxDesignTop)
// options are kept, and as many closest ones when none passes.
DesignSearch searchDesigns(const FieldSource& caseFields, const Catalogue& catalogue,
                           std::size_t top, const DesignFilters& filters = {});

// The option's keys as a case file would hold them: the panel's, then the fin's.
std::vector<BuildUpKey> optionKeys(const Catalogue& catalogue, const DesignOption& option);

// "更轻的 钢化玻璃 10 + 钢化玻璃 12 单肋:玻璃肋挠度 1.21"
std::string passedOverText(const Catalogue& catalogue, const PassedOver& passed);

} // namespace glassfin
