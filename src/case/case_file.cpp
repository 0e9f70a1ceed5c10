#include "case/case_file.h"

#include "calc/text/numbers.h"
#include "case/case_json.h"
#include "case/case_schedule.h"
#include "case/text_excerpt.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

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

// Where an offset into a text lies: its line (from 1) and where that line starts.
struct LineOf {
    int line = 1;
    std::size_t start = 0;
};

LineOf lineOf(std::string_view text, std::size_t offset) {
    LineOf at;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++at.line;
            at.start = i + 1;
        }
    }
    return at;
}

// Characters of a UTF-8 text: every byte that is no continuation byte starts one.
int characters(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The parser's message without the text it last read, which may be a whole long line; a
// short excerpt of it is given instead.
std::string parserWords(const std::string& message, const std::string& lastRead) {
    std::string shown = message;
    if (auto at = shown.find("; last read: '"); at != std::string::npos) {
        auto expected = shown.rfind("'; expected");
        shown.erase(at, expected == std::string::npos || expected < at ? std::string::npos
                                                                       : expected + 1 - at);
    }
    if (!lastRead.empty()) {
        shown += "; last read: " + quotedExcerpt(lastRead);
    }
    return shown;
}

// What the byte the parser stopped at says of the mistake. `position` counts the bytes
// read, the one it stopped at included; past the end when the text ran out.
JsonFault jsonFaultAt(std::string_view text, std::size_t position) {
    if (position > text.size()) {
        return JsonFault::EndOfInput;
    }
    std::size_t at = position == 0 ? 0 : position - 1;
    auto c = static_cast<unsigned char>(text[at]);
    if (c == '/') {
        return JsonFault::Comment;
    }
    if ((c == '}' || c == ']') && at > 0) {
        auto before = text.find_last_not_of(" \t\r\n", at - 1);
        if (before != std::string_view::npos && text[before] == ',') {
            return JsonFault::TrailingComma;
        }
    }
    // Outside a text a line break is a blank; the parser stops at one only inside a text.
    return c < 0x20 ? JsonFault::ControlCharacter : JsonFault::Syntax;
}

// Collects a flat object of texts; a JSON number keeps the text it was written with.
// "format" and "version" say what the object is; a key this program does not know is held
// until the whole object is read, since only then is it known whether the case comes from a
// newer glassfin (whose keys may hold any JSON value) or is simply wrong.
class CaseReader : public nlohmann::json_sax<nlohmann::json> {
  public:
    // `text` is what is parsed, starting on line `firstLine` of its file.
    CaseReader(std::string_view text, int firstLine) : text_(text), firstLine_(firstLine) {}

    CaseFields fields;
    CaseProblem problem;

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
            return refuse(CaseFault::GivenTwice, key_);
        }
        seen_.push_back(key_);
        return true;
    }
    bool end_object() override { return closed(); }
    bool start_array(std::size_t) override { return depth_ == 0 ? notObject() : nested(); }
    bool end_array() override { return closed(); }
    bool parse_error(std::size_t position, const std::string& lastRead,
                     const nlohmann::detail::exception& error) override {
        if (!problem) {
            problem.fault = CaseFault::NotJson;
            problem.json = jsonFaultAt(text_, position);
            std::size_t at = std::min(position == 0 ? 0 : position - 1, text_.size());
            LineOf line = lineOf(text_, at);
            problem.line = firstLine_ + line.line - 1;
            problem.column = characters(text_.substr(line.start, at - line.start)) + 1;
            problem.detail = parserWords(error.what(), lastRead);
        }
        return false;
    }

  private:
    std::string_view text_;
    int firstLine_ = 1;
    int depth_ = 0;
    int skipDepth_ = 0; // inside the value of an unknown key
    std::string key_;
    std::optional<Field> field_;    // of key_, when it names one
    std::vector<std::string> seen_; // the known keys read, each once
    std::optional<std::string> unknownKey_;
    std::optional<std::string> newerVersion_; // the text of a version above caseVersion

    bool refuse(CaseFault fault, std::string key, std::string value = {}) {
        problem.fault = fault;
        problem.key = std::move(key);
        problem.value = std::move(value);
        return false;
    }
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
            fields.hr = std::move(value);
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
            return value == caseFormat || refuse(CaseFault::WrongFormat, key_, std::move(value));
        }
        return readVersion(std::move(value)); // the only known key left
    }
    bool keyKnown() const {
        return field_ || key_ == "Lbxz" || key_ == "label" || key_ == "reportFolder" ||
               key_ == "format" || key_ == "version" || key_ == scheduleKey;
    }
    // A whole number from 1 on; one too large for any integer type is a newer version still.
    bool readVersion(std::string value) {
        bool digits = !value.empty() && std::all_of(value.begin(), value.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
        long long version = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), version);
        if (digits && error == std::errc::result_out_of_range) {
            version = std::numeric_limits<long long>::max();
        } else if (!digits || error != std::errc() || version < 1) {
            return refuse(CaseFault::BadVersion, key_, std::move(value));
        }
        if (version > caseVersion) {
            newerVersion_ = std::move(value);
        }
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
                return refuse(CaseFault::WrongType, key_);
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
            return newerVersion_ ? refuse(CaseFault::NewerVersion, *unknownKey_, *newerVersion_)
                                 : refuse(CaseFault::UnknownField, *unknownKey_);
        }
        return true;
    }
    bool wrongType() { return refuse(CaseFault::WrongType, key_); }
    bool notObject() {
        problem.fault = CaseFault::NotObject;
        return false;
    }
};

