#pragma once
// Reading, setting and pressing the window's controls by their names, as the window tests do.

#include "modal_answerer.h"

#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QtTest>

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

inline void press(const QObject* form, const char* button) {
    QTest::mouseClick(child<QPushButton>(form, button), Qt::LeftButton);
}

// A menu entry, by the action's name.
inline void trigger(const QObject* form, const char* action) {
    auto* a = form->findChild<QAction*>(action);
    QVERIFY2(a, action);
    a->trigger();
}

// 计 算, with `width` typed at the fin width prompt.
inline void calculate(const QObject* form, const QString& width) {
    ModalAnswerer answerer({width});
    press(form, "Command1");
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace formtest
