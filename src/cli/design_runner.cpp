/*
 * Searches build-ups for the cases of a stream and writes the results as JSON lines. runDesign()
 * reads a block of raw cases on the calling thread, then shares out the parsing and searching;
 * designEntry() takes one case through completion from the city table, designCase() and
 * appendDesign(). The threads share the city table, the catalogue and the settings, but write text
 * and status into a separate Share per case. Those are joined in file order once the threads have
 * ended. designCase(), designStop() and appendDesign() can also be used without the stream.
 */
#include "cli/design_runner.h"

#include "calc/design/design_search.h"
#include "calc/text/numbers.h"
#include "case/case_field_source.h"
#include "cli/cli_messages.h"
#include "cli/json_line_writer.h"
#include "cli/json_result.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace glassfin::cli {
namespace {

// A line's "line" and "label": the line the case starts on, and its project name when it has
// one. The keys of a line are written in the order scripts have always read them in.
void writeStart(JsonLineWriter& w, int line, const std::optional<std::string>& label) {
    // The object is left open: the caller adds its own keys and must end the object and the line.
    w.beginObject();
    w.key("line").integer(line);
    w.key("label");
    label ? w.text(*label) : w.null();
}

void writeTexts(JsonLineWriter& w, std::string_view key, const auto& items, auto text) {
    w.key(key).beginArray();
    for (const auto& item : items) {
        w.text(text(item));
    }
    w.endArray();
}

// The option's keys, each once, where it first stands, with the text it last has.
void writeKeys(JsonLineWriter& w, const std::vector<BuildUpKey>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto same = [&](const BuildUpKey& k) { return k.field == keys[i].field; };
        // A field already seen earlier in the list has been written, so it is skipped. Keys a=6,
        // b=8, a=10 give "a":"10" and then "b":"8".
        if (std::any_of(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), same)) {
            continue;
        }
        // Searching from the back finds the field's last text; keys[i] itself matches, so last is
        // never rend().
        auto last = std::find_if(keys.rbegin(), keys.rend(), same);
        w.key(fieldName(keys[i].field)).text(last->text);
    }
}

// The rest of an option's line, after its start and what stands before its rank.
void writeOption(JsonLineWriter& w, const Catalogue& catalogue, const DesignOption& option,
                 std::optional<std::size_t> rank) {
    w.key("rank");
    // Null marks the combination that comes closest to passing, which has no place among the
    // ranked options.
    rank ? w.integer(static_cast<long long>(*rank)) : w.null();
    writeKeys(w, optionKeys(catalogue, option));
    w.key("Lbxz").text(general(option.hr));
    w.key("weight").number(option.weight);
    const CheckRecord& governs = option.governingCheck();
    std::optional<double> ratio = shownRatio(governs);
    w.key("governing").beginObject();
    w.key("id").text(checkKey(governs.id));
    w.key("ratio");
    ratio ? w.number(*ratio) : w.null();
    w.endObject();
    w.key("checks");
    writeChecks(w, option.checks, option.combinations);
    w.key("passes").boolean(option.passes);
    // Closes the object that writeStart() opened.
    w.endObject();
    w.put('\n');
}

// The line carries the bare message; the field's name is added only to the reason on standard
// error, by stopReason().
void appendStop(std::string& out, const CaseDesign& design, const InputStop& stop) {
    JsonLineWriter w(out);
    writeStart(w, design.line, design.label);
    w.key("rank").null();
    w.key("message").text(stop.message.text);
    w.key("stopped").boolean(true);
    w.endObject();
    w.put('\n');
}

