#include "case/case_file.h"

#include "case/text_excerpt.h"

#include "calc/text/numbers.h"
#include "case/case_json.h"
#include "case/case_schedule.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace glassfin {
namespace {

std::optional<Field> fieldByName(std::string_view name) {
    for (int i = 0; i < fieldCount; ++i) {
        if (fieldName(static_cast<Field>(i)) == name) {
            return static_cast<Field>(i);
        }
    }
    return std::nullopt;
}

// The parser's message without the text it last read, which may be a whole long line; a
// short excerpt of it is given instead.
std::string notJson(const std::string& message, const std::string& lastRead) {
    std::string shown = message;
    if (auto at = shown.find("; last read: '"); at != std::string::npos) {
        auto expected = shown.rfind("'; expected");
        shown.erase(at, expected == std::string::npos || expected < at ? std::string::npos
                                                                       : expected + 1 - at);
    }
    if (!lastRead.empty()) {
        shown += "; last read: " + quotedExcerpt(lastRead);
    }
    return "not JSON: " + shown;
}

// Collects a flat object of texts; a JSON number keeps the text it was written with.
// "format" and "version" say what the object is; a key this program does not know is held
// until the whole object is read, since only then is it known whether the case comes from a
// newer glassfin (whose keys may hold any JSON value) or is simply wrong.
class CaseReader : public nlohmann::json_sax<nlohmann::json> {
  public:
    CaseFields fields;
    std::string problem;
    CaseProblem kind = CaseProblem::none;
    std::string subject;

    bool null() override { return skipped() || wrongType(); }
    bool boolean(bool) override { return skipped() || wrongType(); }
    bool number_integer(number_integer_t value) override { return text(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return text(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& written) override { return text(written); }
    bool string(string_t& value) override { return text(std::move(value)); }
    bool binary(binary_t&) override { return skipped() || wrongType(); }
    bool start_object(std::size_t) override { return nested(); }
    bool key(string_t& name) override {
        if (skipDepth_ > 0) {
            return true;
        }
        key_ = std::move(name);
        field_ = fieldByName(key_);
        if (!keyKnown()) {
            return true; // the case is refused whatever follows
        }
        // The last of two equal keys would silently win; a case says each field once.
        if (std::find(seen_.begin(), seen_.end(), key_) != seen_.end()) {
            problem = "field " + quotedExcerpt(key_) + " is given twice";
            refused(CaseProblem::givenTwice, key_);
            return false;
        }
        seen_.push_back(key_);
        return true;
    }
    bool end_object() override { return closed(); }
    bool start_array(std::size_t) override { return depth_ == 0 ? notObject() : nested(); }
    bool end_array() override { return closed(); }
    bool parse_error(std::size_t, const std::string& lastRead,
                     const nlohmann::detail::exception& error) override {
        if (problem.empty()) {
            problem = notJson(error.what(), lastRead);
        }
        return false;
    }

  private:
    int depth_ = 0;
    int skipDepth_ = 0; // inside the value of an unknown key
    std::string key_;
    std::optional<Field> field_;    // of key_, when it names one
    std::vector<std::string> seen_; // the known keys read, each once
    std::optional<std::string> unknownKey_;
    long long version_ = caseVersion;

    bool text(std::string value) {
        if (depth_ == 0) {
            return notObject();
        }
        if (skipped()) {
            return true;
        }
        if (field_) {
            fields.text(*field_) = std::move(value);
            return true;
        }
        if (key_ == "Lbxz") {
            fields.Lbxz = std::move(value);
            return true;
        }
        if (key_ == "label") {
            fields.label = std::move(value);
            return true;
        }
        if (key_ == "reportFolder") {
            fields.reportFolder = std::move(value);
            return true;
        }
        if (key_ == "format") {
            if (value != caseFormat) {
                problem = "field format: " + quotedExcerpt(value) + " is not \"" +
                          std::string(caseFormat) + "\"";
                refused(CaseProblem::notThisFormat, key_);
                return false;
            }
            return true;
        }
        return readVersion(value); // the only known key left
    }
    bool keyKnown() const {
        return field_ || key_ == "Lbxz" || key_ == "label" || key_ == "reportFolder" ||
               key_ == "format" || key_ == "version" || key_ == scheduleKey;
    }
    bool readVersion(const std::string& value) {
        long long version = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), version);
        if (error != std::errc() || end != value.data() + value.size() || version < 1) {
            problem = "field version: " + quotedExcerpt(value) + " is not a whole number from 1 on";
            refused(CaseProblem::notThisFormat, key_);
            return false;
        }
        version_ = version;
        return true;
    }
    // The value of a key of no field is passed over; the key is judged at the end of the
    // object.
    bool skipped() {
        if (skipDepth_ > 0) {
            return true;
        }
        // A schedule is read on its own (case_schedule.h); here it is only passed over.
        if (depth_ == 1 && key_ == scheduleKey) {
            return true;
        }
        if (depth_ == 1 && !keyKnown()) {
            if (!unknownKey_) {
                unknownKey_ = key_;
            }
            return true;
        }
        return false;
    }
    bool nested() {
        if (depth_ == 0) {
            ++depth_;
            return true;
        }
        if (skipped()) {
            // Rows of texts are as deep as a schedule goes.
            if (key_ == scheduleKey && skipDepth_ >= 2 && depth_ == 1) {
                problem = "field schedule must be a list of rows of texts";
                return false;
            }
            ++skipDepth_;
            return true;
        }
        return wrongType();
    }
    bool closed() {
        if (skipDepth_ > 0) {
            --skipDepth_;
            return true;
        }
        if (--depth_ == 0 && unknownKey_) {
            if (version_ > caseVersion) {
                problem = "the case comes from a newer glassfin (case version " +
                          std::to_string(version_) + ", this glassfin reads up to version " +
                          std::to_string(caseVersion) + ", and field " +
                          quotedExcerpt(*unknownKey_) + " is unknown to it); it is not read";
                refused(CaseProblem::notThisFormat, *unknownKey_);
            } else {
                problem = "unknown field " + quotedExcerpt(*unknownKey_);
                refused(CaseProblem::unknownField, *unknownKey_);
            }
            return false;
        }
        return true;
    }
    bool wrongType() {
        problem = "field " + quotedExcerpt(key_) + " must be a text or a number";
        refused(CaseProblem::notTextOrNumber, key_);
        return false;
    }
    bool notObject() {
        problem = "a case must be a JSON object";
        refused(CaseProblem::notAnObject, {});
        return false;
    }
    void refused(CaseProblem why, std::string_view key) {
        kind = why;
        subject = key.empty() ? std::string() : quotedExcerpt(key);
    }
};

// Whether a text is one whole JSON value, the start of one, or neither; syntax only.
enum class JsonShape { Object, OtherValue, Incomplete, Broken };

class SyntaxOnly : public nlohmann::json_sax<nlohmann::json> {
  public:
    bool first = true;
    bool object = false;
    bool endOfInput = false;
    std::size_t size = 0;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override {
        object = object || first;
        return value();
    }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return value(); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception&) override {
        endOfInput = position > size; // the text ran out before the value ended
        return false;
    }

