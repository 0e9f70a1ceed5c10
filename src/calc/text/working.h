#pragma once
// The working of one quantity as a reviewer reads it: the formula in symbols, the same
// formula with the values put in, and the result. Built from the very expression the engine
// evaluates (formula.h), and only when a book or a tooltip asks for it.

#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

// How a value put into a formula is written.
enum class Digits : unsigned char {
    given,    // an input as the engineer gave it: its shortest exact form
    constant, // a constant of the code: its shortest exact form
    table2,   // a row of a code's table printed with two decimals (1.90, 0.74), as the table
              // prints it; a value the two decimals do not hold keeps its shortest exact form
    worked,   // a value worked out before: enough significant figures, at least four, that
              // the line gives its printed result again
};

enum class Script : unsigned char { normal, sub, sup };

struct WorkingRun {
    std::string text;
    Script script = Script::normal;
    friend bool operator==(const WorkingRun&, const WorkingRun&) = default;
};

using WorkingText = std::vector<WorkingRun>;

// Appends `text` to `runs`, joined to the last run when it is of the same script.
void addRun(WorkingText& runs, std::string_view text, Script script = Script::normal);

// A symbol with its subscript and what follows it: {"G", "k", "/A"}.
struct Symbol {
    std::string_view base;
    std::string_view sub = {};
    std::string_view after = {};
};

struct Working {
    Symbol symbol;
    std::string clause;     // where the formula comes from
    WorkingText formula;    // "β", "gz", "μ", "sl", … in their scripts
    WorkingText withValues; // "1.572×1.200×…"; empty when it would only repeat the value
    double value = 0;
};

// How the book writes a result: three decimals; three significant digits below 0.1; a power
// of ten with four significant digits from 10⁶ on. Never NaN or inf ("—"). Exact ties away
// from zero (0.3125 gives 0.313).
WorkingText resultText(double x);

// A value put into a formula: `given` and `constant` in their shortest exact form (at most
// nine decimals), `table2` with the table's two decimals, `worked` to `significant` figures (and
// never fewer decimals than the result's rule would print).
WorkingText termText(double x, Digits digits, int significant);

// The value a reader takes from a term's text.
double termValue(double x, Digits digits, int significant);

// The runs as one plain text, superscripts marked with "^" ("(1200)^4").
std::string plainText(const WorkingText& runs);

} // namespace glassfin
