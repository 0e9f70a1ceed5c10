#include "report/basis2021/book_statements.h"

#include "calc/basis2021/clause_checks.h"
#include "calc/checks/not_computed.h"
#include "report/book_number.h"

#include <cmath>

namespace glassfin::book2021 {

book::RichText workedValue(double x) {
    return std::isfinite(x) ? n(x) : book::RichText("—");
}

std::string factorText(double x) {
    std::string text = book::constantText(x);
    return text.find('.') == std::string::npos ? text + ".0" : text;
}

std::string givenText(double x) {
    return given(x).plain();
}

void writeRecordOrRequirement(book::Book& b, const Case& c, CheckId id,
                              const book::RichText& demand, const book::RichText& capacity,
                              std::string_view requirement) {
    const CheckRecord* r = findRecord(c.checks.records, id);
    if (!r) {
        return;
    }
    if (isNotComputed(*r)) {
        b.paragraph(
            std::string(requirement) + "; 设计人未给出" +
            std::string(fieldCaption(basis2021::missingInput(id, c.input.inputs2021.conditions))) +
            ", 本项未验算。");
        return;
    }
    writeCheck(b, *r, demand, capacity);
}

} // namespace glassfin::book2021
