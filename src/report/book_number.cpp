/*
 * Turns the runs of working.h into text for the book: superscript runs stay raised, and runs of
 * other scripts become normal text.
 */
#include "report/book_number.h"

#include "calc/text/working.h"

#include <string>

namespace glassfin::book {

RichText bookNumber(double x) {
    RichText t;
    for (const WorkingRun& run : resultText(x)) {
        if (run.script == Script::sup) {
            t.sup(run.text);
        } else {
            t.text(run.text);
        }
    }
    return t;
}

std::string constantText(double x) {
    return plainText(termText(x, Digits::constant, 0));
}

} // namespace glassfin::book
