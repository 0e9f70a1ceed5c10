#pragma once
// Case files: one JSON object, or JSON Lines (one object per line). Each object holds the
// texts of the window's fields by their record names, and optionally "Lbxz"; a case saved by
// the window (.gfcase) adds "format" and "version", which say what it is and are not fields.
// Files are read as a stream: memory stays flat however many cases a file holds.

#include "calc/city_table/city_table.h"
#include "calc/input/field_source.h"

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

// A longer line is not a case: reading stops there (and /dev/zero ends there too). A case
// over many lines is held to the same length.
inline constexpr std::size_t caseLineLimit = 16u << 20;

struct CaseFields {
    std::array<std::optional<std::string>, fieldCount> texts;
    std::optional<std::string> hr;
    // What glassfin-cli calls the case in its results; no field of the window.
    std::optional<std::string> label;
    // Where the window saves the case's books; no field of the window.
    std::optional<std::string> reportFolder;
    // The city's line of the city table, when the table holds the city.
    std::optional<CityClimateRecord> cityRecord;

    std::optional<std::string>& text(Field field) { return texts[static_cast<std::size_t>(field)]; }
    const std::optional<std::string>& text(Field field) const {
        return texts[static_cast<std::size_t>(field)];
    }
};

// Fills in what a case leaves to its city: W0, intensity and the 2021 basis's acceleration,
// from the city's line of the table. A case that gives W0 and intensity itself takes
// nothing, not even the acceleration, which belongs to the city's intensity; its own
// intensity then stands for it. The line is kept as the case's cityRecord either way.
void takeCityValues(CaseFields& fields, const CityClimateRecord& record);

// The city of `record` when its line gives `text` for the site field (W0, intensity or
// acceleration) exactly; no value when the text is the engineer's own.
std::optional<std::string> tableCityOf(const CityClimateRecord* record, Field field,
                                       std::string_view text);

// The case's hr when it is a usable fin width: a number, written with a point, above 0.
std::optional<double> givenWidth(const CaseFields& fields);

enum class CaseFault {
    None,
    NoCase,       // the text holds no case at all
    NulByte,      // at `line`, `column` (a byte, from 1): JSON text cannot hold it
    LineTooLong,  // line `line` is over caseLineLimit; nothing after it is read
    CaseTooLong,  // the case over many lines from `line` on is over caseLineLimit
    ReadFailed,   // reading failed at line `line`
    NotJson,      // broken JSON at `line`, `column` (characters, from 1), of kind `json`
    NotObject,    // a JSON value, but no object
    WrongType,    // field `key` holds neither a text nor a number
    GivenTwice,   // field `key` is given twice
    UnknownField, // field `key` is no field of a case
    NewerVersion, // version `value` of a newer program, which holds field `key` unknown here
    WrongFormat,  // "format" holds `value`, not caseFormat
    BadVersion,   // "version" holds `value`, not a whole number from 1 on
    SeveralCases, // `count` cases where one is read
};

// What kind of mistake broke the JSON text, as far as it shows at the place it broke.
enum class JsonFault {
    Syntax,           // anything else
    EndOfInput,       // the text ends before the object does
    Comment,          // "//" or "/*": JSON has no comments
    TrailingComma,    // a comma before "}" or "]"
    ControlCharacter, // a line break or other control character inside a text: an unclosed quote
};

// Why a text is no readable case, in parts: glassfin-cli says it in English (describe), the
// window in its own language.
struct CaseProblem {
    CaseFault fault = CaseFault::None;
    int line = 0;
    int column = 0;
    JsonFault json = JsonFault::Syntax;
    std::string detail; // NotJson: the parser's own words, with a short excerpt
    std::string key;
    std::string value;
    std::size_t count = 0;

    explicit operator bool() const { return fault != CaseFault::None; }
};

// The problem in a line of English, as glassfin-cli prints it after "case N: ".
std::string describe(const CaseProblem& problem);

struct CaseEntry {
    int number = 0; // the line it starts on, from 1
    std::optional<CaseFields> fields;
    CaseProblem problem; // why it can't be read, when it can't
};

// One case of a file, unread.
struct CaseText {
    std::string text;
    int number = 0;      // the line it starts on, from 1
    CaseProblem problem; // when the text can't be a case at all (a NUL byte, a line too long)
};

// Fills `buffer` with up to `size` bytes; 0 at the end; no value when reading failed.
using ByteSource = std::function<std::optional<std::size_t>(char* buffer, std::size_t size)>;

// The cases of a file, unread: the whole text when it is one JSON object that spans lines,
// else each non-blank line. A text without any gives one unreadable case. Each byte is
// looked at a bounded number of times, however the text is laid out.
class CaseStream {
  public:
    explicit CaseStream(ByteSource source) : source_(std::move(source)) {}
    // The next case in file order; no value after the last.
    std::optional<CaseText> next();

  private:
    struct Line {
        std::string text;
        int number = 0;
        bool tooLong = false;
        bool readFailed = false;
    };
    std::optional<Line> nextLine();
    void decideFirstCase();
    void queueLine(Line line);
    // The rest of a case over many lines, once it is known to be one: every line to the end.
    void takeRestAsOneCase(std::string whole, int number);

    ByteSource source_;
    std::string buffer_;
    std::size_t start_ = 0;   // where the unread part of buffer_ starts
    std::size_t scanned_ = 0; // bytes from start_ known to hold no "\n"
    bool sourceEnded_ = false;
    bool stopped_ = false;
    int lineNumber_ = 0;
    bool decided_ = false;
    bool anyCase_ = false;
    std::deque<CaseText> ready_;
};

// The stream of a text held in memory.
CaseStream caseStreamOf(std::string_view text);

CaseEntry readCase(const CaseText& text);

// Every case of the text.
std::vector<CaseEntry> readCases(std::string_view text);

// The one case of a text, as the window opens a file: the first case that can't be read
// refuses the text with its problem; a text of several readable cases is refused with
// SeveralCases. Only the first case's fields are kept.
CaseEntry readSingleCase(std::string_view text);

} // namespace glassfin
