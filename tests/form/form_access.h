#pragma once
// Reading and setting the window's controls by their names, as the window tests do.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QObject>
#include <QString>

namespace formtest {

template <class T> T* child(const QObject* form, const char* name) {
    T* w = form->findChild<T*>(name);
    if (!w) {
        qFatal("no control %s", name);
    }
    return w;
}

// The text a list, a text box or a label holds.
inline QString text(const QObject* form, const char* name) {
    if (auto* c = form->findChild<QComboBox*>(name))
        return c->currentText();
    if (auto* e = form->findChild<QLineEdit*>(name))
        return e->text();
    return child<QLabel>(form, name)->text();
}

inline void setText(const QObject* form, const char* name, const QString& value) {
    if (auto* c = form->findChild<QComboBox*>(name)) {
        c->setCurrentText(value);
    } else {
        child<QLineEdit>(form, name)->setText(value);
    }
}

// Every list's and text box's text, by control name.
inline QMap<QString, QString> fieldTexts(const QObject* form) {
    QMap<QString, QString> texts;
    for (auto* c : form->findChildren<QComboBox*>())
        texts[c->objectName()] = c->currentText();
    for (auto* e : form->findChildren<QLineEdit*>()) {
        if (!e->parent()->inherits("QComboBox"))
            texts[e->objectName()] = e->text();
    }
    return texts;
}

} // namespace formtest
