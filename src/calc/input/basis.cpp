#include "calc/input/basis.h"

namespace glassfin {

std::optional<Basis> basisFromText(std::string_view text) {
    if (text == basis2003Text) {
        return Basis::code2003;
    }
    if (text == basis2021Text) {
        return Basis::code2021;
    }
    return std::nullopt;
}

std::string_view basisText(Basis basis) {
    return basis == Basis::code2021 ? basis2021Text : basis2003Text;
}

std::string_view basisEditions(Basis basis) {
    return basis == Basis::code2021 ? "JGJ102-2003 + GB50009-2012 + GB55001-2021 + GB55002-2021"
                                    : "JGJ102-2003 + GB50009-2001";
}

} // namespace glassfin
