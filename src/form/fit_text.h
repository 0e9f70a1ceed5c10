#pragma once
// Fixed positions leave some entries only just wider than their list at the CJK face the
// desktop falls back to: such a list takes a smaller font rather than cut its text.

class QComboBox;

namespace glassfin::form {

// Lowers the list's font in half points (no further than 7 pt) until its longest entry fits
// its edit field; a list whose entries fit keeps its font.
void fitEntriesToList(QComboBox* list);

} // namespace glassfin::form
