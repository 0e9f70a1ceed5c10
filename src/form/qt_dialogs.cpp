#include "form/qt_dialogs.h"

#include "form/utf8_text.h"

#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace glassfin::form {

QString displayText(const std::string& text) {
    return QString::fromStdString(text).replace('\r', '\n');
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton* yes = box.addButton("是", QMessageBox::YesRole);
    QPushButton* no = box.addButton("否", QMessageBox::NoRole);
    box.setDefaultButton(no); // Enter does not compute what no wall has
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void QtDialogs::showMessage(const Message& message) {
    QMessageBox box(message.icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromStdString(message.title), displayText(message.text),
                    QMessageBox::Ok, parent_);
    QPushButton* openFolder = nullptr;
    if (!message.folder.empty()) {
        openFolder = box.addButton("打开所在文件夹", QMessageBox::ActionRole);
    }
    box.exec();
    if (openFolder && box.clickedButton() == openFolder) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(message.folder)));
    }
}

std::optional<std::string> QtDialogs::prompt(const Prompt& prompt) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(fromUtf8(prompt.title));
    dialog.setLabelText(displayText(prompt.text));
    dialog.setTextValue(QString::fromStdString(prompt.defaultAnswer));
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

} // namespace glassfin::form
