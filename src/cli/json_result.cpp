#include "cli/json_result.h"

#include "calc/checks/case_verdict.h"
#include "calc/checks/not_computed.h"

#include <nlohmann/json.hpp>

namespace glassfin::cli {
namespace {

// Keys in the order they are written, which scripts and readers of the line rely on.
using Json = nlohmann::ordered_json;

Json valuesOf(const CalculateOutcome* o) {
    Json values = Json::object();
    if (o && o->steps) {
        o->steps->visitValues(o->input, o->lt, [&values](ValueKey key, double value) {
            values[std::string(valueKeyText(key))] = value;
        });
    }
    return values;
}

} // namespace

Json checksJson(std::span<const CheckRecord> checks,
                std::span<const std::string_view> combinations) {
    Json list = Json::array();
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const CheckRecord& c = checks[i];
        // A check left undone has no ratio: null, not the 0 its record holds.
        std::optional<double> ratio = shownRatio(c);
        Json record{{"id", checkKey(c.id)},
                    {"clause", c.clause},
                    {"demand", c.demand},
                    {"capacity", c.capacity},
                    {"ratio", ratio ? Json(*ratio) : Json(nullptr)},
                    {"passes", c.passes()},
                    {"advisory", c.advisory()},
                    {"verdict", verdictKeys[c.verdict]}};
        // The combination a strength record's design load is the largest of.
        if (i < combinations.size() && !combinations[i].empty()) {
            record["combination"] = combinations[i];
        }
        if (isNotComputed(c)) {
            record["not_computed"] = true;
        }
        list.push_back(std::move(record));
    }
    return list;
}

void appendResultLine(std::string& out, const CaseResult& r) {
    Json line;
    line["line"] = r.line;
    line["label"] = r.label ? Json(*r.label) : Json(nullptr);
    // The window's two result labels, under the names scripts have always read them by.
    line["label33"] = r.panelLines;
    line["label34"] = r.finLines;
    line["message"] = r.message ? Json(*r.message) : Json(nullptr);
    line["code"] = r.code.empty() ? Json(nullptr) : Json(r.code);
    line["stopped"] = r.stopped;
    line["values"] = valuesOf(r.outcome);
    line["checks"] = checksJson(r.outcome ? r.outcome->checks() : std::span<const CheckRecord>{},
                                r.outcome && r.outcome->steps ? r.outcome->steps->combinations()
                                                              : std::vector<std::string_view>{});
    line["passes"] = r.outcome && r.outcome->passes();
    // The case's conclusion, naming what was not computed; none for a case that did not end.
    line["conclusion"] = r.outcome && r.outcome->end == CommandEnd::Completed
                             ? Json(caseVerdict(r.outcome->checks()).conclusion())
                             : Json(nullptr);
    // A number JSON cannot hold is written as null; a text that is no UTF-8 keeps its
    // readable part.
    out += line.dump(-1, ' ', false, Json::error_handler_t::replace);
    out += '\n';
}

} // namespace glassfin::cli