// A case that can't be read or completed returns before any search, leaving a reason in err and
// nothing in out. This runs on several threads at once, so whatever it shares through table and
// catalogue must stand concurrent use.
RunReport designEntry(CaseEntry&& entry, CityTable& table, const Catalogue& catalogue,
                      const DesignSettings& settings, std::string& out, std::string& err) {
    if (!entry.fields) {
        addReason(err, entry.number, unreadableCase(entry).reason);
        return {unusableInput};
    }
    if (auto unusable = completeFromTable(*entry.fields, table)) {
        addReason(err, entry.number, unusable->reason);
        return {unusableInput};
    }
    // Taken before the fields are moved into designCase(), which leaves them unusable here.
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

// A stop of the whole search comes before the first entry's stop. The pointer leads into design,
// so it must not outlive it.
const InputStop* designStop(const CaseDesign& design) {
    const std::optional<InputStop>& stop =
        design.found.stop ? design.found.stop : design.found.firstEntryStop;
    return stop ? &*stop : nullptr;
}

RunReport appendDesign(std::string& out, std::string& err, const CaseDesign& design,
                       const Catalogue& catalogue, std::string_view unit) {
    // A case that was never searched has an empty found, so its reason has to be handled before
    // found is looked at. It is wrapped in an InputStop to give the same kind of line as a real
    // stop.
    if (design.reason) {
        InputStop unusable;
        unusable.message.text = *design.reason;
        appendStop(out, design, unusable);
        addReason(err, design.line, *design.reason, unit);
        return {unusableInput};
    }
    if (const InputStop* stop = designStop(design)) {
        appendStop(out, design, *stop);
        // A design rule's stop is a result, not bad input: it is told in the JSON line alone and
        // gives status 1 instead of 2.
        if (stop->kind == StopKind::Rule) {
            return {ruleStopped};
        }
        addReason(err, design.line, stopReason(*stop), unit);
        return {unusableInput};
    }
    const DesignSearch& found = design.found;
    // A writer per line: each line is a document of its own.
    for (std::size_t i = 0; i < found.options.size(); ++i) {
        JsonLineWriter w(out);
        writeStart(w, design.line, design.label);
        // Combinations passed over belong to the case, not to one option, so they go on its first
        // line only.
        if (i == 0 && !found.passedOver.empty()) {
            writeTexts(w, "passedOver", found.passedOver,
                       [&](const PassedOver& p) { return passedOverText(catalogue, p); });
        }
        writeOption(w, catalogue, found.options[i], i + 1);
    }
    if (found.leastFailing) {
        JsonLineWriter w(out);
        writeStart(w, design.line, design.label);
        if (!found.fixedChecks.empty()) {
            writeTexts(w, "fixedChecks", found.fixedChecks,
                       [](const FixedCheck& f) -> const std::string& { return f.advice; });
        }
        writeOption(w, catalogue, *found.leastFailing, std::nullopt);
    }
    // Without a passing option the status is still 0 but anyCheckFailed is set; exitStatus() turns
    // that into 3 only when asked to fail on checks.
    return {allCompleted, found.options.empty()};
}

std::size_t defaultDesignThreads() {
    // hardware_concurrency() may return 0 when the count is unknown, which the lower bound raises
    // to 1; 16 processors give 4.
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
                // Ends the outer loop only after the cases already gathered in this block have
                // been worked through.
                more = false;
                break;
            }
            texts.push_back(std::move(*text));
        }
        // Sized before any thread starts, so the elements stay in place while the threads write to
        // them, each to its own indexes.
        done.assign(texts.size(), Share{});
        std::size_t used = std::min(workers, texts.size());
        auto run = [&](std::size_t w) {
            // With 10 cases and 4 threads, thread 0 takes cases 0, 4 and 8, thread 1 takes 1, 5
            // and 9, thread 2 takes 2 and 6, and thread 3 takes 3 and 7.
            for (std::size_t i = w; i < texts.size(); i += used) {
                done[i].report = designEntry(readCase(texts[i]), table, catalogue, settings,
                                             done[i].out, done[i].err);
            }
        };
        std::vector<std::jthread> threads;
        for (std::size_t w = 1; w < used; ++w) {
            threads.emplace_back(run, w);
        }
        // The calling thread does share 0 itself, so one worker starts no thread. The block is
        // empty when the file has no cases or ended exactly at a block's end.
        if (used > 0) {
            run(0);
        }
        // Must come before done is read below: until the join, other threads may still be writing
        // to it.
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
