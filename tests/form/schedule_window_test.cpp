// The schedule window offscreen: rows over the main window's case, edited in place and
// recomputed, imported and exported, saved with the case and opened again.

#include "case/case_schedule.h"
#include "case/schedule_xlsx.h"
#include "form/case_file_chooser.h"
#include "form/design_dialog.h"
#include "form/form1.h"
#include "form/schedule_window.h"
#include "form_access.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using glassfin::form::Form1;
using glassfin::form::ScheduleWindow;

namespace {

class OneAnswer : public glassfin::form::CaseFileChooser {
  public:
    QString answer;
    QString openPath(QWidget*, const QString&) override { return answer; }
    QString savePath(QWidget*, const QString&) override { return answer; }
    // The books go where 输 出 offers to put them.
    QString reportFolder(QWidget*, const QString& offered) override { return offered; }
};

const QByteArray sampleTable = "北京,0.45,8,0.20g\r\n上海,0.55,7\r\n";

const QByteArray schedule = "label,玻璃短边,玻璃长边,地面标高,t1,finT1\r\n"
                            "A1 首层,2.0,6.0,6,15,19\r\n"
                            "B1 标准层,1.5,3.6,45,12,15\r\n"
                            "\"C2 顶层,雨篷\",1.2,3.0,92,10,12\r\n";

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ScheduleWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir stateDir;
    OneAnswer chooser;
    std::unique_ptr<Form1> form;
    ScheduleWindow* window = nullptr;

