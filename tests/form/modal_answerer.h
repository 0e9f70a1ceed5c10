#pragma once
// Answers the modal dialogs a window command opens, in order, and records what they showed.

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

struct SeenDialog {
    QString kind; // "message" or "prompt"
    QString title;
    QString text;
    QString defaultAnswer;
    QString details; // a message box's detailed text, which scrolls
    QRect frame;     // where the dialog stood, and each of its buttons, on the screen
    QList<QRect> buttonFrames;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

class ModalAnswerer : public QObject {
  public:
    // Each answer is the text typed at a prompt, or no value to cancel it; a message box
    // with a choice of buttons takes an answer too, the text of the button to press. Message
    // boxes with one button are confirmed with it and take no answer.
    explicit ModalAnswerer(std::deque<std::optional<QString>> answers = {})
        : answers_(std::move(answers)) {
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
        timer_.start(5);
    }
    QList<SeenDialog> seen;
    // Called with each dialog before it is answered, while the command waits at it.
    std::function<void(QWidget*)> whileOpen;

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // Dialogs live on the stack: a new one may take the address of the last, so each is
        // marked once it has been answered.
        if (!modal || modal->property("answered").toBool()) {
            return;
        }
        modal->setProperty("answered", true);
        if (whileOpen) {
            whileOpen(modal);
        }
        SeenDialog s;
        s.title = modal->windowTitle();
        s.frame = modal->frameGeometry();
        for (auto* b : modal->findChildren<QPushButton*>()) {
            s.buttons << b->text();
            s.buttonFrames << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            s.kind = "message";
            s.text = box->text();
            s.details = box->detailedText();
            s.icon = box->icon();
            seen << s;
            QAbstractButton* chosen = nullptr;
            if (box->buttons().size() > 1 && !answers_.empty()) {
                std::optional<QString> answer = answers_.front();
                answers_.pop_front();
                for (QAbstractButton* b : box->buttons()) {
                    if (answer && b->text() == *answer) {
                        chosen = b;
                    }
                }
            }
            if (chosen) {
                QTimer::singleShot(0, chosen, [chosen] { chosen->click(); });
            } else {
                QTimer::singleShot(0, box, [box] { box->accept(); });
            }
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            s.kind = "prompt";
            s.text = input->labelText();
            s.defaultAnswer = input->textValue();
            seen << s;
            std::optional<QString> answer;
            if (!answers_.empty()) {
                answer = answers_.front();
                answers_.pop_front();
            }
            QTimer::singleShot(0, input, [input, answer] {
                if (answer) {
                    input->setTextValue(*answer);
                    input->accept();
                } else {
                    input->reject();
                }
            });
        }
    }

    std::deque<std::optional<QString>> answers_;
    QTimer timer_;
};
