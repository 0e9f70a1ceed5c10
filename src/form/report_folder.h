#pragma once
// Where 输 出 may save books without asking: the folder a case carries is taken as it is only
// when it lies in the engineer's home or beside the case file, and in no hidden folder there.
// A case or a report from elsewhere can't choose to write into /etc, another user's folder or
// ~/.config; such a folder is asked for again.

#include <QString>

namespace glassfin::form {

// Whether books go into `folder` unasked; `caseFile` empty when the case has no file. Links
// are followed first, so that a link in the home folder leads nowhere else unasked.
bool takenUnasked(const QString& folder, const QString& caseFile);

} // namespace glassfin::form
