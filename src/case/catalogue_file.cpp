/*
 * Reads a catalogue of panel and fin build-ups from JSON and says at which line and key it goes
 * wrong. The parser pulls characters through an iterator that counts lines, and CatalogueReader,
 * which shares that counter, follows its events with a small depth state: catalogue, list, entry.
 * Plain values go through text() and entryText(), and an entry is checked as a whole and stored
 * when its object closes. The first problem is kept and ends the parse. Checks that need the whole
 * text, such as missing keys, empty lists and too many combinations, follow the parse.
 */
#include "case/catalogue_file.h"

#include "calc/files/bounded_file.h"

#include "calc/design/catalogue.h"
#include "calc/input/design_input.h"
#include "calc/text/numbers.h"
#include "case/text_excerpt.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace glassfin {
namespace {

// A character iterator that counts the lines it has passed, so that the reader can say
// where an entry is.
class LineCountingIterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    LineCountingIterator() = default;
    // The counter belongs to the caller and is shared by all copies, so it must outlive them, and
    // the text may be passed through once only: a second pass would count its lines again.
    LineCountingIterator(const char* at, int* line) : at_(at), line_(line) {}
    reference operator*() const { return *at_; }
    LineCountingIterator& operator++() {
        // A line break counts once it is passed, so the break itself still belongs to the line it
        // ends.
        if (*at_ == '\n') {
            ++*line_;
        }
        ++at_;
        return *this;
    }
    LineCountingIterator operator++(int) {
        LineCountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const LineCountingIterator& other) const { return at_ == other.at_; }

  private:
    const char* at_ = nullptr;
    int* line_ = nullptr;
};

// Looks a key up among the fields of one list only: a panel's key inside a fin entry gives no
// value, just as an unknown name does.
std::optional<Field> entryField(std::string_view name, bool panel) {
    for (int i = 0; i < fieldCount; ++i) {
        auto field = static_cast<Field>(i);
        if (fieldName(field) == name && (panel ? isPanelKey(field) : isFinKey(field))) {
            return field;
        }
    }
    return std::nullopt;
}

// The decimal mark is "." whatever the desktop uses. Zero, negative and non-finite numbers give no
// value, the same as text that is no number.
std::optional<double> positiveNumber(std::string_view text) {
    auto value = localeNumber(text, ".");
    return value && std::isfinite(*value) && *value > 0 ? value : std::nullopt;
}

class CatalogueReader : public nlohmann::json_sax<nlohmann::json> {
  public:
    explicit CatalogueReader(const int& line) : line_(line) {}

    Catalogue catalogue;
    std::string problem;

    // Meant for after a parse that succeeded, since only then is a key known to be absent. It asks
    // for format and version alone: depthStep and maxDepth may be left out and then keep the
    // values Catalogue starts with.
    bool finished() {
        if (!problem.empty()) {
            return false;
        }
        if (!formatSeen_) {
            return fail(1, "the key \"format\" is missing: a catalogue says \"format\": \"" +
                               std::string(catalogueFormat) + "\"");
        }
        if (!versionSeen_) {
            return fail(1, "the key \"version\" is missing");
        }
        return true;
    }

