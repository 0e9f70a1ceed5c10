#pragma once
// How the book writes a computed value, by the one rule of calc/text/working.h: three
// decimals; three significant digits below 0.1, where three decimals would lose them; a power
// of ten with four significant digits from 10⁶ on. Never more digits than a reviewer can
// check, never NaN or inf. Exact ties are rounded away from zero (0.3125 gives 0.313).

#include "report/book_document.h"

#include <string>

namespace glassfin::book {

RichText bookNumber(double x);

// A named constant of the rules in its shortest exact form: 0.125, 72000, 1.5.
std::string constantText(double x);

} // namespace glassfin::book
