#include "cli/design_runner.h"

#include "calc/design/design_search.h"
#include "calc/text/numbers.h"
#include "case/case_field_source.h"
#include "cli/json_result.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <thread>
#include <vector>

namespace glassfin::cli {
namespace {

using Json = nlohmann::ordered_json;

// "line" and "label" of a case: the line it starts on, and its project name when it has one.
Json caseStart(int line, const std::optional<std::string>& label) {
    return Json{{"line", line}, {"label", label ? Json(*label) : Json(nullptr)}};
}

void appendLine(std::string& out, const Json& line) {
    out += line.dump(-1, ' ', false, Json::error_handler_t::replace);
    out += '\n';
}

void appendOption(std::string& out, Json line, const Catalogue& catalogue,
                  const DesignOption& option, std::optional<std::size_t> rank) {
    line["rank"] = rank ? Json(*rank) : Json(nullptr);
    for (const BuildUpKey& key : optionKeys(catalogue, option)) {
        line[std::string(fieldName(key.field))] = key.text;
    }
    line["Lbxz"] = general(option.hr);
    line["weight"] = option.weight;
    const CheckRecord& governs = option.governingCheck();
    std::optional<double> ratio = shownRatio(governs);
    line["governing"] =
        Json{{"id", checkKey(governs.id)}, {"ratio", ratio ? Json(*ratio) : Json(nullptr)}};
    line["checks"] = checksJson(option.checks, option.combinations);
    line["passes"] = option.passes;
    appendLine(out, line);
}

void appendStop(std::string& out, Json line, const InputStop& stop) {
    line["rank"] = nullptr;
    line["message"] = stop.message.text;
    line["stopped"] = true;
    appendLine(out, line);
}

std::string stopReason(const InputStop& stop) {
    std::string reason = stop.field ? "field " + std::string(fieldName(*stop.field)) + ": " : "";
    return reason + stop.message.text;
}

RunReport designEntry(CaseEntry&& entry, CityTable& table, const Catalogue& catalogue,
                      const DesignSettings& settings, std::string& out, std::string& err) {
    if (!entry.fields) {
        addReason(err, entry.number, describe(entry.problem));
        return {unusableInput};
    }
    if (auto unusable = completeFromTable(*entry.fields, table)) {
        addReason(err, entry.number, unusable->reason);
        return {unusableInput};
    }
    std::optional<std::string> label = entry.fields->text(Field::projectName);
    CaseDesign design = designCase(entry.number, std::move(label), std::move(*entry.fields),
                                   catalogue, settings.top, settings.filters);
    return appendDesign(out, err, design, catalogue, "case");
}

struct Share {
    std::string out;
    std::string err;
    RunReport report;
};

} // namespace

CaseDesign designCase(int line, std::optional<std::string> label, CaseFields fields,
                      const Catalogue& catalogue, std::size_t top, const DesignFilters& filters) {
    CaseDesign design{line, std::move(label), std::nullopt, {}};
    CaseFieldSource source(std::move(fields));
    design.found = searchDesigns(source, catalogue, top, filters);
    return design;
}

const InputStop* designStop(const CaseDesign& design) {
    const std::optional<InputStop>& stop =
        design.found.stop ? design.found.stop : design.found.firstEntryStop;
    return stop ? &*stop : nullptr;
}

RunReport appendDesign(std::string& out, std::string& err, const CaseDesign& design,
                       const Catalogue& catalogue, std::string_view unit) {
    Json start = caseStart(design.line, design.label);
    if (design.reason) {
        InputStop unusable;
        unusable.message.text = *design.reason;
        appendStop(out, start, unusable);
        addReason(err, design.line, *design.reason, unit);
        return {unusableInput};
    }
    if (const InputStop* stop = designStop(design)) {
        appendStop(out, start, *stop);
        if (stop->kind == StopKind::Rule) {
            return {ruleStopped};
        }
        addReason(err, design.line, stopReason(*stop), unit);
        return {unusableInput};
    }
    const DesignSearch& found = design.found;
    for (std::size_t i = 0; i < found.options.size(); ++i) {
        Json line = start;
        if (i == 0 && !found.passedOver.empty()) {
            Json passed = Json::array();
            for (const PassedOver& p : found.passedOver) {
                passed.push_back(passedOverText(catalogue, p));
            }
            line["passedOver"] = passed;
        }
        appendOption(out, line, catalogue, found.options[i], i + 1);
    }
    if (found.leastFailing) {
        Json line = start;
        if (!found.fixedChecks.empty()) {
            Json fixed = Json::array();
            for (const FixedCheck& f : found.fixedChecks) {
                fixed.push_back(f.advice);
            }
            line["fixedChecks"] = fixed;
        }
        appendOption(out, line, catalogue, *found.leastFailing, std::nullopt);
    }
    return {allCompleted, found.options.empty()};
}

std::size_t defaultDesignThreads() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
}

RunReport runDesign(CaseStream& cases, CityTable& table, const Catalogue& catalogue,
                    const DesignSettings& settings, std::string& out, std::string& err,
                    const std::function<void(std::string& out, std::string& err)>& flush) {
    // A case takes about a millisecond: a block is shared between the threads from two cases
    // on, each thread taking every n-th case so that slow and fast cases even out; the lines
    // are put back in file order.
    constexpr std::size_t block = 4096;
    const std::size_t workers = std::max<std::size_t>(settings.threads, 1);
    RunReport report;
    std::vector<CaseText> texts;
    std::vector<Share> done; // one per case of the block
    bool more = true;
    while (more) {
        texts.clear();
        while (texts.size() < block) {
            auto text = cases.next();
            if (!text) {
                more = false;
                break;
            }
            texts.push_back(std::move(*text));
        }
        done.assign(texts.size(), Share{});
        std::size_t used = std::min(workers, texts.size());
        auto run = [&](std::size_t w) {
            for (std::size_t i = w; i < texts.size(); i += used) {
                done[i].report = designEntry(readCase(texts[i]), table, catalogue, settings,
                                             done[i].out, done[i].err);
            }
        };
        std::vector<std::jthread> threads;
        for (std::size_t w = 1; w < used; ++w) {
            threads.emplace_back(run, w);
        }
        if (used > 0) {
            run(0);
        }
        threads.clear(); // joins
        for (Share& share : done) {
            out += share.out;
            err += share.err;
            report.add(share.report);
        }
        flush(out, err);
    }
    return report;
}

} // namespace glassfin::cli
