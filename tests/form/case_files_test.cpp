// The window's cases: saved, opened, restored from a report, asked about before they are lost
// and kept safe from a crash; offscreen.

#include "form/case_file_chooser.h"
#include "form/form1.h"
#include "form/translations.h"
#include "form_access.h"
#include "modal_answerer.h"
#include "report/docx/book_docx_export.h"
#include "report/docx/docx_export.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <deque>

using glassfin::form::Form1;

namespace {

// Answers 打开… and 另存为… in order; an empty answer cancels.
class ScriptedChooser : public glassfin::form::CaseFileChooser {
  public:
    std::deque<QString> answers;
    QStringList suggested; // what 另存为… offered
    QString openPath(QWidget*, const QString&) override { return next(); }
    QString savePath(QWidget*, const QString& offered) override {
        suggested << offered;
        return next();
    }

  private:
    QString next() {
        if (answers.empty()) {
            return {};
        }
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Writes what 输 出 hands over as the .docx the word processor would get.
class DocxHandOver : public glassfin::DocumentHandOver {
  public:
    explicit DocxHandOver(QString path) : path_(std::move(path)) {}
    std::optional<glassfin::Message> handOver(const glassfin::ReportDocument& document,
                                              const glassfin::PackageMetadata& metadata) override {
        return write(glassfin::docxBytes(document, metadata));
    }
    std::optional<glassfin::Message>
    handOverBook(const glassfin::book::Book& book,
                 const glassfin::PackageMetadata& metadata) override {
        return write(glassfin::book::bookDocxBytes(book, metadata));
    }

  private:
    std::optional<glassfin::Message> write(const std::string& bytes) {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return glassfin::Message{"cannot write", "", glassfin::Icon::Warning};
        }
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return std::nullopt;
    }
    QString path_;
};

using formtest::writeFile;

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray sampleTable = "北京,0.45,8,0.20g\r\n上海,0.55,7\r\n天津,0.50,8\r\n";

const QString bannerTail = "全玻璃幕墙计算" + QString(46, ' ') + "glassfin";

// glassfin-cli's calc of a case file: whether it finished, its JSON, and its two result
// lines joined as the window shows them.
struct CliCalc {
    bool finished = false;
    QJsonObject result;
    QString lines;
};

CliCalc cliCalc(const QString& path, const QString& table) {
    QProcess cli;
    cli.start(GLASSFIN_CLI, {"calc", path, "--table", table});
    CliCalc run;
    run.finished = cli.waitForFinished(30000);
    run.result = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    run.lines = run.result["label33"].toString() + "\n" + run.result["label34"].toString();
    return run;
}

} // namespace

class CaseFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir stateDir;
    QString table;
    ScriptedChooser chooser;
    std::unique_ptr<Form1> form;

