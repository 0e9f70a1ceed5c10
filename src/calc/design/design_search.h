#pragma once
// Design mode: every panel × fin of a catalogue run through the case's basis, each fin at
// the depth its sizing rule asks for; the combinations that pass every check, lightest first.

#include "calc/checks/check_record.h"
#include "calc/design/catalogue.h"
#include "calc/input/field_source.h"
#include "calc/input/messages.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace glassfin {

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

struct DesignSearch {
    // Why the case itself could not be searched (a site field, the edges); nothing else is set.
    std::optional<InputStop> stop;
    // The passing combinations, lightest first, then by governing ratio, then catalogue order.
    std::vector<DesignOption> options;
    // When none passes: the combination whose governing ratio comes closest to passing.
    std::optional<DesignOption> leastFailing;
    // When no combination ran to its end: the first stop one met.
    std::optional<InputStop> firstEntryStop;
};

// Everything but the build-up comes from `caseFields`. At most `top` options are kept.
DesignSearch searchDesigns(const FieldSource& caseFields, const Catalogue& catalogue,
                           std::size_t top);

// The option's keys as a case file would hold them: the panel's, then the fin's.
std::vector<BuildUpKey> optionKeys(const Catalogue& catalogue, const DesignOption& option);

} // namespace glassfin
