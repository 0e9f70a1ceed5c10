#pragma once

class QCoreApplication;

namespace glassfin::form {

// The window speaks Chinese: so must the standard dialog buttons (确定, 取消).
// False when Qt's own Chinese translations are not installed.
bool installChineseQtTranslations(QCoreApplication& app);

} // namespace glassfin::form