    bool null() override {
        // The depth is tested first because entryKey_ outlives its entry: a null standing directly
        // in a list, after an entry that ended with maxB, would otherwise pass as a limit.
        if (depth_ == 3 && isLimit()) {
            return true; // no limit
        }
        return wrongType();
    }
    bool boolean(bool) override { return wrongType(); }
    // Numbers and strings take the same path as text, so "t1": 8 and "t1": "8" mean the same.
    bool number_integer(number_integer_t value) override { return text(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return text(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& written) override { return text(written); }
    bool string(string_t& value) override { return text(std::move(value)); }
    bool binary(binary_t&) override { return wrongType(); }

    bool start_object(std::size_t) override {
        if (depth_ == 0) {
            depth_ = 1;
            return true;
        }
        if (depth_ == 2) {
            depth_ = 3;
            // Starts from a fresh BuildUp because finishEntry moved the previous one away, and so
            // that no key or limit carries over from it.
            entry_ = BuildUp{};
            entryLine_ = line_;
            ++entryNumber_;
            seen_.clear();
            return true;
        }
        return wrongType();
    }
    bool end_object() override {
        // An object opened in a list goes straight to depth 3, so the only other object that can
        // close here is the catalogue itself.
        if (depth_ == 3) {
            depth_ = 2;
            return finishEntry();
        }
        depth_ = 0;
        return true;
    }
    bool start_array(std::size_t) override {
        // These two are the only arrays let in, which is why end_array can go back to depth 1
        // without a test.
        if (depth_ == 1 && (key_ == "panels" || key_ == "fins")) {
            depth_ = 2;
            panels_ = key_ == "panels";
            entryNumber_ = 0;
            return true;
        }
        return wrongType();
    }
    bool end_array() override {
        depth_ = 1;
        return true;
    }
    bool key(string_t& name) override {
        // Errors about a value use this line rather than the current one: the parser may have to
        // read past a number to find its end, and a line break there is then already counted.
        keyLine_ = line_;
        if (depth_ == 1) {
            key_ = std::move(name);
            if (key_ != "format" && key_ != "version" && key_ != "depthStep" &&
                key_ != "maxDepth" && key_ != "panels" && key_ != "fins") {
                return fail(keyLine_, "unknown key " + quotedExcerpt(key_));
            }
            if (std::find(seenTop_.begin(), seenTop_.end(), key_) != seenTop_.end()) {
                return fail(keyLine_, "key " + quotedExcerpt(key_) + " is given twice");
            }
            seenTop_.push_back(key_);
            return true;
        }
        entryKey_ = std::move(name);
        // Repeats are refused here, so entry_.keys holds a field at most once, which finishEntry
        // builds on.
        if (std::find(seen_.begin(), seen_.end(), entryKey_) != seen_.end()) {
            return failAtKey("the key is given twice");
        }
        seen_.push_back(entryKey_);
        // Only limits and fields of the current list get past this point; entryText relies on it
        // when it looks the field up again.
        if (!isLimit() && !entryField(entryKey_, panels_)) {
            return failAtKey(panels_ ? "a panel entry holds panelKind, panelPlyKind, t1, t2, maxA "
                                       "and maxB only"
                                     : "a fin entry holds finKind, finPlyKind, finT1, finT2, "
                                       "finType, maxA and maxB only");
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        if (problem.empty()) {
            std::string what = error.what();
            // The parser's message goes on with the piece of text it last read; cutting there
            // keeps the reason and drops the excerpt.
            if (auto at = what.find("; last read:"); at != std::string::npos) {
                what.erase(at);
            }
            fail(line_, "not JSON: " + what);
        }
        return false;
    }

  private:
    const int& line_;
    int depth_ = 0; // 1 in the catalogue, 2 in a list, 3 in an entry
    std::string key_;
    std::vector<std::string> seenTop_;
    bool formatSeen_ = false;
    bool versionSeen_ = false;
    bool panels_ = true;
    BuildUp entry_;
    int entryNumber_ = 0;
    int entryLine_ = 0;
    int keyLine_ = 0;
    std::string entryKey_;
    std::vector<std::string> seen_;

    bool isLimit() const { return entryKey_ == "maxA" || entryKey_ == "maxB"; }

    std::string entryName() const {
        // Places count from 0 as in JSON paths, while entryNumber_ has already counted the open
        // entry: the first panel has number 1 and is named panels[0].
        return std::string(panels_ ? "panels[" : "fins[") + std::to_string(entryNumber_ - 1) + "]";
    }
    bool fail(int line, std::string reason) {
        // The first reason stands; a later call changes nothing and still returns false, which
        // stops the parser.
        if (problem.empty()) {
            problem = "line " + std::to_string(line) + ": " + std::move(reason);
        }
        return false;
    }
    bool failAtKey(std::string_view reason) {
        return fail(keyLine_,
                    entryName() + ", key " + quotedExcerpt(entryKey_) + ": " + std::string(reason));
    }
    bool failAtEntry(std::string_view reason) {
        return fail(entryLine_, entryName() + ": " + std::string(reason));
    }
    bool wrongType() {
        if (depth_ == 3) {
            return failAtKey(isLimit() ? "must be a number of metres, or null for no limit"
                                       : "must be a text or a number");
        }
        // The offending element opened no entry and was not counted, so the number is used as it
        // is: after two good panels, a bare 5 is reported as panels[2].
        if (depth_ == 2) {
            return fail(line_, std::string(panels_ ? "panels" : "fins") + "[" +
                                   std::to_string(entryNumber_) + "] must be an object");
        }
        if (depth_ == 0) {
            return fail(line_, "a catalogue must be a JSON object");
        }
        return fail(keyLine_, "key " + quotedExcerpt(key_) + " has the wrong type");
    }

    bool text(std::string value) {
        if (depth_ == 3) {
            return entryText(std::move(value));
        }
        // A plain value outside the catalogue object or directly in a list is refused here, before
        // key_ is looked at, which at depth 2 still names the list.
        if (depth_ != 1) {
            return wrongType();
        }
        if (key_ == "format") {
            formatSeen_ = true;
            if (value != catalogueFormat) {
                return fail(keyLine_, "key \"format\": " + quotedExcerpt(value) + " is not \"" +
                                          std::string(catalogueFormat) + "\"");
            }
            return true;
        }
        if (key_ == "version") {
            versionSeen_ = true;
            int version = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), version);
            // The number must fill the whole text: "1.0" or "1 " stops from_chars before the end
            // and is refused, even if the part it read matches.
            if (error != std::errc() || end != value.data() + value.size() ||
                version != catalogueVersion) {
                return fail(keyLine_, "key \"version\": " + quotedExcerpt(value) +
                                          " is not a version this glassfin reads (" +
                                          std::to_string(catalogueVersion) + ")");
            }
            return true;
        }
        if (key_ == "depthStep") {
            auto step = positiveNumber(value);
            if (!step) {
                return fail(keyLine_, "key \"depthStep\": " + quotedExcerpt(value) +
                                          " is not a depth in mm greater than 0");
            }
            catalogue.depthStep = *step;
            return true;
        }
        if (key_ == "maxDepth") {
            auto depth = positiveNumber(value);
            if (!depth) {
                return fail(keyLine_, "key \"maxDepth\": " + quotedExcerpt(value) +
                                          " is not a depth in mm greater than 0");
            }
            catalogue.maxDepth = *depth;
            return true;
        }
        // Left over are panels and fins, which must be arrays, so a plain value is the wrong type.
        return wrongType();
    }

    bool entryText(std::string value) {
        if (isLimit()) {
            // An empty text means the same as null: the limit keeps the state a new BuildUp gives
            // it.
            if (value.empty()) {
                return true; // no limit
            }
            auto limit = positiveNumber(value);
            if (!limit) {
                return failAtKey(quotedExcerpt(value) + " is not a length in m greater than 0");
            }
            (entryKey_ == "maxA" ? entry_.maxA : entry_.maxB) = *limit;
            return true;
        }
        // Has a value here, because key() refused names that are neither a limit nor a field of
        // this list.
        Field field = *entryField(entryKey_, panels_);
        bool thickness = field == Field::t1 || field == Field::t2 || field == Field::finT1 ||
                         field == Field::finT2;
        // A thickness is any number, as the window's thickness lists may be typed into.
        if (thickness && !positiveNumber(value)) {
            return failAtKey(quotedExcerpt(value) + " is not a thickness in mm greater than 0");
        }
        if (!thickness && !isListEntry(field, value)) {
            return failAtKey(quotedExcerpt(value) + " is not one of the entries of " +
                             std::string(fieldCaption(field)));
        }
        // The text is kept as it was given, not the number parsed from it, so a thickness of "8.0"
        // stays "8.0".
        entry_.keys.push_back({field, std::move(value)});
        return true;
    }

    // The keys the entry's kind reads, each present, and none it does not read.
    bool finishEntry() {
        // Waits for the end of the entry because keys may come in any order: t2 can stand before
        // the kind that decides whether it is read.
        Field kindField = panels_ ? Field::panelKind : Field::finKind;
        // Points into entry_ and is used by the messages below, so entry_ may be moved away only
        // after the last of them.
        const std::string* kind = entry_.text(kindField);
        if (!kind) {
            return failAtEntry("the key " + quotedExcerpt(fieldName(kindField)) + " is missing");
        }
        std::vector<Field> needed{kindField};
        if (panels_) {
            needed.push_back(Field::t1);
            // A single pane needs panelKind and t1; any other kind also needs panelPlyKind and t2.
            // Fins work alike, with finType needed for both forms.
            if (!isSinglePaneKind(*kind)) {
                needed.insert(needed.end(), {Field::panelPlyKind, Field::t2});
            }
        } else {
            needed.push_back(Field::finT1);
            if (*kind == kinds::laminated) {
                needed.insert(needed.end(), {Field::finPlyKind, Field::finT2});
            }
            needed.push_back(Field::finType);
        }
        for (Field field : needed) {
            if (!entry_.text(field)) {
                return failAtEntry("the key " + quotedExcerpt(fieldName(field)) +
                                   " is missing for " + *kind);
            }
        }
        // Together with the loop above this makes the entry's keys exactly the needed ones: a
        // single pane that gives t2 is refused instead of having it ignored. The limits are held
        // apart from keys and so are not tested here.
        for (const BuildUpKey& key : entry_.keys) {
            if (std::find(needed.begin(), needed.end(), key.field) == needed.end()) {
                return failAtEntry("the key " + quotedExcerpt(fieldName(key.field)) +
                                   " is not read for " + *kind);
            }
        }
        (panels_ ? catalogue.panels : catalogue.fins).push_back(std::move(entry_));
        return true;
    }
};

} // namespace