    template <class T> T* child(const char* name) { return formtest::child<T>(form.get(), name); }
    QString text(const char* name) { return formtest::text(form.get(), name); }
    void setText(const char* name, const QString& value) {
        formtest::setText(form.get(), name, value);
    }
    void trigger(const char* action) { formtest::trigger(form.get(), action); }
    void press(const char* button) { formtest::press(form.get(), button); }
    void calculate(const QString& width) { formtest::calculate(form.get(), width); }
    // Every field the engineer sees, the looked-up values among them.
    QMap<QString, QString> fields() {
        QMap<QString, QString> texts = formtest::fieldTexts(form.get());
        for (const char* label : {"Label18", "Label19", "LabelAcceleration"})
            texts[label] = text(label);
        return texts;
    }
    void newForm() {
        form = std::make_unique<Form1>(table);
        form->setCaseFileChooser(&chooser);
        form->show();
    }
    // A case of the 2021 basis with a text in every kind of field.
    void typeACase() {
        trigger("Basis2021");
        setText("TextBox1", "滨江大厦 \"东塔\"");
        setText("ComboBox1", "上海");
        child<QComboBox>("ComboBox1")->textActivated("上海"); // chosen: looked up
        setText("ComboBox2", "C类地区");
        setText("TextBox2", "60");
        setText("ComboBox3", "夹层玻璃");
        child<QComboBox>("ComboBox3")->textActivated("夹层玻璃");
        setText("ComboBox5", "10");
        setText("ComboBox6", "10");
        setText("TextBox3", "2.4m");
        setText("TextBox4", "1.5");
        setText("ComboBox8", "19");
        setText("ComboBox10", "双肋");
        setText("ComboWindZone", "墙角区");
        setText("ComboSupport", "落地式");
    }
    QString saveAs(const QString& name) {
        QString path = dir.filePath(name);
        chooser.answers.push_back(path);
        trigger("SaveCaseAs");
        return path;
    }
    QStringList recoveryCopies() {
        return QDir(stateDir.filePath("glassfin"))
            .entryList({"recovery-*.gfcase"}, QDir::Files, QDir::Name);
    }
    // Leaves the window as a crash would, once its copy holds the last edit: no close, no
    // clean-up of the copy.
    void crash() {
        QTRY_COMPARE(recoveryCopies().size(), 1);
        QString copy = QDir(stateDir.filePath("glassfin")).filePath(recoveryCopies().first());
        QTRY_COMPARE(readFile(copy), QByteArray::fromStdString(form->caseJson() + "\n"));
        form.reset();
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Settings of its own: the window's other tests may run at the same time.
        QCoreApplication::setApplicationName("glassfin-case-files-test");
        qputenv("XDG_STATE_HOME", stateDir.path().toUtf8());
        QLocale::setDefault(QLocale::c());
        QVERIFY(glassfin::form::installChineseQtTranslations(*qApp));
    }
    void init() {
        QSettings().clear();
        table = dir.filePath("fy.txt");
        writeFile(table, sampleTable);
        chooser = ScriptedChooser();
        newForm();
    }
    void cleanup() {
        form.reset();
        QSettings().clear();
        QDir(stateDir.filePath("glassfin")).removeRecursively();
    }

    void theFileMenuStandsLeftOfTheBasis() {
        auto menus = form->menuBar()->actions();
        QCOMPARE(menus.value(0)->text(), "文件(&F)");
        QCOMPARE(menus.value(1)->text(), "计算依据(&B)");
        struct Item {
            const char* name;
            const char* text;
            QKeySequence keys;
        } items[] = {
            {"NewCase", "新建", QKeySequence("Ctrl+N")},
            {"OpenCase", "打开…", QKeySequence("Ctrl+O")},
            {"SaveCase", "保存", QKeySequence("Ctrl+S")},
            {"SaveCaseAs", "另存为…", QKeySequence("Ctrl+Shift+S")},
            {"Quit", "退出", QKeySequence("Ctrl+Q")},
        };
        for (const Item& item : items) {
            auto* action = form->findChild<QAction*>(item.name);
            QVERIFY2(action, item.name);
            QCOMPARE(action->text(), item.text);
            QCOMPARE(action->shortcut(), item.keys);
        }
        QCOMPARE(child<QMenu>("RecentMenu")->title(), "最近打开");
        QCOMPARE(form->client()->size(), QSize(666, 331));
    }