CaseProblem problemAt(CaseFault fault, int line, int column = 0) {
    CaseProblem problem;
    problem.fault = fault;
    problem.line = line;
    problem.column = column;
    return problem;
}

CaseEntry readOne(std::string_view text, int number) {
    CaseEntry entry;
    entry.number = number;
    // JSON text cannot hold it, and the parser would take it for the end of the input.
    if (auto nul = text.find('\0'); nul != std::string_view::npos) {
        LineOf line = lineOf(text, nul);
        entry.problem = problemAt(CaseFault::NulByte, number + line.line - 1,
                                  static_cast<int>(nul - line.start) + 1);
        return entry;
    }
    CaseReader reader(text, number);
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &reader)) {
        entry.fields = std::move(reader.fields);
    } else {
        entry.problem = reader.problem;
        if (!entry.problem) {
            entry.problem.fault = CaseFault::NotJson;
        }
        if (entry.problem.line == 0) {
            entry.problem.line = number;
        }
    }
    return entry;
}

bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

bool opensObject(std::string_view line) {
    auto first = line.find_first_not_of(" \t\r");
    return first != std::string_view::npos && line[first] == '{';
}

// Follows the brackets of a JSON text line by line, without parsing it, to find where its
// first value ends: each byte is looked at once, however many lines the value spans.
class BracketScan {
  public:
    enum class State { Open, Closed, Broken };
    // Scans the next line. Closed at the bracket that closes the first value (`rest` is what
    // follows it on the line); Broken when the line ends inside a text, which JSON text
    // cannot continue on the next line.
    State scan(std::string_view line, std::string_view& rest) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            char c = line[i];
            if (inText_) {
                if (escaped_) {
                    escaped_ = false;
                } else if (c == '\\') {
                    escaped_ = true;
                } else if (c == '"') {
                    inText_ = false;
                }
            } else if (c == '"') {
                inText_ = true;
            } else if (c == '{' || c == '[') {
                ++depth_;
            } else if ((c == '}' || c == ']') && --depth_ <= 0) {
                rest = line.substr(i + 1);
                return State::Closed;
            }
        }
        return inText_ ? State::Broken : State::Open;
    }

  private:
    int depth_ = 0;
    bool inText_ = false;
    bool escaped_ = false;
};

constexpr std::size_t readSize = 1 << 16;

} // namespace

std::string describe(const CaseProblem& problem) {
    std::string line = std::to_string(problem.line);
    switch (problem.fault) {
    case CaseFault::None:
        return {};
    case CaseFault::NoCase:
        return "no case in the file";
    case CaseFault::NulByte:
        return "line " + line + " holds a NUL byte (byte " + std::to_string(problem.column) +
               "), which JSON text cannot hold";
    case CaseFault::LineTooLong:
        return "line " + line + " is longer than 16 MB; the rest of the file is not read";
    case CaseFault::CaseTooLong:
        return "the case from line " + line +
               " on is longer than 16 MB; the rest of the file is not read";
    case CaseFault::ReadFailed:
        return "the file could not be read from line " + line + " on";
    case CaseFault::NotJson:
        return problem.detail.empty() ? "not JSON" : "not JSON: " + problem.detail;
    case CaseFault::NotObject:
        return "a case must be a JSON object";
    case CaseFault::WrongType:
        return "field " + quotedExcerpt(problem.key) + " must be a text or a number";
    case CaseFault::GivenTwice:
        return "field " + quotedExcerpt(problem.key) + " is given twice";
    case CaseFault::UnknownField:
        return "unknown field " + quotedExcerpt(problem.key);
    case CaseFault::NewerVersion:
        return "the case comes from a newer glassfin (case version " + excerpt(problem.value) +
               ", this glassfin reads up to version " + std::to_string(caseVersion) +
               ", and field " + quotedExcerpt(problem.key) + " is unknown to it); it is not read";
    case CaseFault::WrongFormat:
        return "field format: " + quotedExcerpt(problem.value) + " is not \"" +
               std::string(caseFormat) + "\"";
    case CaseFault::BadVersion:
        return "field version: " + quotedExcerpt(problem.value) +
               " is not a whole number from 1 on";
    case CaseFault::SeveralCases:
        return "the file holds " + std::to_string(problem.count) + " cases where one case is read";
    }
    return "not a case";
}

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
        ready_.push_back({{}, line.number, problemAt(CaseFault::LineTooLong, line.number)});
    } else if (line.readFailed) {
        ready_.push_back({{}, line.number, problemAt(CaseFault::ReadFailed, line.number)});
    } else if (!isBlankLine(line.text)) {
        ready_.push_back({std::move(line.text), line.number, {}});
    }
}

