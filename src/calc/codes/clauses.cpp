/*
 * Builds the printed forms of a citation from the code and number that clauses.h cuts out of a
 * clause's cited text, as new strings the caller owns.
 */
#include "calc/codes/clauses.h"

namespace glassfin {

std::string citation(std::initializer_list<ClauseId> ids) {
    std::string text;
    std::string_view lastCode;
    for (ClauseId id : ids) {
        std::string_view code = clauseCode(id);
        if (!text.empty()) {
            text += ", ";
        }
        // Only the code just before counts: ids of codes A, B, A name A twice.
        if (code != lastCode) {
            text += code;
            text += ' ';
        }
        text += clauseNumber(id);
        lastCode = code;
    }
    return text;
}

std::string articleNumber(ClauseId id) {
    std::string_view number = clauseNumber(id);
    // A table is cited by its own name, a clause as 第…条.
    if (number.starts_with("表")) {
        return std::string(number);
    }
    return "第" + std::string(number) + "条";
}

std::string article(ClauseId id) {
    return std::string(clauseCode(id)) + " " + articleNumber(id);
}

} // namespace glassfin