  private:
    bool value() {
        first = false;
        return true;
    }
};

JsonShape shapeOf(std::string_view text) {
    SyntaxOnly syntax;
    syntax.size = text.size();
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &syntax)) {
        return syntax.object ? JsonShape::Object : JsonShape::OtherValue;
    }
    return syntax.endOfInput ? JsonShape::Incomplete : JsonShape::Broken;
}

CaseEntry readOne(std::string_view text, int number) {
    CaseReader reader;
    CaseEntry entry;
    entry.number = number;
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    if (ok) {
        entry.fields = std::move(reader.fields);
    } else {
        entry.problem = reader.problem.empty() ? "not JSON" : reader.problem;
        entry.kind = reader.kind == CaseProblem::none ? CaseProblem::notJson : reader.kind;
        entry.subject = std::move(reader.subject);
    }
    return entry;
}

bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

constexpr std::size_t readSize = 1 << 16;

} // namespace

std::optional<CaseStream::Line> CaseStream::nextLine() {
    if (stopped_) {
        return std::nullopt;
    }
    while (true) {
        auto newline = buffer_.find('\n', start_ + scanned_);
        if (newline != std::string::npos || (sourceEnded_ && start_ < buffer_.size())) {
            std::size_t end = newline == std::string::npos ? buffer_.size() : newline;
            if (end - start_ > caseLineLimit) {
                stopped_ = true;
                return Line{{}, ++lineNumber_, true, false};
            }
            Line line{buffer_.substr(start_, end - start_), ++lineNumber_};
            start_ = newline == std::string::npos ? buffer_.size() : newline + 1;
            scanned_ = 0;
            if (lineNumber_ == 1 && line.text.starts_with("\xEF\xBB\xBF")) {
                line.text.erase(0, 3);
            }
            return line;
        }
        if (sourceEnded_) {
            return std::nullopt;
        }
        scanned_ = buffer_.size() - start_;
        if (scanned_ > caseLineLimit) {
            stopped_ = true;
            return Line{{}, ++lineNumber_, true, false};
        }
        // Keep only the unfinished line, so the buffer never outgrows one line and a read.
        if (start_ > 0 && start_ >= buffer_.size() / 2) {
            buffer_.erase(0, start_);
            start_ = 0;
        }
        std::size_t had = buffer_.size();
        buffer_.resize(had + readSize);
        auto got = source_(buffer_.data() + had, readSize);
        buffer_.resize(had + (got ? *got : 0));
        if (!got) {
            stopped_ = true;
            return Line{{}, ++lineNumber_, false, true};
        }
        sourceEnded_ = *got == 0;
    }
}

