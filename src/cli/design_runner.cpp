#include "cli/design_runner.h"

#include "calc/design/design_search.h"
#include "calc/text/numbers.h"
#include "case/case_field_source.h"
#include "cli/json_result.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace glassfin::cli {
namespace {

void addReason(std::string& err, int caseNumber, std::string_view reason) {
    err += "case ";
    err += std::to_string(caseNumber);
    err += ": ";
    err += reason;
    err += '\n';
}

// "line" and "label" of a case: the line it starts on, and its project name when it has one.
void appendCaseStart(std::string& out, int line, const std::optional<std::string>& label) {
    out += "{\"line\": ";
    out += std::to_string(line);
    out += ", \"label\": ";
    if (label) {
        appendJsonText(out, *label);
    } else {
        out += "null";
    }
}

void appendOption(std::string& out, const Catalogue& catalogue, const DesignOption& option,
                  std::optional<std::size_t> rank) {
    out += ", \"rank\": ";
    out += rank ? std::to_string(*rank) : "null";
    for (const BuildUpKey& key : optionKeys(catalogue, option)) {
        out += ", ";
        appendJsonText(out, fieldName(key.field));
        out += ": ";
        appendJsonText(out, key.text);
    }
    out += ", \"Lbxz\": ";
    appendJsonText(out, general(option.Lbxz));
    out += ", \"weight\": ";
    appendJsonNumber(out, option.weight);
    const CheckRecord& governs = option.governingCheck();
    out += ", \"governing\": {\"id\": ";
    appendJsonText(out, governs.id);
    out += ", \"ratio\": ";
    appendJsonNumber(out, governs.ratio);
    out += "}, \"checks\": ";
    appendCheckList(out, option.checks);
    out += option.passes ? ", \"passes\": true}\n" : ", \"passes\": false}\n";
}

void appendStop(std::string& out, const InputStop& stop) {
    out += ", \"rank\": null, \"message\": ";
    appendJsonText(out, stop.message.text);
    out += ", \"stopped\": true}\n";
}

std::string stopReason(const InputStop& stop) {
    std::string reason = stop.field ? "field " + std::string(fieldName(*stop.field)) + ": " : "";
    return reason + stop.message.text;
}

RunReport designCase(CaseEntry&& entry, CityTable& table, const Catalogue& catalogue,
                     std::size_t top, std::string& out, std::string& err) {
    if (!entry.fields) {
        addReason(err, entry.number, entry.problem);
        return {unusableInput};
    }
    if (auto reason = completeFromTable(*entry.fields, table)) {
        addReason(err, entry.number, *reason);
        return {unusableInput};
    }
    std::optional<std::string> label = entry.fields->text(Field::projectName);
    CaseFieldSource source(std::move(*entry.fields));
    DesignSearch found = searchDesigns(source, catalogue, top);

    const std::optional<InputStop>& stop = found.stop ? found.stop : found.firstEntryStop;
    if (stop) {
        appendCaseStart(out, entry.number, label);
        appendStop(out, *stop);
        if (stop->kind == StopKind::Rule) {
            return {ruleStopped};
        }
        addReason(err, entry.number, stopReason(*stop));
        return {unusableInput};
    }
    for (std::size_t i = 0; i < found.options.size(); ++i) {
        appendCaseStart(out, entry.number, label);
        appendOption(out, catalogue, found.options[i], i + 1);
    }
    if (found.leastFailing) {
        appendCaseStart(out, entry.number, label);
        appendOption(out, catalogue, *found.leastFailing, std::nullopt);
    }
    return {allCompleted, found.options.empty()};
}

struct Share {
    std::string out;
    std::string err;
    RunReport report;
};

} // namespace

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
                done[i].report = designCase(readCase(texts[i]), table, catalogue, settings.top,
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
