// The schedule window offscreen: rows over the main window's case, edited in place and
// recomputed, imported and exported, saved with the case and opened again.

#include "calc/checks/check_table.h"
#include "case/case_schedule.h"
#include "case/schedule_xlsx.h"
#include "form/case_file_chooser.h"
#include "form/design_dialog.h"
#include "form/form1.h"
#include "form/pdf_export.h"
#include "form/schedule_window.h"
#include "form_access.h"
#include "modal_answerer.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using glassfin::form::Form1;
using glassfin::form::ScheduleWindow;

namespace {

// Stands in for the file dialogs so that a test can save and open without a modal window. One path
// serves both questions, so a test sets it before triggering an action that asks.
class OneAnswer : public glassfin::form::CaseFileChooser {
  public:
    QString answer;
    QString openPath(QWidget*, const QString&) override { return answer; }
    QString savePath(QWidget*, const QString&) override { return answer; }
    // The books go where 输 出 offers to put them.
    QString reportFolder(QWidget*, const QString& offered) override { return offered; }
};

// 上海 has no acceleration column here, so the table mixes a four-field row with a three-field one.
const QByteArray sampleTable = "北京,0.45,8,0.20g\r\n上海,0.55,7\r\n";

// The headings mix Chinese names with field names such as finT1. The third label holds a comma and
// is therefore quoted: unquoted it would split into two cells and shift the numbers after it. City
// and terrain have no column, so they must come from the main window.
const QByteArray schedule = "label,玻璃短边,玻璃长边,地面标高,t1,finT1\r\n"
                            "A1 首层,2.0,6.0,6,15,19\r\n"
                            "B1 标准层,1.5,3.6,45,12,15\r\n"
                            "\"C2 顶层,雨篷\",1.2,3.0,92,10,12\r\n";

// A file that cannot be opened gives an empty array, so the failure surfaces in the caller's check
// of the contents.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program run without a shell, its input given; what it wrote to standard output.
QByteArray runProgram(const QString& program, const QStringList& arguments,
                      const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// The README's façade, as Excel saves it on a Chinese Windows under the window's captions,
// with rows whose depth is left to be sized, whose fin is the base case's, and one a design
// rule stops.
const QByteArray readmeFacade =
    "名称,玻璃短边,玻璃长边,地面标高,玻璃厚度 外片,玻璃肋厚度 外片,风压分区,肋宽 Lbxz\r\n"
    "A1 首层大堂,2.0,6.0,6,15,19,,450\r\n"
    "A2 首层转角,1.8,6.0,6,15,19,墙角区,500\r\n"
    "B1 标准层,1.5,3.6,45,12,15,,350\r\n"
    "B2 标准层转角,1.5,3.6,45,12,15,墙角区,450\r\n"
    "C1 顶层,1.5,4.2,90,12,19,,400\r\n"
    "\"C2 顶层,雨篷\",1.2,3.0,92,10,12,,300\r\n"
    "D1 无肋宽,1.5,3.6,45,12,15,,\r\n"
    "D2 基准肋,1.5,4.2,60,12,,,\r\n"
    "E1 薄肋,1.5,3.6,45,12,10,,\r\n";

} // namespace

// A cell of the schedule's table, read and edited through its model as the view does.
struct Cell {
    QAbstractItemModel* model = nullptr;
    QModelIndex index;
    QString text() const { return index.data(Qt::DisplayRole).toString(); }
    void setText(const QString& text) { model->setData(index, text); }
    QBrush foreground() const { return qvariant_cast<QBrush>(index.data(Qt::ForegroundRole)); }
    QString toolTip() const { return index.data(Qt::ToolTipRole).toString(); }
    int column() const { return index.column(); }
    Cell* operator->() { return this; }
    const Cell* operator->() const { return this; }
};

Cell cellOf(const ScheduleWindow* window, int row, int column) {
    QAbstractItemModel* model = window->table()->model();
    return Cell{model, model->index(row, column)};
}

class ScheduleWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir stateDir;
    // The form keeps a pointer to this chooser, so it is declared before the form and outlives it.
    OneAnswer chooser;
    std::unique_ptr<Form1> form;
    // Not owned: it is found among the form's children and dies with the form, hence cleanup()
    // sets it back to null.
    ScheduleWindow* window = nullptr;

