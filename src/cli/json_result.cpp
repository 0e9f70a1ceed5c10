#include "cli/json_result.h"

#include "calc/checks/case_verdict.h"
#include "calc/checks/not_computed.h"
#include "cli/json_line_writer.h"

#include <nlohmann/json.hpp>

namespace glassfin::cli {
namespace {

// Keys in the order they are written, which scripts and readers of the line rely on.
using Json = nlohmann::ordered_json;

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

void writeChecks(JsonLineWriter& w, std::span<const CheckRecord> checks,
                 std::span<const std::string_view> combinations) {
    w.beginArray();
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const CheckRecord& c = checks[i];
        w.beginObject();
        w.key("id").text(checkKey(c.id));
        w.key("clause").text(c.clause);
        w.key("demand").number(c.demand);
        w.key("capacity").number(c.capacity);
        // A check left undone has no ratio: null, not the 0 its record holds.
        std::optional<double> ratio = shownRatio(c);
        w.key("ratio");
        ratio ? w.number(*ratio) : w.null();
        w.key("passes").boolean(c.passes());
        w.key("advisory").boolean(c.advisory());
        w.key("verdict").text(verdictKeys[c.verdict]);
        if (i < combinations.size() && !combinations[i].empty()) {
            w.key("combination").text(combinations[i]);
        }
        if (isNotComputed(c)) {
            w.key("not_computed").boolean(true);
        }
        w.endObject();
    }
    w.endArray();
}

namespace {

// A label's text, or its lines as the steps write them, one below the other, straight into
// the line.
void writeLabel(JsonLineWriter& w, const CaseResult& r, ResultLabel label, bool fromSteps,
                std::string_view text) {
    if (!fromSteps || !r.outcome || !r.outcome->steps) {
        w.text(text);
        return;
    }
    w.beginText();
    bool first = true;
    r.outcome->steps->visitLines(label, [&w, &first](const CheckRecord&, std::string_view line) {
        if (!first) {
            w.textPiece("\n");
        }
        first = false;
        w.textPiece(line);
    });
    w.endText();
}

} // namespace

void appendResultLine(std::string& out, const CaseResult& r, NumberTexts* numbers) {
    // Written as it goes: a batch writes tens of thousands of these.
    JsonLineWriter w(out, numbers);
    auto textOrNull = [&w](const std::optional<std::string>& text) {
        text ? w.text(*text) : w.null();
    };
    w.beginObject();
    w.key("line").integer(r.line);
    w.key("label");
    textOrNull(r.label);
    // The window's two result labels, under the names scripts have always read them by.
    w.key("label33");
    writeLabel(w, r, ResultLabel::panelLines, r.panelLinesFromSteps, r.panelLines);
    w.key("label34");
    writeLabel(w, r, ResultLabel::finLines, r.finLinesFromSteps, r.finLines);
    w.key("message");
    textOrNull(r.message);
    w.key("code");
    r.code.empty() ? w.null() : w.text(r.code);
    w.key("stopped").boolean(r.stopped);
    w.key("values").beginObject();
    if (r.outcome && r.outcome->steps) {
        r.outcome->steps->visitValues(
            r.outcome->input, r.outcome->lt,
            [&w](ValueKey key, double value) { w.key(valueKeyText(key)).number(value); });
    }
    w.endObject();
    w.key("checks");
    if (r.outcome) {
        // Beside each record its combination, held in place as the records are.
        std::span<const CheckRecord> checks = r.outcome->checks();
        SmallList<std::string_view, checkIdCount> combinations;
        if (r.outcome->steps) {
            for (const CheckRecord& c : checks) {
                combinations.push_back(r.outcome->steps->combinationOf(c.id));
            }
        }
        writeChecks(w, checks, combinations.span());
    } else {
        w.beginArray().endArray();
    }
    w.key("passes").boolean(r.outcome && r.outcome->passes());
    // The case's conclusion, naming what was not computed; none for a case that did not end.
    w.key("conclusion");
    if (r.outcome && r.outcome->end == CommandEnd::Completed) {
        w.text(caseVerdict(r.outcome->checks()).conclusion());
    } else {
        w.null();
    }
    if (r.row) {
        w.key("Lbxz");
        textOrNull(r.row->depth);
        w.key("Lbxz_source");
        r.row->depth ? w.text(r.row->depthSource) : w.null();
        w.key("governing");
        textOrNull(r.row->governing);
        w.key("governing_ratio");
        r.row->governingRatio ? w.number(*r.row->governingRatio) : w.null();
        w.key("verdict").text(r.row->verdict);
    }
    w.endObject();
    w.put('\n');
}

} // namespace glassfin::cli
