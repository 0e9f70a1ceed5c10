#pragma once
// The commands' message boxes and the one-line prompt, as modal Qt dialogs.

#include "calc/interfaces/command_interfaces.h"

#include <QString>

class QWidget;

namespace glassfin::form {

class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}
    void showMessage(const Message& message) override;
    std::optional<std::string> prompt(const Prompt& prompt) override;

  private:
    QWidget* parent_;
};

// A 是 / 否 question; true for 是.
bool askYesNo(QWidget* parent, const QString& title, const QString& text);

// The texts use "\r" as the line break, as the program always has.
QString displayText(const std::string& text);

} // namespace glassfin::form