    // Window → save → open gives the same fields, looked-up values, basis and width.
    void whatIsSavedOpensAsItWasSaved() {
        typeACase();
        calculate("320");
        auto saved = fields();
        QString path = saveAs("滨江大厦.gfcase");
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(form->windowTitle().startsWith("滨江大厦.gfcase - " + bannerTail));
        QVERIFY(!form->isModified());

        // The file is the case JSON, keyed as glassfin-cli reads it.
        auto json = QJsonDocument::fromJson(readFile(path)).object();
        QCOMPARE(json["format"].toString(), "glassfin-case");
        QCOMPARE(json["version"].toInt(), 1);
        QCOMPARE(json["projectName"].toString(), "滨江大厦 \"东塔\"");
        QCOMPARE(json["b"].toString(), "2.4m");
        QCOMPARE(json["W0"].toString(), "0.55");
        QCOMPARE(json["basis"].toString(), "2021");
        QCOMPARE(json["windZone"].toString(), "墙角区");
        QCOMPARE(json["Lbxz"].toString(), "320");

        QVERIFY(form->newCase());
        QVERIFY(form->windowTitle().startsWith(bannerTail));
        // As a new window opens: in the basis last chosen from the menu.
        QCOMPARE(form->basis(), glassfin::Basis::code2021);
        QCOMPARE(text("TextBox1"), QString());
        QCOMPARE(form->Lbxz(), 0.0);

        chooser.answers.push_back(path);
        trigger("OpenCase");
        QCOMPARE(fields(), saved);
        QCOMPARE(form->basis(), glassfin::Basis::code2021);
        QCOMPARE(form->Lbxz(), 320.0);
        QVERIFY(child<QComboBox>("ComboBox6")->isEnabled()); // two panes: the inner one too
        QCOMPARE(form->casePath(), QFileInfo(path).absoluteFilePath());
        QVERIFY(!form->isModified());
        // Saved again unchanged: the same bytes.
        QByteArray before = readFile(path);
        trigger("SaveCase");
        QCOMPARE(readFile(path), before);
    }

