#pragma once
// 帮助 → 快速入门: docs/快速入门.md with its pictures, carried in the program's resources so
// that the guide the window opens is the one its build was made with.

class QWidget;

namespace glassfin::form {

// The guide in a window of its own beside the form, which stays usable while it is open.
QWidget* showQuickStart(QWidget* parent);

} // namespace glassfin::form
