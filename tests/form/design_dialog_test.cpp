// 计算 → 自动选型… on the offscreen platform: the options listed, 采用 filling the fields as
// if typed, and 计 算 then passing.

#include "form/design_dialog.h"
#include "form/form1.h"
#include "form/translations.h"
#include "form_access.h"
#include "modal_answerer.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <functional>

using glassfin::BuildUp;
using glassfin::Field;
using glassfin::form::DesignDialog;
using glassfin::form::Form1;

namespace {

// Runs `inside` on the dialog while it is open, then closes it if `inside` did not.
void whileDialogIsOpen(std::function<void(DesignDialog&)> inside) {
    QTimer::singleShot(0, [inside] {
        auto* dialog = qobject_cast<DesignDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        inside(*dialog);
        // A failed check leaves the dialog open: closed here, so that the test goes on.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

QString cell(QTableWidget* table, int row, int column) {
    return table->item(row, column)->text();
}

} // namespace

class DesignDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir stateDir;
    std::unique_ptr<Form1> form;

    QString text(const char* name) { return formtest::text(form.get(), name); }

    // The build-ups the form's fields now hold, as the dialog shows them.
    QString formPanel() {
        BuildUp panel{{{Field::panelKind, text("ComboBox3").toStdString()},
                       {Field::t1, text("ComboBox5").toStdString()}},
                      std::nullopt,
                      std::nullopt};
        if (text("ComboBox3") == "夹层玻璃" || text("ComboBox3") == "中空玻璃") {
            panel.keys.push_back({Field::panelPlyKind, text("ComboBox4").toStdString()});
            panel.keys.push_back({Field::t2, text("ComboBox6").toStdString()});
        }
        return QString::fromStdString(glassfin::form::buildUpText(panel));
    }
    QString formFin() {
        BuildUp fin{{{Field::finKind, text("Combo1").toStdString()},
                     {Field::finT1, text("ComboBox8").toStdString()},
                     {Field::finType, text("ComboBox10").toStdString()}},
                    std::nullopt,
                    std::nullopt};
        if (text("Combo1") == "夹层玻璃") {
            fin.keys.push_back({Field::finPlyKind, text("ComboBox7").toStdString()});
            fin.keys.push_back({Field::finT2, text("ComboBox9").toStdString()});
        }
        return QString::fromStdString(glassfin::form::buildUpText(fin));
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("XDG_STATE_HOME", stateDir.path().toUtf8());
        QSettings().clear();
        QLocale::setDefault(QLocale::c());
        QVERIFY(glassfin::form::installChineseQtTranslations(*qApp));
    }
    void init() {
        QString table = dir.filePath("fy.txt");
        formtest::writeFile(table, "上海,0.55,7\r\n北京,0.45,8,0.20g\r\n");
        form = std::make_unique<Form1>(table);
        form->show();
    }
    void cleanup() {
        form.reset();
        QSettings().clear();
    }

    // State: a new window (上海, a 1.2 × 1.5 m panel at 15 m). Expected: the options listed
    // lightest first; 采用 fills the build-up, marks the case edited and offers the depth at
    // the prompt; 计 算 then passes every check.
    void adoptedOptionPassesTheCalculation() {
        QVERIFY(!form->isModified());
        QString panel, fin, depth;
        whileDialogIsOpen([&](DesignDialog& dialog) {
            auto* table = formtest::child<QTableWidget>(&dialog, "DesignOptions");
            QVERIFY(table->rowCount() > 1);
            QCOMPARE(cell(table, 0, 0), "1");
            QCOMPARE(table->horizontalHeaderItem(4)->text(), "重量(kN/m²)");
            for (int row = 1; row < table->rowCount(); ++row) {
                QVERIFY(cell(table, row - 1, 4).toDouble() <= cell(table, row, 4).toDouble());
            }
            // Sorted by the governing ratio, then back by rank.
            table->sortByColumn(6, Qt::AscendingOrder);
            for (int row = 1; row < table->rowCount(); ++row) {
                QVERIFY(cell(table, row - 1, 6).toDouble() <= cell(table, row, 6).toDouble());
            }
            table->sortByColumn(0, Qt::AscendingOrder);
            QVERIFY(formtest::child<QLabel>(&dialog, "DesignLimits")->text().contains("maxA"));
            table->selectRow(0);
            panel = cell(table, 0, 1);
            fin = cell(table, 0, 2);
            depth = cell(table, 0, 3);
            QTest::mouseClick(formtest::child<QPushButton>(&dialog, "AdoptButton"), Qt::LeftButton);
        });
        formtest::trigger(form.get(), "DesignAction");
        QCOMPARE(formPanel(), panel);
        QCOMPARE(formFin(), fin);
        QVERIFY(form->isModified());

        ModalAnswerer answerer({depth});
        formtest::press(form.get(), "Command1");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].kind, "prompt");
        QCOMPARE(answerer.seen[0].defaultAnswer, depth);
        QCOMPARE(form->hr(), depth.toDouble());
        // A new installation checks to the 2021 basis, whose lines stand below the form.
        QString lines = formtest::child<QTextBrowser>(form.get(), "Results2021")->toPlainText();
        QVERIFY(!lines.isEmpty());
        QVERIFY(!lines.contains("不满足"));
    }

    // 取消 changes nothing, not even the unsaved mark.
    void cancelLeavesTheCaseAsItWas() {
        auto before = formtest::fieldTexts(form.get());
        bool modified = form->isModified();
        whileDialogIsOpen([](DesignDialog& dialog) {
            QTest::mouseClick(formtest::child<QPushButton>(&dialog, "CancelButton"),
                              Qt::LeftButton);
        });
        formtest::trigger(form.get(), "DesignAction");
        QCOMPARE(formtest::fieldTexts(form.get()), before);
        QCOMPARE(form->isModified(), modified);
    }

    // A 13 m fin has no stability computed under the 2021 basis: nothing passes, and the
    // closest combination is shown with its failing check.
    void withoutAPassingOptionTheClosestIsShown() {
        formtest::trigger(form.get(), "Basis2021");
        formtest::setText(form.get(), "TextBox3", "13");
        whileDialogIsOpen([](DesignDialog& dialog) {
            auto* table = formtest::child<QTableWidget>(&dialog, "DesignOptions");
            QCOMPARE(table->rowCount(), 1);
            QCOMPARE(cell(table, 0, 0), "—");
            QVERIFY(formtest::child<QLabel>(&dialog, "DesignSummary")
                        ->text()
                        .contains("没有满足全部验算的组合"));
            QTest::mouseClick(formtest::child<QPushButton>(&dialog, "CancelButton"),
                              Qt::LeftButton);
        });
        formtest::trigger(form.get(), "DesignAction");
    }
};

QTEST_MAIN(DesignDialogTest)
#include "design_dialog_test.moc"