void CaseStream::takeRestAsOneCase(std::string whole, int number) {
    while (auto line = nextLine()) {
        if (line->tooLong || line->readFailed) {
            ready_.push_back(
                {{},
                 number,
                 problemAt(line->tooLong ? CaseFault::LineTooLong : CaseFault::ReadFailed,
                           line->number)});
            return;
        }
        whole += '\n';
        whole += line->text;
        if (whole.size() > caseLineLimit) {
            stopped_ = true;
            ready_.push_back({{}, number, problemAt(CaseFault::CaseTooLong, number)});
            return;
        }
    }
    ready_.push_back({std::move(whole), number, {}});
}

// A file whose first line opens an object that later lines close is one case, as long as
// nothing but blank lines follows it; so is one whose object breaks or never closes, which
// the parser then says where. Any other file is JSON Lines.
void CaseStream::decideFirstCase() {
    decided_ = true;
    std::optional<Line> first;
    auto isProblem = [](const Line& line) { return line.tooLong || line.readFailed; };
    while ((first = nextLine()) && !isProblem(*first) && isBlankLine(first->text)) {
    }
    if (!first) {
        return;
    }
    BracketScan brackets;
    std::string_view rest;
    if (isProblem(*first) || !opensObject(first->text) ||
        brackets.scan(first->text, rest) != BracketScan::State::Open) {
        queueLine(std::move(*first));
        return;
    }
    int number = first->number;
    std::string whole = std::move(first->text);
    // The lines held so far, as JSON Lines: `whole` joins them with "\n", which no line holds.
    auto asLines = [&](std::optional<Line> after) {
        std::string_view held = whole;
        for (int n = number;; ++n) {
            auto end = held.find('\n');
            queueLine({std::string(held.substr(0, end)), n});
            if (end == std::string_view::npos) {
                break;
            }
            held.remove_prefix(end + 1);
        }
        if (after) {
            queueLine(std::move(*after));
        }
    };
    while (true) {
        auto line = nextLine();
        if (!line) {
            ready_.push_back({std::move(whole), number, {}}); // the parser says it ends too soon
            return;
        }
        if (isProblem(*line)) {
            ready_.push_back(
                {{},
                 number,
                 problemAt(line->tooLong ? CaseFault::LineTooLong : CaseFault::ReadFailed,
                           line->number)});
            return;
        }
        whole += '\n';
        whole += line->text;
        if (whole.size() > caseLineLimit) {
            stopped_ = true;
            ready_.push_back({{}, number, problemAt(CaseFault::CaseTooLong, number)});
            return;
        }
        auto state = brackets.scan(line->text, rest);
        if (state == BracketScan::State::Broken) {
            return takeRestAsOneCase(std::move(whole), number);
        }
        if (state == BracketScan::State::Closed) {
            if (!isBlankLine(rest)) {
                return asLines(std::nullopt);
            }
            break;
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
        return CaseText{{}, 1, problemAt(CaseFault::NoCase, 1)};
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
    if (text.problem) {
        return CaseEntry{text.number, std::nullopt, text.problem};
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
    auto width = fields.hr ? localeNumber(*fields.hr, ".") : std::nullopt;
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

CaseEntry readSingleCase(std::string_view text) {
    CaseStream stream = caseStreamOf(text);
    std::optional<CaseEntry> first;
    std::size_t count = 0;
    while (auto c = stream.next()) {
        CaseEntry entry = readCase(*c);
        if (!entry.fields) {
            return entry;
        }
        if (++count == 1) {
            first = std::move(entry);
        }
    }
    if (count > 1) {
        CaseEntry several{first->number, std::nullopt, problemAt(CaseFault::SeveralCases, 1)};
        several.problem.count = count;
        return several;
    }
    return std::move(*first);
}

} // namespace glassfin
