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

// A longer line is not a case: reading stops there (and /dev/zero ends there too).
inline constexpr std::size_t caseLineLimit = 16u << 20;

struct CaseFields {
    std::array<std::optional<std::string>, fieldCount> texts;
    std::optional<std::string> Lbxz;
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

// The case's Lbxz when it is a usable fin width: a number, written with a point, above 0.
std::optional<double> givenWidth(const CaseFields& fields);

// Why a case can't be read, for scripts and for a message in the window's language.
enum class CaseProblem {
    none,
    notJson,         // not JSON, or no whole case (a NUL byte, a line too long)
    notAnObject,     // JSON, but no object
    unknownField,    // `subject` names the key
    givenTwice,      // `subject` names the key
    notTextOrNumber, // `subject` names the key
    notThisFormat,   // "format" or "version" wrong, or a newer glassfin's case
};

struct CaseEntry {
    int number = 0; // the line it starts on, from 1
    std::optional<CaseFields> fields;
    std::string problem; // why it can't be read, when it can't
    CaseProblem kind = CaseProblem::none;
    std::string subject; // the key at fault, quoted and excerpted, where one is
};

// One case of a file, unread.
struct CaseText {
    std::string text;
    int number = 0;      // the line it starts on, from 1
    std::string problem; // when the text can't be a case at all (a NUL byte, a line too long)
};

// Fills `buffer` with up to `size` bytes; 0 at the end; no value when reading failed.
using ByteSource = std::function<std::optional<std::size_t>(char* buffer, std::size_t size)>;

// The cases of a file, unread: the whole text when it is one JSON object (which may span
// many lines), else each non-blank line. A text without any gives one unreadable case.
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

} // namespace glassfin
