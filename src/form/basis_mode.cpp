#include "form/basis_mode.h"

#include "form/utf8_text.h"

namespace glassfin::form {

QString Mode2003::menuText() const {
    // The withdrawn load code is marked where the basis is chosen.
    return QString("%1: JGJ102-2003(GB50009-2001,已废止;用于核对旧计算书)")
        .arg(fromUtf8(basisText(basis())));
}

QString Mode2003::windPressureCaption() const {
    return "基本风压(KN/m^2):"; // as the program always printed it
}

QString Mode2003::aboutCodes() const {
    return "计算依据:JGJ102-2003、JGJ113-2003、GB50009-2001";
}

bool Mode2003::readsField(Field field) const {
    // The fields of the original form, and the basis itself.
    return field <= Field::basis;
}

QString Mode2021::menuText() const {
    return QString("%1: %2").arg(fromUtf8(basisText(basis())), fromUtf8(basisEditions(basis())));
}

QString Mode2021::windPressureCaption() const {
    return "基本风压(kN/m²):";
}

QString Mode2021::aboutCodes() const {
    return "计算依据:JGJ102-2003、GB50009-2012、GB55001-2021、GB55002-2021";
}

std::unique_ptr<BasisMode> basisMode(Basis basis) {
    switch (basis) {
    case Basis::code2003:
        return std::make_unique<Mode2003>();
    case Basis::code2021:
        return std::make_unique<Mode2021>();
    }
    return std::make_unique<Mode2021>();
}

} // namespace glassfin::form
