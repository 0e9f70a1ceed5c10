#pragma once
// 最近打开: the cases opened or saved last, newest first, kept in the settings.

#include <QStringList>

namespace glassfin::form {

inline constexpr int recentCaseCount = 8;

QStringList recentCases();
// Puts the file first (once), keeping at most recentCaseCount.
void rememberRecentCase(const QString& path);
void forgetRecentCase(const QString& path);

} // namespace glassfin::form
