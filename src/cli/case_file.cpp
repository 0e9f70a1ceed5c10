/*
 * Turns the text of a case file into entries that hold either the fields or a reason. caseTexts
 * first tries the whole text as one object and, when that fails, cuts it into lines; readCase then
 * parses each piece through a SAX reader that checks names and types as it goes. The pieces are
 * views into the caller's text, which must outlive them. One bad case doesn't stop the others,
 * because its reason stays in its own entry.
 */
#include "case_file.h"

#include "calc/text_lines.h"

#include <nlohmann/json.hpp>

namespace glassfin::cli {
namespace {

std::optional<Field> fieldByName(std::string_view name) {
    for (int i = 0; i < fieldCount; ++i) {
        if (fieldName(static_cast<Field>(i)) == name) {
            return static_cast<Field>(i);
        }
    }
    return std::nullopt;
}

// Collects a flat object of texts; a JSON number keeps the text it was written with.
class CaseReader : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Complete only when the parse returned true; after a failure it may hold the fields read
    // before it.
    CaseFields fields;
    std::string problem;

    bool null() override { return wrongType(); }
    bool boolean(bool) override { return wrongType(); }
    bool number_integer(number_integer_t value) override { return text(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return text(std::to_string(value)); }
    // The written text is kept, so 1.50 stays "1.50" rather than passing through a double. An
    // integer too large for 64 bits arrives here too, with its digits intact.
    bool number_float(number_float_t, const string_t& written) override { return text(written); }
    bool string(string_t& value) override { return text(std::move(value)); }
    bool binary(binary_t&) override { return wrongType(); }
    bool start_object(std::size_t) override {
        // The outer object finds depth 0 and is accepted; an object inside it finds 1 and is
        // refused.
        if (depth_++ > 0) {
            return wrongType();
        }
        return true;
    }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override { return depth_ == 0 ? notObject() : wrongType(); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // A reason already set by a callback is more precise and is kept.
        if (problem.empty()) {
            problem = std::string("not JSON: ") + error.what();
        }
        return false;
    }

  private:
    int depth_ = 0;
    std::string key_;

    bool text(std::string value) {
        if (depth_ == 0) {
            return notObject();
        }
        if (key_ == "Lbxz") {
            fields.Lbxz = std::move(value);
            return true;
        }
        auto field = fieldByName(key_);
        if (!field) {
            problem = "unknown field \"" + key_ + "\"";
            // Returning false ends the parse at once, so the reason names the first bad field.
            return false;
        }
        // A name given twice keeps its last value.
        fields.texts[static_cast<std::size_t>(*field)] = std::move(value);
        return true;
    }
    bool wrongType() {
        problem = "field \"" + key_ + "\" must be a text or a number";
        return false;
    }
    bool notObject() {
        problem = "a case must be a JSON object";
        return false;
    }
};

CaseEntry readOne(std::string_view text, int number) {
    CaseReader reader;
    CaseEntry entry;
    entry.number = number;
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    if (ok) {
        entry.fields = std::move(reader.fields);
    } else {
        entry.problem = reader.problem.empty() ? "not JSON" : reader.problem;
    }
    return entry;
}

// An empty line counts as blank, and so does the lone \r that a CRLF file leaves.
bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

} // namespace

std::vector<CaseText> caseTexts(std::string_view text) {
    text = withoutByteOrderMark(text);
    if (readOne(text, 1).fields) {
        return {CaseText{text, 1}};
    }
    std::vector<CaseText> cases;
    forEachLine(text, [&](std::string_view line, int number) {
        if (!isBlankLine(line)) {
            cases.push_back(CaseText{line, number});
        }
    });
    if (cases.empty()) {
        // The empty text makes readCase report that there is no case, where an empty list would
        // pass silently.
        cases.push_back(CaseText{{}, 1});
    }
    return cases;
}

CaseEntry readCase(const CaseText& text) {
    if (isBlankLine(text.text)) {
        return CaseEntry{text.number, std::nullopt, "no case in the file"};
    }
    return readOne(text.text, text.number);
}

std::vector<CaseEntry> readCases(std::string_view text) {
    std::vector<CaseEntry> cases;
    for (const CaseText& c : caseTexts(text)) {
        cases.push_back(readCase(c));
    }
    return cases;
}

} // namespace glassfin::cli