CatalogueRead readCatalogue(std::string_view text) {
    // Declared before the reader and the iterators, which refer to it throughout the parse. Lines
    // count from 1.
    int line = 1;
    CatalogueReader reader(line);
    LineCountingIterator first(text.data(), &line);
    LineCountingIterator last(text.data() + text.size(), &line);
    bool parsed = nlohmann::json::sax_parse(first, last, &reader);
    // finished() runs only after a complete parse, so a missing format key does not hide the
    // reason a broken text was refused.
    if (!parsed || !reader.finished()) {
        return {std::nullopt, reader.problem.empty() ? "not a catalogue" : reader.problem};
    }
    // Covers a list that is empty and one whose key is absent. It also has to stand before the
    // division below, which would otherwise divide by zero.
    if (reader.catalogue.panels.empty() || reader.catalogue.fins.empty()) {
        return {std::nullopt, "the catalogue holds no panel or no fin"};
    }
    const Catalogue& read = reader.catalogue;
    // Dividing avoids a product that could overflow, and rounding down does no harm: were the
    // maximum 100, 30 fins would give 3, so 3 panels (90 pairs) pass and 4 (120) are refused.
    if (read.panels.size() > maxCombinations / read.fins.size()) {
        return {std::nullopt, "the catalogue holds " + std::to_string(read.panels.size()) +
                                  " panels × " + std::to_string(read.fins.size()) +
                                  " fins: at most " + std::to_string(maxCombinations) +
                                  " combinations are searched"};
    }
    return {std::move(reader.catalogue), {}};
}

CatalogueRead readCatalogueFile(const std::filesystem::path& path) {
    FileRead file = readBoundedFile(path, catalogueFileLimit);
    if (!file.bytes) {
        return {std::nullopt,
                path.string() + ": " + describeFileFault(file, "catalogue", catalogueFileLimit)};
    }
    CatalogueRead read = readCatalogue(*file.bytes);
    if (!read.catalogue) {
        read.problem = path.string() + ": " + read.problem;
    }
    return read;
}

} // namespace glassfin