    QString verdict(int row) { return cellOf(window, row, ScheduleWindow::verdictColumn)->text(); }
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
    Cell input(int row, glassfin::Field field) {
        return cellOf(window, row, ScheduleWindow::firstInputColumn + static_cast<int>(field));
    }

  private slots:
    // Runs once before the first init(), so the application name is in place when init() clears
    // the settings; the clear then hits this test's own store.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName("glassfin-schedule-window-test");
        qputenv("XDG_STATE_HOME", stateDir.path().toUtf8());
    }
    void init() {
        // Settings are emptied before the form is constructed, so a basis or other choice left by
        // the test before cannot reach the new window.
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
        // importFile returns an error on failure and nullopt on success. The import also marks the
        // case as modified, which the tests of isModified() start from.
        QCOMPARE(window->importFile(dir.filePath("s.csv")), std::nullopt);
    }
    void cleanup() {
        form.reset();
        window = nullptr;
    }

    // State: three rows that compute. Action: 计算书, written as a PDF. Expected: the book whole
    // in its folder, and 输 出's message saying where, with 打开所在文件夹 as nothing opened it.
    void theFacadeBookSaysWhereItIsAndOffersItsFolder() {
        glassfin::form::PdfFileHandOver pdfs(dir.filePath("facade books"));
        window->setDocumentHandOver(&pdfs);
        ModalAnswerer answerer;
        QCOMPARE(window->writeBook(), std::nullopt);
        QString path = QString::fromStdString(pdfs.location());
        QVERIFY(path.endsWith(".pdf"));
        QVERIFY(readFile(path).startsWith("%PDF-"));
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].text, "输出成功!\n计算书保存在:" + path);
        QVERIFY(answerer.seen[0].buttons.contains("打开所在文件夹"));
        window->setDocumentHandOver(nullptr);
    }

    // Action: a label typed longer than the book's chapter heading holds, then one at the
    // limit. Expected: the first refused naming the row and the field, the label as it was;
    // the second taken.
    void aLabelLongerThanTheBookHoldsIsRefused() {
        Cell label = cellOf(window, 1, ScheduleWindow::labelColumn);
        QString before = label->text();
        {
            ModalAnswerer answerer;
            label->setText(QString(201, QChar(0x5E55)));
            QCOMPARE(answerer.seen.size(), 1);
            QVERIFY2(answerer.seen[0].text.startsWith("第2行 名称超过 200 个字符"),
                     qPrintable(answerer.seen[0].text));
        }
        QCOMPARE(label->text(), before);
        // What is saved is the label as it was.
        QString csv = dir.filePath("labels.csv");
        QCOMPARE(window->exportFile(csv), std::nullopt);
        QVERIFY(!QString::fromUtf8(readFile(csv)).contains(QString(201, QChar(0x5E55))));
        ModalAnswerer none;
        label->setText(QString(200, QChar(0x5E55)));
        QVERIFY(none.seen.isEmpty());
        QCOMPARE(window->exportFile(csv), std::nullopt);
        QVERIFY(QString::fromUtf8(readFile(csv)).contains(QString(200, QChar(0x5E55))));
    }

    void importedRowsShowTheirResultsAndTheBaseInGrey() {
        QCOMPARE(window->table()->model()->rowCount(), 3);
        QCOMPARE(cellOf(window, 2, ScheduleWindow::labelColumn)->text(), "C2 顶层,雨篷");
        QVERIFY(form->isModified());
        for (int row = 0; row < 3; ++row) {
            QVERIFY(!verdict(row).isEmpty());
            QCOMPARE(verdict(row), QString::fromStdString(verdictText(window->fullRuns()[row])));
        }
        // The city is not in the schedule: it shows the main window's, in grey.
        QCOMPARE(input(0, glassfin::Field::city)->text(), "北京");
        QCOMPARE(input(0, glassfin::Field::city)->foreground().color(), QColor(0x90, 0x90, 0x90));
        QVERIFY(input(0, glassfin::Field::a)->foreground().color() != QColor(0x90, 0x90, 0x90));
    }

    // A narrow column cuts its header: the header's tooltip gives the whole of it.
    void everyHeaderShowsItsWholeTextAsItsTooltip() {
        QAbstractItemModel* model = window->table()->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            QString text = model->headerData(column, Qt::Horizontal).toString();
            QString tip = model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
            QVERIFY2(!text.isEmpty() && tip.startsWith(text), qPrintable(text));
        }
    }

    void editingACellChangesTheRowsVerdict() {
        QCOMPARE(verdict(0), passing);
        input(0, glassfin::Field::finT1)->setText("8"); // a fin far too thin for 6 m
        QCOMPARE(cellOf(window, 0, ScheduleWindow::verdictColumn)->foreground().color(),
                 QColor(0xC0, 0x00, 0x00));
        QVERIFY(!verdict(0).startsWith("满足"));
        QCOMPARE(window->fullRuns()[0].passes(), false);
        input(0, glassfin::Field::finT1)->setText("19");
        QCOMPARE(verdict(0), passing);
        // A cell emptied takes the base case again.
        input(1, glassfin::Field::t1)->setText("");
        QCOMPARE(input(1, glassfin::Field::t1)->text(), formtest::text(form.get(), "ComboBox5"));
    }

    void theMainWindowsEditsReachEveryRow() {
        formtest::setText(form.get(), "ComboBox2", "D类地区");
        QCOMPARE(input(1, glassfin::Field::terrain)->text(), "D类地区");
        QCOMPARE(verdict(1), QString::fromStdString(verdictText(window->fullRuns()[1])));
    }

    void rowsAreAddedCopiedAndRemoved() {
        window->copyRow(2);
        QCOMPARE(window->table()->model()->rowCount(), 4);
        QCOMPARE(cellOf(window, 3, ScheduleWindow::labelColumn)->text(), "C2 顶层,雨篷");
        window->removeRow(0);
        QCOMPARE(cellOf(window, 0, ScheduleWindow::labelColumn)->text(), "B1 标准层");
        window->addRow();
        QCOMPARE(window->table()->model()->rowCount(), 4);
        QCOMPARE(verdict(3), QString::fromStdString(verdictText(window->fullRuns()[3])));
    }

    void exportedResultsMatchTheRows() {
        QString csv = dir.filePath("out.csv");
        QCOMPARE(window->exportFile(csv), std::nullopt);
        QByteArray bytes = readFile(csv);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].endsWith("控制验算,比值,结论"));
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
        QCOMPARE(window->table()->model()->rowCount(), 3);
        QCOMPARE(verdict(2), QString::fromStdString(verdictText(window->fullRuns()[2])));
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
        QCOMPARE(window->table()->model()->rowCount(), 0);
        QVERIFY(form->openCase(chooser.answer));
        QCOMPARE(window->table()->model()->rowCount(), 3);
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
        QCOMPARE(verdict(0), QString::fromStdString(verdictText(window->fullRuns()[0])));
        // What the engineer changes there is the row's; the other rows keep their base.
        std::string otherRow =
            cellOf(window, 0,
                   ScheduleWindow::firstInputColumn + static_cast<int>(glassfin::Field::Z))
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
        window->setCurrentCell(0, ScheduleWindow::labelColumn);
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
        QVERIFY(window->fullRuns()[0].passes());
    }

    // State: the form's case has no depth yet; then 计 算 chooses 300 mm. Expected: each row
    // shows the depth it was checked with and whence, and the row whose fin is the base
    // case's takes the base case's new depth at once.
    void eachRowShowsItsDepthAndWhenceAndFollowsTheBaseCasesDepth() {
        window->addRow(); // a row of no inputs: the base case's fin
        auto depthOf = [&](int row) { return cellOf(window, row, window->depthColumn()); };
        auto sourceOf = [&](int row) {
            return cellOf(window, row, window->depthSourceColumn())->text();
        };
        const std::vector<glassfin::RowRun> runs = window->fullRuns();
        for (int row = 0; row < 4; ++row) {
            const glassfin::RowRun& run = runs[static_cast<std::size_t>(row)];
            QVERIFY(run.depth);
            QCOMPARE(depthOf(row)->text().toStdString(), *run.depth);
            QCOMPARE(depthOf(row)->foreground().color(), QColor(0x90, 0x90, 0x90));
            QCOMPARE(sourceOf(row), "计算取整");
        }
        formtest::calculate(form.get(), "300");
        QCOMPARE(depthOf(3)->text(), "300");
        QCOMPARE(sourceOf(3), "基准案例");
        QCOMPARE(sourceOf(0), "计算取整");
        QCOMPARE(window->rowFields(3).hr.value_or(""), "300");
        // A depth typed into the row is its own, in black.
        depthOf(0)->setText("450");
        QCOMPARE(sourceOf(0), "本行");
        QCOMPARE(depthOf(0)->foreground().color(), QColor(Qt::black));
    }

    // A column edited into the schedule is saved with it, in the window's order, and leaves
    // it when its last cell is emptied or its row removed; the other rows keep their results.
    void aColumnEditedInOrOutIsSavedSoAndOnlyItsRowIsRecomputed() {
        auto keys = [&] {
            QStringList names;
            glassfin::CaseScheduleRead saved = glassfin::scheduleOfCase(form->caseJson());
            for (const auto& column : saved.schedule->columns) {
                names << QString::fromStdString(std::string(glassfin::columnKey(column)));
            }
            return names;
        };
        const QStringList before = keys();
        QVERIFY(!before.contains("windZone"));
        QString others = verdict(0) + verdict(2);
        input(1, glassfin::Field::windZone)->setText("墙角区");
        QStringList with = keys();
        QVERIFY2(with.contains("windZone"), qPrintable(with.join(",")));
        QStringList ordered = with;
        std::sort(ordered.begin() + 1, ordered.end(), [](const QString& x, const QString& y) {
            auto rank = [](const QString& key) {
                for (int i = 0; i < glassfin::fieldCount; ++i) {
                    if (key.toStdString() == glassfin::fieldName(static_cast<glassfin::Field>(i))) {
                        return i;
                    }
                }
                return glassfin::fieldCount;
            };
            return rank(x) < rank(y);
        });
        QCOMPARE(with, ordered);
        QCOMPARE(verdict(0) + verdict(2), others);
        QStringList without = ordered;
        without.removeAll("windZone");
        input(1, glassfin::Field::windZone)->setText("");
        QCOMPARE(keys(), without);
        input(2, glassfin::Field::windZone)->setText("墙角区");
        window->removeRow(2);
        QCOMPARE(keys(), without);
    }

    // Above 200 rows 计算书 asks which book, with the pages of each: 取消 writes none, 汇总计算书
    // the summary with the governing row's chapter alone, 完整计算书 every row's.
    void aLargeScheduleAsksForTheSummaryOrTheFullBook() {
        QByteArray rows = "label,玻璃短边,地面标高\r\n";
        for (int i = 0; i < 201; ++i) {
            rows += "P" + QByteArray::number(i) + "," + (i == 37 ? "2.4" : "1.2") + ",20\r\n";
        }
        formtest::writeFile(dir.filePath("large.csv"), rows);
        QCOMPARE(window->importFile(dir.filePath("large.csv")), std::nullopt);
        struct Books : glassfin::DocumentHandOver {
            std::optional<glassfin::Message> handOver(const glassfin::ReportDocument&,
                                                      const glassfin::PackageMetadata&) override {
                return std::nullopt;
            }
            std::optional<glassfin::Message>
            handOverBook(const glassfin::book::Book& book,
                         const glassfin::PackageMetadata&) override {
                QStringList headings;
                for (const auto& block : book.blocks()) {
                    if (const auto* heading = std::get_if<glassfin::book::Heading>(&block);
                        heading && heading->level == glassfin::book::HeadingLevel::One) {
                        headings << QString::fromStdString(heading->text.plain());
                    }
                }
                written << headings;
                return std::nullopt;
            }
            QList<QStringList> written;
        } books;
        window->setDocumentHandOver(&books);
        struct Choice {
            QString button;
            int chapters; // row chapters in the book written; -1 for none written
        };
        const Choice choices[] = {{"取消", -1}, {"汇总计算书", 1}, {"完整计算书", 201}};
        for (const Choice& choice : choices) {
            books.written.clear();
            ModalAnswerer answerer({choice.button});
            QCOMPARE(window->writeBook(), std::nullopt);
            // A book written ends as 输 出 does, with its message.
            QCOMPARE(answerer.seen.size(), choice.chapters < 0 ? 1 : 2);
            if (choice.chapters >= 0) {
                QVERIFY(answerer.seen[1].text.startsWith("输出成功!"));
            }
            QVERIFY2(answerer.seen[0].text.contains(
                         QRegularExpression("汇总计算书约\\d+页.*完整计算书约\\d+页")),
                     qPrintable(answerer.seen[0].text));
            if (choice.chapters < 0) {
                QCOMPARE(books.written.size(), 0);
                continue;
            }
            QCOMPARE(books.written.size(), 1);
            QStringList chapters =
                books.written[0].mid(books.written[0].indexOf("立面计算汇总") + 1);
            QCOMPARE(chapters.size(), choice.chapters);
            if (choice.chapters == 1) {
                QCOMPARE(chapters[0], "P37"); // the widest panel governs the façade
            }
        }
    }

    // A cell that can't be read stops its row, says why in Chinese and refuses the book,
    // with the cursor put in that cell.
    void aRowThatCantRunIsNamedAndRefusesTheBook() {
        struct Bad {
            int row;
            glassfin::Field field; // or Lbxz, for the depth column
            bool depth;
            QString text;
            QString message;
        };
        const Bad bads[] = {
            {0, glassfin::Field::Z, false, "6,5",
             "第1行 地面标高:“6,5”不是有效数字(小数点请用“.”)"},
            {1, glassfin::Field::Z, true, "370,5", "第2行 肋宽:“370,5”不是有效数字(小数点请用“.”)"},
            {2, glassfin::Field::windZone, false, "东区", "第3行 风压分区:"},
        };
        for (const Bad& bad : bads) {
            Cell cell = bad.depth ? cellOf(window, bad.row, window->depthColumn())
                                  : input(bad.row, bad.field);
            QString before = cell->text();
            cell->setText(bad.text);
            QVERIFY2(verdict(bad.row).startsWith(bad.message.mid(bad.message.indexOf(' ') + 1)),
                     qPrintable(verdict(bad.row)));
            window->setCurrentCell(0, ScheduleWindow::labelColumn);
            std::optional<QString> refused = window->writeBook();
            QVERIFY(refused);
            QVERIFY2(refused->startsWith(bad.message), qPrintable(*refused));
            QCOMPARE(window->currentRow(), bad.row);
            QCOMPARE(window->currentColumn(), cell->column());
            cell->setText(before);
        }
        // A table that is no schedule is refused in Chinese, naming its column.
        formtest::writeFile(dir.filePath("bad.csv"), "label,宽度\r\nA,1\r\n");
        std::optional<QString> problem = window->importFile(dir.filePath("bad.csv"));
        QVERIFY(problem);
        QVERIFY2(problem->contains("第2列“宽度”既不是案例的键"), qPrintable(*problem));
        QCOMPARE(window->table()->model()->rowCount(), 3);
    }

    // Rows edited here are not lost to an import unasked: 取消 keeps them, 追加 adds the
    // file's rows after them, 替换 takes the file's.
    void importAsksBeforeRowsEditedAreReplaced() {
        struct Choice {
            QString button;
            int rows;
            QString b; // typed into row 2 before the import
        };
        const Choice choices[] = {{"取消", 3, "4.2"}, {"追加", 6, "4.3"}, {"替换", 3, "4.4"}};
        for (const Choice& choice : choices) {
            input(1, glassfin::Field::b)->setText(choice.b);
            QVERIFY(window->rowsEdited());
            ModalAnswerer answerer({choice.button});
            QCOMPARE(window->importChosen(dir.filePath("s.csv")), std::nullopt);
            QCOMPARE(answerer.seen.size(), 1);
            QCOMPARE(window->table()->model()->rowCount(), choice.rows);
            if (choice.button == "取消") {
                QCOMPARE(input(1, glassfin::Field::b)->text(), "4.2");
            }
            if (choice.button == "追加") {
                QCOMPARE(cellOf(window, 3, ScheduleWindow::labelColumn)->text(), "A1 首层");
                QCOMPARE(window->fullRuns()[3].line, 4);
            }
        }
        // Nothing edited since: nothing asked.
        ModalAnswerer answerer;
        QCOMPARE(window->importChosen(dir.filePath("s.csv")), std::nullopt);
        QCOMPARE(answerer.seen.size(), 0);
    }

    // While a row is open in the form, the form says so in its title and a bar; 回到基准案例
    // shows the base case again and the row keeps what was changed in it.
    void theFormShowsWhichRowItHolds() {
        QString shortEdge = formtest::text(form.get(), "TextBox4");
        auto* bar = form->findChild<QToolBar*>("HeldRowBar");
        QVERIFY(bar);
        QVERIFY(!bar->isVisibleTo(form.get()));
        emit window->openRowInForm(1);
        QVERIFY(bar->isVisibleTo(form.get()));
        QVERIFY(form->windowTitle().contains("立面计算表 第2行 B1 标准层"));
        QVERIFY(formtest::text(form.get(), "HeldRowLabel").contains("第2行 B1 标准层"));
        formtest::setText(form.get(), "TextBox2", "50");
        formtest::trigger(form.get(), "BackToBaseCase");
        QVERIFY(!bar->isVisibleTo(form.get()));
        QVERIFY(!form->windowTitle().contains("立面计算表"));
        QCOMPARE(formtest::text(form.get(), "TextBox4"), shortEdge);
        QCOMPARE(input(1, glassfin::Field::Z)->text(), "50");
        QCOMPARE(input(0, glassfin::Field::Z)->text(), "6");
    }

    // The README's façade imported from a GBK CSV and from the .xlsx glassfin-cli writes of it
    // (the window's captions, the results read as nothing): each row shows what glassfin-cli
    // calc states of the row's case alone.
    void readmeFacadeShowsWhatTheCliStatesOfEachRow() {
        const QString table = QStringLiteral(GLASSFIN_SOURCE_DIR "/data/fy.txt");
        const QString base =
            QStringLiteral(GLASSFIN_SOURCE_DIR "/docs/examples/facade-base.gfcase");
        form = std::make_unique<Form1>(table);
        form->setCaseFileChooser(&chooser);
        form->show();
        QVERIFY(form->openCase(base));
        formtest::trigger(form.get(), "ScheduleWindowAction");
        window = form->findChild<ScheduleWindow*>("ScheduleWindow");
        QVERIFY(window);
        QByteArray gbk = runProgram("iconv", {"-f", "UTF-8", "-t", "GBK"}, readmeFacade);
        QVERIFY(gbk.size() > 0 && gbk != readmeFacade);
        formtest::writeFile(dir.filePath("facade.csv"), gbk);
        QString xlsx = dir.filePath("facade.xlsx");
        runProgram(GLASSFIN_CLI,
                   {"calc", dir.filePath("facade.csv"), "--base", base, "--table", table,
                    "--format", "xlsx", "-o", xlsx},
                   {});
        QVERIFY(QFile::exists(xlsx));
        QHash<QString, QString> names; // check id → the name the window shows
        for (const glassfin::CheckKind& kind : glassfin::checkKinds) {
            names[QString::fromUtf8(kind.key.data(), kind.key.size())] =
                QString::fromUtf8(kind.what.data(), kind.what.size());
        }
        for (const QString& file : {dir.filePath("facade.csv"), xlsx}) {
            QCOMPARE(window->importFile(file), std::nullopt);
            QCOMPARE(window->table()->model()->rowCount(), 9);
            for (int row = 0; row < 9; ++row) {
                QString label = cellOf(window, row, ScheduleWindow::labelColumn)->text();
                QString depth = cellOf(window, row, window->depthColumn())->text();
                QString source = cellOf(window, row, window->depthSourceColumn())->text();
                glassfin::CaseFields fields = window->rowFields(row);
                QJsonObject json;
                for (int i = 0; i < glassfin::fieldCount; ++i) {
                    auto field = static_cast<glassfin::Field>(i);
                    if (auto text = fields.text(field)) {
                        json[QString::fromUtf8(glassfin::fieldName(field).data())] =
                            QString::fromStdString(*text);
                    }
                }
                json["basis"] = "2021";
                // A sized depth is sized by calc alike; another is given.
                if (source != "计算取整") {
                    json["Lbxz"] = depth;
                }
                QJsonObject alone = QJsonDocument::fromJson(
                                        runProgram(GLASSFIN_CLI, {"calc", "-", "--table", table},
                                                   QJsonDocument(json).toJson()))
                                        .object();
                QVERIFY2(!alone.isEmpty(), qPrintable(label));
                if (alone["stopped"].toBool()) {
                    QVERIFY2(verdict(row).contains(alone["message"].toString()), qPrintable(label));
                    QCOMPARE(cellOf(window, row, ScheduleWindow::governingColumn)->text(), "");
                    continue;
                }
                QJsonObject governing;
                for (const QJsonValue& value : alone["checks"].toArray()) {
                    QJsonObject check = value.toObject();
                    if (check["advisory"].toBool()) {
                        continue;
                    }
                    auto failing = [](const QJsonObject& c) {
                        return c["verdict"] == "fails" || c["verdict"] == "not_covered";
                    };
                    if (governing.isEmpty() ||
                        std::pair(failing(check), check["ratio"].toDouble()) >
                            std::pair(failing(governing), governing["ratio"].toDouble())) {
                        governing = check;
                    }
                }
                QCOMPARE(verdict(row), alone["conclusion"].toString());
                QCOMPARE(cellOf(window, row, ScheduleWindow::governingColumn)->text(),
                         names[governing["id"].toString()]);
                QCOMPARE(cellOf(window, row, ScheduleWindow::ratioColumn)->text(),
                         QString::number(governing["ratio"].toDouble(), 'f', 3));
                QCOMPARE(depth.toDouble(), alone["values"].toObject()["Lbxz"].toDouble());
                QCOMPARE(source, label.startsWith("D") ? "计算取整" : "本行");
            }
        }
    }

    // Tables and books go to the folder of the case's file.
    void exportsGoToTheCasesFolder() {
        chooser.answer = dir.filePath("facade.gfcase");
        formtest::trigger(form.get(), "SaveCaseAs");
        QCOMPARE(window->caseFolder(), QFileInfo(chooser.answer).path());
    }
};

QTEST_MAIN(ScheduleWindowTest)
#include "schedule_window_test.moc"