void CaseStream::queueLine(Line line) {
    if (line.tooLong) {
        ready_.push_back({{},
                          line.number,
                          "line " + std::to_string(line.number) +
                              " is longer than 16 MB; the rest of the file is not read"});
    } else if (line.readFailed) {
        ready_.push_back(
            {{},
             line.number,
             "the file could not be read from line " + std::to_string(line.number) + " on"});
    } else if (auto nul = line.text.find('\0'); nul != std::string::npos) {
        // JSON text cannot hold it, and the parser would take it for the end of the input.
        ready_.push_back({{},
                          line.number,
                          "line " + std::to_string(line.number) + " holds a NUL byte (byte " +
                              std::to_string(nul + 1) + "), which JSON text cannot hold"});
    } else if (!isBlankLine(line.text)) {
        ready_.push_back({std::move(line.text), line.number, {}});
    }
}

// A file whose first line opens an object that later lines close is one case, as long as
// nothing but blank lines follows it; any other file is JSON Lines.
void CaseStream::decideFirstCase() {
    decided_ = true;
    auto isProblem = [](const Line& line) {
        return line.tooLong || line.readFailed || line.text.find('\0') != std::string::npos;
    };
    std::optional<Line> first;
    while ((first = nextLine()) && !isProblem(*first) && isBlankLine(first->text)) {
    }
    if (!first) {
        return;
    }
    if (isProblem(*first) || shapeOf(first->text) != JsonShape::Incomplete) {
        queueLine(std::move(*first));
        return;
    }
    std::vector<Line> held;
    std::string whole = first->text;
    int number = first->number;
    held.push_back(std::move(*first));
    auto asLines = [&](std::optional<Line> after) {
        for (Line& line : held) {
            queueLine(std::move(line));
        }
        if (after) {
            queueLine(std::move(*after));
        }
    };
    while (true) {
        auto line = nextLine();
        if (!line || isProblem(*line)) {
            return asLines(std::move(line));
        }
        whole += '\n';
        whole += line->text;
        held.push_back(std::move(*line));
        if (whole.size() > caseLineLimit) {
            return asLines(std::nullopt);
        }
        JsonShape shape = shapeOf(whole);
        if (shape == JsonShape::Object) {
            break;
        }
        if (shape != JsonShape::Incomplete) {
            return asLines(std::nullopt);
        }
    }
    while (true) {
        auto line = nextLine();
        if (!line) {
            ready_.push_back({std::move(whole), number, {}});
            return;
        }
        if (isProblem(*line) || !isBlankLine(line->text)) {
            return asLines(std::move(line));
        }
    }
}

std::optional<CaseText> CaseStream::next() {
    while (ready_.empty()) {
        if (!decided_) {
            decideFirstCase();
            continue;
        }
        auto line = nextLine();
        if (!line) {
            break;
        }
        queueLine(std::move(*line));
    }
    if (ready_.empty()) {
        if (anyCase_) {
            return std::nullopt;
        }
        anyCase_ = true;
        return CaseText{{}, 1, "no case in the file"};
    }
    anyCase_ = true;
    CaseText text = std::move(ready_.front());
    ready_.pop_front();
    return text;
}

CaseStream caseStreamOf(std::string_view text) {
    return CaseStream(
        [rest = text](char* buffer, std::size_t size) mutable -> std::optional<std::size_t> {
            std::size_t n = std::min(size, rest.size());
            std::memcpy(buffer, rest.data(), n);
            rest.remove_prefix(n);
            return n;
        });
}

// The stream yields no blank text: a file without a case comes with its problem.
CaseEntry readCase(const CaseText& text) {
    if (!text.problem.empty()) {
        return CaseEntry{text.number, std::nullopt, text.problem, CaseProblem::notJson, {}};
    }
    return readOne(text.text, text.number);
}

void takeCityValues(CaseFields& fields, const CityClimateRecord& record) {
    fields.cityRecord = record;
    auto& W0 = fields.text(Field::W0);
    auto& intensity = fields.text(Field::intensity);
    if (W0 && intensity) {
        return;
    }
    if (!W0) {
        W0 = record.W0;
    }
    if (!intensity) {
        intensity = record.intensity;
    }
    auto& acceleration = fields.text(Field::acceleration);
    if (!acceleration && !record.acceleration.empty()) {
        acceleration = record.acceleration;
    }
}

std::optional<std::string> tableCityOf(const CityClimateRecord* record, Field field,
                                       std::string_view text) {
    if (!record) {
        return std::nullopt;
    }
    const std::string* listed = field == Field::W0             ? &record->W0
                                : field == Field::intensity    ? &record->intensity
                                : field == Field::acceleration ? &record->acceleration
                                                               : nullptr;
    if (!listed || listed->empty() || *listed != text) {
        return std::nullopt;
    }
    return record->city;
}

std::optional<double> givenWidth(const CaseFields& fields) {
    auto width = fields.Lbxz ? localeNumber(*fields.Lbxz, ".") : std::nullopt;
    return width && *width > 0 ? width : std::nullopt;
}

std::vector<CaseEntry> readCases(std::string_view text) {
    std::vector<CaseEntry> cases;
    CaseStream stream = caseStreamOf(text);
    while (auto c = stream.next()) {
        cases.push_back(readCase(*c));
    }
    return cases;
}

} // namespace glassfin