    // The design conditions typed in their dialog are saved, cleared by 新建, opened again.
    void designConditionsBelongToTheCase() {
        trigger("Basis2021");
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QLineEdit*>("faceGap")->setText("9");
            dialog->findChild<QComboBox*>("safetyGrade")->setCurrentText("一级");
            dialog->accept();
        });
        trigger("DesignConditions");
        QVERIFY(form->isModified());
        QString path = saveAs("条件.gfcase");
        auto json = QJsonDocument::fromJson(readFile(path)).object();
        QCOMPARE(json["faceGap"].toString(), "9");
        QCOMPARE(json["safetyGrade"].toString(), "一级");
        QCOMPARE(json["channelGap"].toString(), ""); // not given: blank, not assumed
        QCOMPARE(json["windDirFactor"].toString(), "1.0");
        QVERIFY(form->newCase());
        auto fresh = QJsonDocument::fromJson(QByteArray::fromStdString(form->caseJson())).object();
        QCOMPARE(fresh["faceGap"].toString(), "");
        QCOMPARE(fresh["safetyGrade"].toString(), "二级");
        chooser.answers.push_back(path);
        trigger("OpenCase");
        auto opened = QJsonDocument::fromJson(QByteArray::fromStdString(form->caseJson())).object();
        QCOMPARE(opened["faceGap"].toString(), "9");
        QCOMPARE(opened["safetyGrade"].toString(), "一级");
        QVERIFY(!form->isModified());
    }

    // A calculation sets the width but is no edit; an edit or a basis marks the case.
    void onlyEditsMarkTheCase() {
        QString path = saveAs("甲.gfcase");
        calculate("250");
        QVERIFY(!form->isModified());
        QVERIFY(form->windowTitle().startsWith("甲.gfcase - "));
        {
            ModalAnswerer nothingAsked;
            QVERIFY(form->close());
            QVERIFY(nothingAsked.seen.isEmpty());
        }
        newForm();
        QVERIFY(form->openCase(path));
        setText("TextBox2", "16");
        QVERIFY(form->isModified());
        QVERIFY(form->windowTitle().startsWith("甲.gfcase* - " + bannerTail));
        trigger("SaveCase");
        QVERIFY(!form->isModified());
        trigger("Basis2021");
        QVERIFY(form->isModified());
        QVERIFY(form->windowTitle().startsWith("甲.gfcase* - "));
    }

    // Each way of closing asks 保存 / 不保存 / 取消 when the case holds changes.
    void closingWithChangesAsks() {
        using Close = std::function<void(CaseFilesTest&)>;
        struct Way {
            const char* name;
            Close close;
        } ways[] = {
            {"close box", [](CaseFilesTest& t) { t.form->close(); }},
            {"关 闭", [](CaseFilesTest& t) { t.press("Command3"); }},
            {"退出", [](CaseFilesTest& t) { t.trigger("Quit"); }},
        };
        for (const Way& way : ways) {
            newForm();
            setText("TextBox1", "乙");
            {
                ModalAnswerer answerer({"取消"});
                way.close(*this);
                QCOMPARE(answerer.seen.size(), 1);
                QCOMPARE(answerer.seen[0].text, "当前案例已修改,是否保存?");
                for (const char* button : {"保存", "不保存", "取消"}) {
                    QVERIFY2(answerer.seen[0].buttons.contains(button), way.name);
                }
            }
            QVERIFY2(form->isVisible(), way.name);
            QCOMPARE(text("TextBox1"), "乙");
            {
                ModalAnswerer answerer({"不保存"});
                way.close(*this);
            }
            QVERIFY2(!form->isVisible(), way.name);
        }
        // 保存 saves before the window goes; a cancelled 另存为… keeps it open.
        newForm();
        setText("TextBox1", "丙");
        {
            ModalAnswerer answerer({"保存"});
            form->close();
        }
        QVERIFY(form->isVisible());
        chooser.answers.push_back(dir.filePath("丙"));
        {
            ModalAnswerer answerer({"保存"});
            form->close();
        }
        QVERIFY(!form->isVisible());
        QCOMPARE(chooser.suggested.last().section('/', -1), "丙.gfcase");
        auto saved = QJsonDocument::fromJson(readFile(dir.filePath("丙.gfcase"))).object();
        QCOMPARE(saved["projectName"].toString(), "丙");
    }

    void newAndOpenAskBeforeChangesGo() {
        QString other = saveAs("丁.gfcase");
        setText("TextBox1", "戊");
        {
            ModalAnswerer answerer({"取消"});
            QVERIFY(!form->newCase());
            QCOMPARE(answerer.seen.size(), 1);
            QCOMPARE(answerer.seen[0].text, "案例 丁.gfcase 已修改,是否保存?");
        }
        QCOMPARE(text("TextBox1"), "戊");
        {
            ModalAnswerer answerer({"取消"});
            QVERIFY(!form->openCase(other));
        }
        QCOMPARE(text("TextBox1"), "戊");
        {
            ModalAnswerer answerer({"不保存"});
            QVERIFY(form->openCase(other));
        }
        QCOMPARE(text("TextBox1"), QString());
        QVERIFY(!form->isModified());
    }

    // 另存为… offers the case's own file, whatever its project is called by now.
    void saveAsOffersTheCasesOwnFile() {
        QVERIFY(QDir(dir.path()).mkdir("楼"));
        QString path = QFileInfo(saveAs("楼/寅.gfcase")).absoluteFilePath();
        setText("TextBox1", "卯");
        trigger("SaveCaseAs"); // offered, then cancelled
        QCOMPARE(chooser.suggested.last(), path);
        {
            ModalAnswerer answerer({"不保存"});
            QVERIFY(form->openCase(path));
        }
        setText("TextBox1", "辰");
        trigger("SaveCaseAs");
        QCOMPARE(chooser.suggested.last(), path);
    }

    void aFailedSaveSaysWhyAndKeepsTheCase() {
        QString path = saveAs("己.gfcase");
        setText("TextBox1", "己");
        QVERIFY(QDir(dir.path()).mkdir("a folder.gfcase"));
        for (const QString& target :
             {dir.filePath("a folder.gfcase"), dir.filePath("none/x.gfcase")}) {
            chooser.answers.push_back(target);
            ModalAnswerer answerer;
            trigger("SaveCaseAs");
            QCOMPARE(answerer.seen.size(), 1);
            QVERIFY2(answerer.seen[0].text.startsWith("案例无法保存到 " +
                                                      QDir::toNativeSeparators(target)),
                     qPrintable(answerer.seen[0].text));
            QVERIFY(answerer.seen[0].text.endsWith("窗口中的案例保持不变。"));
            QVERIFY(form->isModified());
            QCOMPARE(form->casePath(), QFileInfo(path).absoluteFilePath());
            QCOMPARE(text("TextBox1"), "己");
        }
        // The file last saved is whole.
        auto saved = QJsonDocument::fromJson(readFile(path)).object();
        QCOMPARE(saved["projectName"].toString(), QString());
    }

    // Anything that is not one readable case changes nothing and says why, naming the file.
    void unreadableFilesChangeNothing() {
        setText("TextBox1", "庚");
        auto before = fields();
        struct Bad {
            const char* name;
            QByteArray bytes;
            const char* reason;
        } bad[] = {
            {"not.gfcase", "{\"Z\": ", "not JSON"},
            {"newer.gfcase", R"({"format": "glassfin-case", "version": 2, "wallType": {"x": 1}})",
             "the case comes from a newer glassfin"},
            {"wrong.gfcase", R"({"format": "something-else"})", "field format"},
            {"basis.gfcase", R"({"basis": "1999"})", "计算依据“1999”不是 2003 或 2021。"},
            {"zone.gfcase", R"({"windZone": "屋面区"})", "风压分区“屋面区”不是列表中的一项。"},
            {"city.gfcase", R"({"city": "杭州"})", "城市气候表中没有“杭州”"},
            {"two.gfcase", "{\"Z\": \"1\"}\n{\"Z\": \"2\"}\n", "文件中有 2 个案例"},
            {"old.docx", QByteArray::fromStdString(glassfin::docxBytes(glassfin::ReportDocument{})),
             "该计算书中没有保存案例"},
        };
        for (const Bad& b : bad) {
            QString path = dir.filePath(b.name);
            writeFile(path, b.bytes);
            // Even with its changes given up, the window's case stays when the file can't be read.
            ModalAnswerer answerer({"不保存"});
            QVERIFY2(!form->openCase(path), b.name);
            QCOMPARE(answerer.seen.size(), 2);
            const QString& said = answerer.seen[1].text;
            QVERIFY2(said.startsWith("无法打开 " + QDir::toNativeSeparators(path)),
                     qPrintable(said));
            QVERIFY2(said.contains(b.reason), qPrintable(said));
            QVERIFY(form->isModified());
            QCOMPARE(fields(), before);
            QVERIFY(form->casePath().isEmpty());
        }
    }

    void aCityNotInTheTableKeepsTheCasesOwnValues() {
        QString path = dir.filePath("杭州.gfcase");
        writeFile(path, R"({"city": "杭州", "W0": "0.45", "intensity": "7", "Lbxz": 200})");
        {
            ModalAnswerer answerer;
            QVERIFY(form->openCase(path));
            QCOMPARE(answerer.seen.size(), 1);
            QCOMPARE(answerer.seen[0].text,
                     "城市气候表中没有“杭州”,沿用案例中保存的基本风压0.45kN/m²和抗震烈度7度。");
        }
        QCOMPARE(text("ComboBox1"), "杭州");
        QCOMPARE(text("Label18"), "0.45");
        QCOMPARE(text("Label19"), "7");
        QCOMPARE(form->Lbxz(), 200.0);
        // A calculation says nothing more about the city: its values are the case's.
        ModalAnswerer calculation({"200"});
        press("Command1");
        QCOMPARE(calculation.seen.size(), 1);
        QCOMPARE(calculation.seen[0].kind, "prompt");
    }

    // A hand-written case with its own W0 and intensity: the intensity's acceleration, as
    // glassfin-cli takes it, not the table's 0.20g of 北京 (which belongs to intensity 8).
    void aCaseWithItsOwnCityValuesTakesItsIntensitysAcceleration() {
        QString path = dir.filePath("own.gfcase");
        writeFile(path, R"({"basis": "2021", "city": "北京", "W0": "0.45", "intensity": "7",)"
                        R"( "Lbxz": 200})");
        {
            ModalAnswerer answerer;
            QVERIFY(form->openCase(path));
        }
        QCOMPARE(text("LabelAcceleration"), "(0.10g)");
        calculate("200");
        CliCalc cli = cliCalc(path, table);
        QVERIFY(cli.finished);
        QCOMPARE(cli.result["values"].toObject()["alpha_max"].toDouble(), 0.08);
        QCOMPARE(cli.lines.simplified(),
                 child<QTextBrowser>("Results2021")->toPlainText().simplified());
    }

    // Case → report → case: 打开… takes the report and restores the case that made it.
    void aReportOpensAsTheCaseThatMadeIt() {
        for (const char* basis : {"Basis2003", "Basis2021"}) {
            newForm();
            trigger(basis);
            setText("TextBox1", "辛");
            setText("TextBox2", "30");
            calculate("260");
            auto made = fields();
            QString report = dir.filePath(QString(basis) + ".docx");
            DocxHandOver handOver(report);
            form->setDocumentHandOver(&handOver);
            {
                ModalAnswerer answerer;
                press("Command2");
            }
            form->setDocumentHandOver(nullptr);
            std::string carried = form->caseJson();
            {
                ModalAnswerer answerer({"不保存"});
                QVERIFY(form->newCase());
            }
            QVERIFY(form->openCase(report));
            QCOMPARE(fields(), made);
            QCOMPARE(form->Lbxz(), 260.0);
            QCOMPARE(form->caseJson(), carried);
            // Never saved over the report: 保存 asks where, offering a case file of the project.
            QVERIFY(form->casePath().isEmpty());
            QVERIFY(form->windowTitle().startsWith(bannerTail));
            QVERIFY(!form->saveCase());
            QCOMPARE(chooser.suggested.last().section('/', -1), "辛.gfcase");
        }
    }

    // A case saved by the window runs in glassfin-cli with the result line the window showed.
    void aSavedCaseRunsInGlassfinCliAlike() {
        struct Case {
            const char* basis;
            const char* panelKind;
        } cases[] = {
            {"Basis2003", "钢化玻璃"}, {"Basis2003", "中空玻璃"}, {"Basis2021", "夹层玻璃"}};
        for (const Case& c : cases) {
            newForm();
            trigger(c.basis);
            setText("ComboBox3", c.panelKind);
            child<QComboBox>("ComboBox3")->textActivated(c.panelKind);
            setText("TextBox3", "3.2");
            calculate("280");
            QString path = saveAs(QString("%1-%2.gfcase").arg(c.basis, c.panelKind));
            CliCalc cli = cliCalc(path, table);
            QVERIFY(cli.finished);
            QString shown = form->basis() == glassfin::Basis::code2021
                                ? child<QTextBrowser>("Results2021")->toPlainText()
                                : text("Label33") + "\n" + text("Label34");
            // The window's lines are HTML, where runs of blanks show as one.
            QCOMPARE(cli.lines.simplified(), shown.simplified());
            QCOMPARE(cli.result["values"].toObject()["Lbxz"].toDouble(), 280.0);
        }
    }

    void recentCasesAreTheLastEightNewestFirst() {
        QStringList saved;
        for (int i = 1; i <= 10; ++i) {
            saved.prepend(saveAs(QString("第%1号.gfcase").arg(i)));
        }
        auto actions = child<QMenu>("RecentMenu")->actions();
        QCOMPARE(actions.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(actions[i]->data().toString(), QFileInfo(saved[i]).canonicalFilePath());
            QVERIFY(actions[i]->text().startsWith(QString("&%1 ").arg(i + 1)));
        }
        // Kept between runs; choosing one opens it.
        newForm();
        actions = child<QMenu>("RecentMenu")->actions();
        QCOMPARE(actions.size(), 8);
        actions[3]->trigger();
        QCOMPARE(form->casePath(), QFileInfo(saved[3]).canonicalFilePath());
        QCOMPARE(child<QMenu>("RecentMenu")->actions().first()->data().toString(),
                 QFileInfo(saved[3]).canonicalFilePath());
        // A file gone since is said so and leaves the list.
        QFile::remove(saved[5]);
        {
            ModalAnswerer answerer;
            child<QMenu>("RecentMenu")->actions()[5]->trigger();
            QCOMPARE(answerer.seen.size(), 1);
            QVERIFY(answerer.seen[0].text.startsWith("找不到 "));
        }
        QCOMPARE(child<QMenu>("RecentMenu")->actions().size(), 7);
    }

    void aDroppedCaseFileOpens() {
        QString path = dir.filePath("壬.gfcase");
        writeFile(path, R"({"projectName": "壬"})");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dir.filePath("notes.txt")), QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        QTRY_COMPARE(text("TextBox1"), "壬");
        QCOMPARE(form->casePath(), QFileInfo(path).absoluteFilePath());
        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(dir.filePath("notes.txt"))});
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton,
                                Qt::NoModifier);
        refused.setAccepted(false);
        QApplication::sendEvent(form.get(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    // The copy follows the edits, goes when the case is saved, and goes on a clean close.
    void theRecoveryCopyFollowsUnsavedChanges() {
        QVERIFY(recoveryCopies().isEmpty());
        calculate("250");
        QTest::qWait(50);
        QVERIFY(recoveryCopies().isEmpty()); // nothing typed, nothing to recover
        setText("TextBox1", "癸");
        QTRY_COMPARE(recoveryCopies().size(), 1);
        QString copy = QDir(stateDir.filePath("glassfin")).filePath(recoveryCopies().first());
        QTRY_COMPARE(QJsonDocument::fromJson(readFile(copy)).object()["projectName"].toString(),
                     "癸");
        setText("TextBox1", "癸二");
        QTRY_COMPARE(QJsonDocument::fromJson(readFile(copy)).object()["projectName"].toString(),
                     "癸二");
        saveAs("癸.gfcase");
        QVERIFY(recoveryCopies().isEmpty());
        setText("TextBox2", "40");
        QTRY_COMPARE(recoveryCopies().size(), 1);
        {
            ModalAnswerer answerer({"不保存"});
            QVERIFY(form->close());
        }
        QVERIFY(recoveryCopies().isEmpty());
    }

    // A copy left by a window that did not close is offered at the next start.
    void aCopyLeftBehindIsOfferedAtTheNextStart() {
        QString path = saveAs("子.gfcase");
        trigger("Basis2021");
        setText("TextBox1", "子楼");
        calculate("300");
        setText("TextBox2", "45");
        auto typed = fields();
        crash();

        newForm();
        {
            ModalAnswerer answerer({"恢复"});
            form->offerRecovery();
            QCOMPARE(answerer.seen.size(), 1);
            QCOMPARE(answerer.seen[0].title, "恢复案例");
            QVERIFY(answerer.seen[0].text.contains("项目名称:子楼"));
            QVERIFY(answerer.seen[0].text.contains(
                QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
        }
        QCOMPARE(fields(), typed);
        QCOMPARE(form->Lbxz(), 300.0);
        QCOMPARE(form->casePath(), QFileInfo(path).absoluteFilePath());
        QVERIFY(form->isModified());
        QVERIFY(form->windowTitle().startsWith("子.gfcase* - "));
        // The restored case has a copy of its own; the old one is gone.
        QCOMPARE(recoveryCopies().size(), 1);
        crash();

        // Declined: nothing is restored, and nothing is offered again.
        newForm();
        {
            ModalAnswerer answerer({"放弃"});
            form->offerRecovery();
            QCOMPARE(answerer.seen.size(), 1);
        }
        QCOMPARE(text("TextBox1"), QString());
        QVERIFY(recoveryCopies().isEmpty());
        ModalAnswerer nothing;
        form->offerRecovery();
        QVERIFY(nothing.seen.isEmpty());
    }

    // A copy of a window still running is not offered to another.
    void anotherRunningWindowsCopyIsNotOffered() {
        setText("TextBox1", "丑");
        QTRY_COMPARE(recoveryCopies().size(), 1);
        Form1 second(table);
        ModalAnswerer answerer;
        second.offerRecovery();
        QVERIFY(answerer.seen.isEmpty());
    }
};

QTEST_MAIN(CaseFilesTest)
#include "case_files_test.moc"