    QString verdict(int row) {
        return window->table()->item(row, ScheduleWindow::verdictColumn)->text();
    }
    // What glassfin-cli concludes of a case passing on the base case: the checks it gives no
    // input for are named.
    static constexpr const char* passing =
        "满足(7项未验算:胶缝最小厚度、胶缝变位厚度、面板吊夹承载力、"
        "玻璃肋吊夹承载力、板面空隙、槽壁空隙、吊挂玻璃下槽底空隙)";
    // The row's build-ups as the design dialog shows them.
    QString rowBuildUps(int row) {
        glassfin::CaseFields fields = window->rowFields(row);
        auto keys = [&](std::initializer_list<glassfin::Field> wanted) {
            glassfin::BuildUp entry;
            for (glassfin::Field field : wanted) {
                if (auto text = fields.text(field); text && !text->empty()) {
                    entry.keys.push_back({field, *text});
                }
            }
            return QString::fromStdString(glassfin::form::buildUpText(entry));
        };
        using glassfin::Field;
        // A second ply counts only for a kind that has one, as the form greys it out otherwise.
        auto panelKind = fields.text(Field::panelKind);
        bool twoPanes = panelKind == "夹层玻璃" || panelKind == "中空玻璃";
        bool laminatedFin = fields.text(Field::finKind) == "夹层玻璃";
        return (twoPanes ? keys({Field::panelKind, Field::panelPlyKind, Field::t1, Field::t2})
                         : keys({Field::panelKind, Field::t1})) +
               " / " +
               (laminatedFin ? keys({Field::finKind, Field::finPlyKind, Field::finT1, Field::finT2,
                                     Field::finType})
                             : keys({Field::finKind, Field::finT1, Field::finType}));
    }
    QTableWidgetItem* input(int row, glassfin::Field field) {
        return window->table()->item(row,
                                     ScheduleWindow::firstInputColumn + static_cast<int>(field));
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName("glassfin-schedule-window-test");
        qputenv("XDG_STATE_HOME", stateDir.path().toUtf8());
    }
    void init() {
        QSettings().clear();
        formtest::writeFile(dir.filePath("fy.txt"), sampleTable);
        formtest::writeFile(dir.filePath("s.csv"), schedule);
        form = std::make_unique<Form1>(dir.filePath("fy.txt"));
        form->setCaseFileChooser(&chooser);
        form->show();
        formtest::trigger(form.get(), "Basis2021");
        formtest::trigger(form.get(), "ScheduleWindowAction");
        window = form->findChild<ScheduleWindow*>("ScheduleWindow");
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->importFile(dir.filePath("s.csv")), std::nullopt);
    }
    void cleanup() {
        form.reset();
        window = nullptr;
    }

    void importedRowsShowTheirResultsAndTheBaseInGrey() {
        QCOMPARE(window->table()->rowCount(), 3);
        QCOMPARE(window->table()->item(2, ScheduleWindow::labelColumn)->text(), "C2 顶层,雨篷");
        QVERIFY(form->isModified());
        for (int row = 0; row < 3; ++row) {
            QVERIFY(!verdict(row).isEmpty());
            QCOMPARE(verdict(row), QString::fromStdString(verdictText(window->runs()[row])));
        }
        // The city is not in the schedule: it shows the main window's, in grey.
        QCOMPARE(input(0, glassfin::Field::city)->text(), "北京");
        QCOMPARE(input(0, glassfin::Field::city)->foreground().color(), QColor(0x90, 0x90, 0x90));
        QVERIFY(input(0, glassfin::Field::a)->foreground().color() != QColor(0x90, 0x90, 0x90));
    }

    void editingACellChangesTheRowsVerdict() {
        QCOMPARE(verdict(0), passing);
        input(0, glassfin::Field::finT1)->setText("8"); // a fin far too thin for 6 m
        QCOMPARE(window->table()->item(0, ScheduleWindow::verdictColumn)->foreground().color(),
                 QColor(0xC0, 0x00, 0x00));
        QVERIFY(!verdict(0).startsWith("满足"));
        QCOMPARE(window->runs()[0].passes(), false);
        input(0, glassfin::Field::finT1)->setText("19");
        QCOMPARE(verdict(0), passing);
        // A cell emptied takes the base case again.
        input(1, glassfin::Field::t1)->setText("");
        QCOMPARE(input(1, glassfin::Field::t1)->text(), formtest::text(form.get(), "ComboBox5"));
    }

    void theMainWindowsEditsReachEveryRow() {
        formtest::setText(form.get(), "ComboBox2", "D类地区");
        QCOMPARE(input(1, glassfin::Field::terrain)->text(), "D类地区");
        QCOMPARE(verdict(1), QString::fromStdString(verdictText(window->runs()[1])));
    }

    void rowsAreAddedCopiedAndRemoved() {
        window->copyRow(2);
        QCOMPARE(window->table()->rowCount(), 4);
        QCOMPARE(window->table()->item(3, ScheduleWindow::labelColumn)->text(), "C2 顶层,雨篷");
        window->removeRow(0);
        QCOMPARE(window->table()->item(0, ScheduleWindow::labelColumn)->text(), "B1 标准层");
        window->addRow();
        QCOMPARE(window->table()->rowCount(), 4);
        QCOMPARE(verdict(3), QString::fromStdString(verdictText(window->runs()[3])));
    }

    void exportedResultsMatchTheRows() {
        QString csv = dir.filePath("out.csv");
        QCOMPARE(window->exportFile(csv), std::nullopt);
        QByteArray bytes = readFile(csv);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].endsWith("governing,governing_ratio,verdict"));
        for (int row = 0; row < 3; ++row) {
            QVERIFY2(lines[row + 1].endsWith("," + verdict(row)), qPrintable(lines[row + 1]));
        }
        QString xlsx = dir.filePath("out.xlsx");
        QCOMPARE(window->exportFile(xlsx), std::nullopt);
        QByteArray workbook = readFile(xlsx);
        auto read = glassfin::readScheduleXlsx(std::string(workbook.constData(), workbook.size()));
        QVERIFY(read.schedule);
        QCOMPARE(read.schedule->rows.size(), std::size_t(3));
        // An exported schedule imports again as the same rows.
        QCOMPARE(window->importFile(xlsx), std::nullopt);
        QCOMPARE(window->table()->rowCount(), 3);
        QCOMPARE(verdict(2), QString::fromStdString(verdictText(window->runs()[2])));
    }

    void theScheduleIsSavedWithTheCaseAndOpensAgain() {
        input(1, glassfin::Field::b)->setText("4.2");
        chooser.answer = dir.filePath("facade.gfcase");
        formtest::trigger(form.get(), "SaveCaseAs");
        QVERIFY(!form->isModified());
        QByteArray saved = readFile(chooser.answer);
        QVERIFY(saved.contains("\"version\": 2"));
        auto read = glassfin::scheduleOfCase(std::string(saved.constData(), saved.size()));
        QVERIFY(read.schedule);
        QCOMPARE(read.schedule->rows.size(), std::size_t(3));
        QCOMPARE(read.schedule->rows[1].fields.text(glassfin::Field::b), "4.2");
        QStringList verdicts{verdict(0), verdict(1), verdict(2)};

        formtest::trigger(form.get(), "NewCase");
        QCOMPARE(window->table()->rowCount(), 0);
        QVERIFY(form->openCase(chooser.answer));
        QCOMPARE(window->table()->rowCount(), 3);
        QCOMPARE(input(1, glassfin::Field::b)->text(), "4.2");
        QCOMPARE((QStringList{verdict(0), verdict(1), verdict(2)}), verdicts);
        QVERIFY(!form->isModified());
    }

    void aRowOpensInTheMainWindowAndTheCaseStaysItsBase() {
        std::string base = form->caseJson();
        emit window->openRowInForm(1);
        QCOMPARE(formtest::text(form.get(), "TextBox4"), "1.5"); // the row's short edge
        QCOMPARE(formtest::text(form.get(), "TextBox2"), "45");
        QCOMPARE(form->caseJson(), base);
        QCOMPARE(verdict(0), QString::fromStdString(verdictText(window->runs()[0])));
        // What the engineer changes there is the row's; the other rows keep their base.
        std::string otherRow =
            window->table()
                ->item(0, ScheduleWindow::firstInputColumn + static_cast<int>(glassfin::Field::Z))
                ->text()
                .toStdString();
        formtest::setText(form.get(), "TextBox2", "50");
        QCOMPARE(input(1, glassfin::Field::Z)->text(), "50");
        QCOMPARE(input(0, glassfin::Field::Z)->text().toStdString(), otherRow);
        QCOMPARE(QString::fromStdString(glassfin::scheduleOfCase(form->caseJson())
                                            .schedule->rows[1]
                                            .fields.text(glassfin::Field::Z)
                                            .value_or("")),
                 "50");
        QVERIFY(form->isModified());
    }
    // State: row A1 given a fin far too thin. Expected: 自动选型 on it lists the options of
    // the row's case; 取消 changes nothing, 采用 makes the lightest the row's build-up and
    // depth, and the row then passes.
    void aRowsBuildUpIsChosenByDesign() {
        input(0, glassfin::Field::finT1)->setText("8");
        QVERIFY(verdict(0) != "满足");
        window->table()->setCurrentCell(0, ScheduleWindow::labelColumn);
        auto* action = window->findChild<QAction*>("DesignRow");
        QVERIFY(action);
        QCOMPARE(action->text(), "自动选型");
        auto whileOpen = [](std::function<void(glassfin::form::DesignDialog&)> inside) {
            QTimer::singleShot(0, [inside] {
                auto* dialog =
                    qobject_cast<glassfin::form::DesignDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                inside(*dialog);
                if (dialog->isVisible()) {
                    dialog->reject();
                }
            });
        };
        QString before = rowBuildUps(0);
        whileOpen([](glassfin::form::DesignDialog&) {});
        action->trigger();
        QCOMPARE(rowBuildUps(0), before);

        QString panel, fin, depth;
        whileOpen([&](glassfin::form::DesignDialog& dialog) {
            auto* options = formtest::child<QTableWidget>(&dialog, "DesignOptions");
            QVERIFY(options->rowCount() > 0);
            options->selectRow(0);
            panel = options->item(0, 1)->text();
            fin = options->item(0, 2)->text();
            depth = options->item(0, 3)->text();
            QTest::mouseClick(formtest::child<QPushButton>(&dialog, "AdoptButton"), Qt::LeftButton);
        });
        action->trigger();
        QCOMPARE(rowBuildUps(0), panel + " / " + fin);
        QCOMPARE(window->rowFields(0).hr.value_or(""), depth.toStdString());
        QCOMPARE(verdict(0), passing);
        QVERIFY(window->runs()[0].passes());
    }
};

QTEST_MAIN(ScheduleWindowTest)
#include "schedule_window_test.moc"
