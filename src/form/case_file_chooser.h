#pragma once
// Where 打开… and 另存为… ask for a file: the desktop's file dialogs, or a test's answers.

#include <QString>

class QWidget;

namespace glassfin::form {

class CaseFileChooser {
  public:
    virtual ~CaseFileChooser() = default;
    // The file to open (a case or a report); empty when the engineer cancels.
    virtual QString openPath(QWidget* parent, const QString& folder) = 0;
    // Where to save the case, `suggested` offered; empty when the engineer cancels.
    virtual QString savePath(QWidget* parent, const QString& suggested) = 0;
    // The folder the case's books go to, `suggested` offered; empty when the engineer cancels.
    virtual QString reportFolder(QWidget* parent, const QString& suggested) = 0;
};

class FileDialogChooser : public CaseFileChooser {
  public:
    QString openPath(QWidget* parent, const QString& folder) override;
    QString savePath(QWidget* parent, const QString& suggested) override;
    QString reportFolder(QWidget* parent, const QString& suggested) override;
};

} // namespace glassfin::form
