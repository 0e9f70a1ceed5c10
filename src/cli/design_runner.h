#pragma once
// `design`: for each case of a file, the lightest build-ups of the catalogue that pass every
// check, one JSON line per option.

#include "calc/design/catalogue.h"
#include "calc/design/design_search.h"
#include "cli/case_runner.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace glassfin::cli {

struct DesignSettings {
    std::size_t top = 5;     // options per case
    std::size_t threads = 1; // cases searched at once
    DesignFilters filters;
};

// One case's search, with where it starts and what it is called.
struct CaseDesign {
    int line = 0;
    std::optional<std::string> label;
    std::optional<std::string> reason; // why the case could not be searched at all
    DesignSearch found;
};

// `fields` is the whole case, completed from the city table.
CaseDesign designCase(int line, std::optional<std::string> label, CaseFields fields,
                      const Catalogue& catalogue, std::size_t top,
                      const DesignFilters& filters = {});

// What stopped the case before any option, when something did.
const InputStop* designStop(const CaseDesign& design);

// The case's lines: its options, or the one that comes closest, or its stop. A reason goes
// to `err` by the case's line, called a `unit` ("case", "row").
RunReport appendDesign(std::string& out, std::string& err, const CaseDesign& design,
                       const Catalogue& catalogue, std::string_view unit);

// The threads `design` takes when none are asked for: the processors, at most four.
std::size_t defaultDesignThreads();

// One line per option (rank 1 the lightest); for a case with none, one line of the
// combination that comes closest, its governing check failing; for a case that stops, one
// line with the message. Cases are read in blocks; after each block its lines and reasons
// are handed to `flush`, which empties them. A case without a passing option counts as a
// failed check.
RunReport runDesign(CaseStream& cases, CityTable& table, const Catalogue& catalogue,
                    const DesignSettings& settings, std::string& out, std::string& err,
                    const std::function<void(std::string& out, std::string& err)>& flush);

} // namespace glassfin::cli
