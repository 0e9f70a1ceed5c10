// The window's cases: saved, opened, restored from a report, asked about before they are lost
// and kept safe from a crash; offscreen.

#include "../comma_locale.h"
#include "form/case_file_chooser.h"
#include "form/form1.h"
#include "form/translations.h"
#include "form/word_processor.h"
#include "form_access.h"
#include "modal_answerer.h"
#include "report/docx/book_docx_export.h"
#include "report/docx/docx_export.h"
#include "report/zip_entries.h"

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
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <deque>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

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
    QStringList foldersOffered; // what 输 出 offered as the books' folder
    QString reportFolder(QWidget*, const QString& offered) override {
        foldersOffered << offered;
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

// Files can't grow past `bytes` while it lives, as on a full disk: writing fails (EFBIG).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

const std::string kCase = R"({"projectName": "辛", "Lbxz": "250"})";

std::string aReport() {
    glassfin::ReportDocument document;
    document.type("辛全玻幕墙设计计算书\r");
    return glassfin::docxBytes(document, glassfin::reportMetadata(kCase));
}

QByteArray cut(const std::string& bytes) {
    return QByteArray::fromStdString(bytes.substr(0, bytes.size() / 2));
}

// The report with its case part holding `caseJson`, compressed by `method`.
QByteArray withCasePart(const std::string& report, const std::string& caseJson,
                        zip_int32_t method) {
    std::string item = "<glassfinCase xmlns=\"urn:glassfin:case\">" + caseJson + "</glassfinCase>";
    return QByteArray::fromStdString(
        glassfin::testing::withPart(report, "customXml/item1.xml", item, method));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray sampleTable = "北京,0.45,8,0.20g\r\n上海,0.55,7\r\n天津,0.50,8\r\n";

const QString bannerTail = "全玻璃幕墙计算  glassfin";

// glassfin-cli's calc of a case file: whether it finished, its JSON, and its two result
// lines joined as the window shows them.
struct CliCalc {
    bool finished = false;
    QJsonObject result;
    QString lines;
};

CliCalc cliCalc(const QString& path, const QString& table,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess cli;
    cli.setProcessEnvironment(environment);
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
        for (const char* label : {"Label18", "Label19", "SiteAcceleration"})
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
    // 输 出 through the real hand-over, with a desktop opener that finds a program or not.
    struct Output {
        QList<SeenDialog> seen;
        QStringList saved; // the .docx files in the folder
    };
    Output outputWith(bool opens, const QString& folder) {
        glassfin::form::WordProcessorHandOver handOver(dir.filePath("never-used"),
                                                       [opens](const QString&) { return opens; });
        form->setDocumentHandOver(&handOver);
        ModalAnswerer answerer;
        press("Command2");
        form->setDocumentHandOver(nullptr);
        return {answerer.seen, QDir(folder).entryList({"*.docx"}, QDir::Files)};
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
        QCOMPARE(form->hr(), 0.0);

        chooser.answers.push_back(path);
        trigger("OpenCase");
        QCOMPARE(fields(), saved);
        QCOMPARE(form->basis(), glassfin::Basis::code2021);
        QCOMPARE(form->hr(), 320.0);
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
        // What is left as it starts is not written: not given, or the default.
        QVERIFY(!json.contains("channelGap"));
        QVERIFY(!json.contains("windDirFactor"));
        QVERIFY(form->newCase());
        auto fresh = QJsonDocument::fromJson(QByteArray::fromStdString(form->caseJson())).object();
        QVERIFY(!fresh.contains("faceGap"));
        QVERIFY(!fresh.contains("safetyGrade"));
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
        trigger("Basis2003"); // the other basis than a new window's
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
                QCOMPARE(answerer.seen[0].text, "当前案例已修改，是否保存？");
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
            QCOMPARE(answerer.seen[0].text, "案例 丁.gfcase 已修改，是否保存？");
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

    // A project's name of any length is offered as a case file that can be saved: cut at a
    // character, with room for the temporary name of the save; never shown reversed.
    void aLongProjectNameIsOfferedAsAFileThatSaves() {
        for (const QString& project : {QString(100, QChar(0x6EE8)), QString(300, 'a'),
                                       QString::fromUtf8("东塔\u202E\u2066esac")}) {
            newForm();
            setText("TextBox1", project);
            chooser.answers.push_back({});
            trigger("SaveCaseAs"); // offered, then cancelled
            QString offered = QFileInfo(chooser.suggested.last()).fileName();
            QVERIFY(QFile::encodeName(offered).size() <= 255 - 16);
            QVERIFY(offered.endsWith(".gfcase"));
            QVERIFY(!offered.contains(QChar(0x202E)) && !offered.contains(QChar(0x2066)));
            QVERIFY(offered.startsWith(project.left(2)));
            QString path = saveAs(offered);
            QVERIFY2(QFileInfo::exists(path), qPrintable(offered));
            QVERIFY(!form->isModified());
        }
    }

    // Restored but not holdable (its city left the table): said, and the copy is kept.
    void aCopyTheWindowCannotHoldIsKept() {
        QDir state(stateDir.filePath("glassfin"));
        QVERIFY(state.mkpath("."));
        writeFile(state.filePath("recovery-gone.gfcase"), R"({"city": "杭州"})");
        ModalAnswerer answerer({"恢复"});
        form->offerRecovery();
        QCOMPARE(answerer.seen.size(), 2);
        QVERIFY2(answerer.seen[1].text.contains("无法恢复:城市气候表中没有“杭州”"),
                 qPrintable(answerer.seen[1].text));
        QVERIFY(answerer.seen[1].text.contains("已原样保留"));
        QVERIFY(QFile::exists(state.filePath("recovery-gone.gfcase")));
        QVERIFY(!form->isModified());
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

    // A second window opening a case another holds is told who holds it: 只读打开 shows it
    // and saves it elsewhere only; 取消 changes nothing.
    void aSecondWindowIsToldWhoHoldsTheCase() {
        typeACase();
        QString path = saveAs("占用.gfcase");
        QByteArray saved = readFile(path);
        QVERIFY(QFileInfo(dir.filePath(".~占用.gfcase.lock")).isFile());
        auto other = std::make_unique<Form1>(table);
        other->setCaseFileChooser(&chooser);
        {
            ModalAnswerer answerer({QString("取消")});
            QVERIFY(!other->openCase(path));
            QCOMPARE(answerer.seen.size(), 1);
            QCOMPARE(answerer.seen[0].buttons, QStringList({"只读打开", "取消"}));
            QVERIFY2(answerer.seen[0].text.contains(QSysInfo::machineHostName()) &&
                         answerer.seen[0].text.contains(
                             QString::number(QCoreApplication::applicationPid())),
                     qPrintable(answerer.seen[0].text));
            QCOMPARE(other->casePath(), QString());
            QCOMPARE(formtest::text(other.get(), "TextBox1"), QString());
        }
        {
            ModalAnswerer answerer({QString("只读打开")});
            QVERIFY(other->openCase(path));
            QCOMPARE(formtest::text(other.get(), "TextBox1"), "滨江大厦 \"东塔\"");
            formtest::setText(other.get(), "TextBox1", "改");
            // 保存 asks for another file; the held one is refused.
            chooser.answers.push_back(path);
            formtest::trigger(other.get(), "SaveCase");
            QCOMPARE(answerer.seen.size(), 2);
            QVERIFY2(
                answerer.seen[1].text.startsWith(
                    "无法保存到 " + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                qPrintable(answerer.seen[1].text));
            QCOMPARE(readFile(path), saved);
            QString copy = dir.filePath("占用 副本.gfcase");
            chooser.answers.push_back(copy);
            formtest::trigger(other.get(), "SaveCase");
            QCOMPARE(QJsonDocument::fromJson(readFile(copy)).object()["projectName"].toString(),
                     "改");
        }
        // Once the first window lets go, the file is the second's to open and hold.
        form.reset();
        QVERIFY(!QFileInfo::exists(dir.filePath(".~占用.gfcase.lock")));
        ModalAnswerer answerer;
        QVERIFY(other->openCase(path));
        QCOMPARE(answerer.seen.size(), 0);
        QVERIFY(QFileInfo::exists(dir.filePath(".~占用.gfcase.lock")));
        other.reset();
        newForm();
    }

    // The lock of a window that is no longer running (its process gone) is taken over.
    void aStaleLockIsTakenOver() {
        QString path = saveAs("遗留.gfcase");
        form.reset();
        QString lockPath = dir.filePath(".~遗留.gfcase.lock");
        QVERIFY(!QFileInfo::exists(lockPath));
        // A lock as a window on this host writes it, of a process that has ended.
        QProcess gone;
        gone.start("sleep", {"0.1"});
        QVERIFY(gone.waitForStarted());
        const qint64 pid = gone.processId();
        QVERIFY(gone.waitForFinished());
        QByteArray contents;
        {
            QLockFile lock(lockPath);
            QVERIFY(lock.tryLock(0));
            contents = readFile(lockPath);
        }
        QList<QByteArray> lines = contents.split('\n');
        lines[0] = QByteArray::number(pid);
        writeFile(lockPath, lines.join('\n'));
        newForm();
        ModalAnswerer answerer;
        QVERIFY2(form->openCase(path), qPrintable(answerer.seen.value(0).text));
        QCOMPARE(answerer.seen.size(), 0);
        QVERIFY(readFile(lockPath).startsWith(
            QByteArray::number(QCoreApplication::applicationPid()) + "\n"));
    }

    // A case file changed on the disk since the window read it (another program, another
    // window) is never saved over silently: 覆盖, 另存为 or 取消.
    void aFileChangedOnTheDiskAsksBeforeItIsOverwritten() {
        struct Case {
            const char* answer;
            bool mine;       // the file then holds the window's case
            bool savedAside; // and the window's case went to another file
        } cases[] = {{"取消", false, false}, {"覆盖", true, false}, {"另存为", false, true}};
        for (const Case& c : cases) {
            newForm();
            QString path = saveAs("别处改过.gfcase");
            QByteArray theirs =
                readFile(path).replace("\"projectName\": \"\"", "\"projectName\": \"别人\"");
            writeFile(path, theirs);
            setText("TextBox1", "我的");
            QString aside = dir.filePath(QString("另存 %1.gfcase").arg(c.answer));
            chooser.answers.push_back(aside);
            ModalAnswerer answerer({QString(c.answer)});
            trigger("SaveCase");
            QCOMPARE(answerer.seen.size(), 1);
            QCOMPARE(answerer.seen[0].buttons, QStringList({"覆盖", "另存为", "取消"}));
            QString inFile =
                QJsonDocument::fromJson(readFile(path)).object()["projectName"].toString();
            QCOMPARE(inFile, c.mine ? QString("我的") : QString("别人"));
            QCOMPARE(QFileInfo::exists(aside), c.savedAside);
            QCOMPARE(form->isModified(), !c.mine && !c.savedAside);
            chooser.answers.clear();
            QFile::remove(aside);
        }
        // A file touched but not changed loses nothing: saved over without a question.
        QString path = saveAs("只碰过.gfcase");
        writeFile(path, readFile(path));
        setText("TextBox1", "再改");
        ModalAnswerer answerer;
        trigger("SaveCase");
        QCOMPARE(answerer.seen.size(), 0);
        QVERIFY(!form->isModified());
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
            {"not.gfcase", "{\"Z\": ", "第 1 行第 7 列 JSON 格式有误"},
            {"newer.gfcase", R"({"format": "glassfin-case", "version": 3, "wallType": {"x": 1}})",
             "这个案例来自更新版本的 glassfin（案例版本 3"},
            {"wrong.gfcase", R"({"format": "something-else"})",
             "字段 format 的值“something-else”不是“glassfin-case”"},
            {"basis.gfcase", R"({"basis": "1999"})", "计算依据“1999”不是 2003 或 2021。"},
            {"zone.gfcase", R"({"windZone": "屋面区"})", "风压分区“屋面区”不是列表中的一项。"},
            {"city.gfcase", R"({"city": "杭州"})", "城市气候表中没有“杭州”"},
            {"two.gfcase", "{\"Z\": \"1\"}\n{\"Z\": \"2\"}\n", "文件中有 2 个案例"},
            {"old.docx", QByteArray::fromStdString(glassfin::docxBytes(glassfin::ReportDocument{})),
             "该计算书中没有保存案例"},
            // Hand-edited: where the JSON broke, in the window's words.
            {"comma.gfcase", "{\n  \"Z\": \"1\",\n}\n",
             "第 3 行第 1 列 JSON 格式有误：“}”或“]”前多了一个逗号。"},
            {"quote.gfcase", "{\n  \"projectName: \"东塔\",\n  \"Z\": \"1\"\n}\n",
             "第 2 行第 18 列 JSON 格式有误"},
            {"comment.gfcase", "{\n  // 东塔\n  \"Z\": \"1\"\n}\n",
             "第 2 行第 3 列 JSON 格式有误：JSON 中不能写注释（// 或 /* */）。"},
            {"twice.gfcase", R"({"Z": "1", "Z": "2"})", "字段“Z”出现了两次。"},
            {"huge.gfcase", R"({"version": 99999999999999999999999, "wallType": 1})",
             "这个案例来自更新版本的 glassfin（案例版本 99999999999999999999999"},
            {"half.docx", cut(glassfin::docxBytes(glassfin::ReportDocument{})),
             "计算书已损坏或无法读取。"},
            {"bzip2.docx", withCasePart(aReport(), kCase, ZIP_CM_BZIP2),
             "计算书已损坏或无法读取。"},
            {"hello.docx",
             QByteArray::fromStdString(glassfin::docxBytes(glassfin::ReportDocument{},
                                                           glassfin::reportMetadata("hello"))),
             "计算书中保存的案例无法读取：第 1 行第 1 列 JSON 格式有误"},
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

    // What is no regular file is refused at once, the FIFO without waiting for a writer.
    void oddFilesAreRefusedWithoutWaiting() {
        setText("TextBox1", "庚");
        struct Odd {
            const char* name;
            std::function<bool(const QString&)> make;
            const char* reason;
        } odd[] = {
            {"fifo.gfcase",
             [](const QString& p) { return ::mkfifo(QFile::encodeName(p), 0600) == 0; },
             "不是普通文件"},
            {"zero.docx", [](const QString& p) { return QFile::link("/dev/zero", p); },
             "不是普通文件"},
            {"mem.gfcase", [](const QString& p) { return QFile::link("/proc/self/mem", p); },
             "无法读取文件：读写设备时出错。"},
            {"loop.gfcase", [](const QString& p) { return QFile::link(p, p); },
             "无法读取文件：符号链接的层数太多。"},
            {"big.gfcase",
             [](const QString& p) {
                 QFile file(p);
                 return file.open(QIODevice::WriteOnly) && file.resize(257 << 20);
             },
             "文件大于 256 MB"},
        };
        for (const Odd& o : odd) {
            QString path = dir.filePath(o.name);
            QVERIFY2(o.make(path), o.name);
            ModalAnswerer answerer({"不保存"});
            QVERIFY2(!form->openCase(path), o.name);
            QCOMPARE(answerer.seen.size(), 2);
            QVERIFY2(answerer.seen[1].text.contains(o.reason), qPrintable(answerer.seen[1].text));
            QCOMPARE(text("TextBox1"), "庚");
        }
    }

    // A full disk: the save says so, the file stays as it was, the case stays unsaved in the
    // window and in its recovery copy, and closing still asks.
    void aSaveOnAFullDiskSaysSoAndLosesNothing() {
        QString path = saveAs("满.gfcase");
        QByteArray before = readFile(path);
        setText("TextBox1", "满盘");
        QTRY_COMPARE(recoveryCopies().size(), 1);
        QString copy = QDir(stateDir.filePath("glassfin")).filePath(recoveryCopies().first());
        QTRY_COMPARE(readFile(copy), QByteArray::fromStdString(form->caseJson() + "\n"));
        {
            FileSizeLimit full(256);
            ModalAnswerer answerer;
            trigger("SaveCase");
            QVERIFY(!answerer.seen.isEmpty());
            QCOMPARE(answerer.seen[0].text,
                     "案例无法保存到 " + QDir::toNativeSeparators(path) +
                         "：文件超过了系统允许的大小\n窗口中的案例保持不变。");
        }
        QCOMPARE(readFile(path), before);
        QVERIFY(form->isModified());
        QVERIFY(form->windowTitle().startsWith("满.gfcase* - "));
        QCOMPARE(readFile(copy), QByteArray::fromStdString(form->caseJson() + "\n"));
        // Nor is a temporary file left beside it: only the window's lock of the case.
        QCOMPARE(QDir(dir.path())
                     .entryList({"*满*"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
                 QStringList({".~满.gfcase.lock", "满.gfcase"}));
        ModalAnswerer answerer({"取消"});
        QVERIFY(!form->close());
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].text, "案例 满.gfcase 已修改，是否保存？");
    }

    // A copy that can't be written is said once, and the copy before it stays whole.
    void aRecoveryCopyThatCannotBeWrittenIsSaidOnce() {
        setText("TextBox1", "甲");
        QTRY_COMPARE(recoveryCopies().size(), 1);
        QString copy = QDir(stateDir.filePath("glassfin")).filePath(recoveryCopies().first());
        auto project = [&copy] {
            return QJsonDocument::fromJson(readFile(copy)).object()["projectName"].toString();
        };
        QTRY_COMPARE(project(), "甲");
        {
            FileSizeLimit full(64);
            ModalAnswerer answerer;
            setText("TextBox1", "乙");
            QTRY_COMPARE(answerer.seen.size(), 1);
            QCOMPARE(answerer.seen[0].title, "运行提示");
            QVERIFY2(answerer.seen[0].text.startsWith("恢复副本无法写入 " +
                                                      QDir::toNativeSeparators(copy)),
                     qPrintable(answerer.seen[0].text));
            QVERIFY(answerer.seen[0].text.contains("没有崩溃保护"));
            setText("TextBox1", "丙");
            QTest::qWait(1500); // the next write, at most a second on, fails too
            QCOMPARE(answerer.seen.size(), 1);
        }
        QCOMPARE(project(), "甲");
        ModalAnswerer answerer;
        setText("TextBox1", "丁");
        QTRY_COMPARE(project(), "丁");
        QVERIFY(answerer.seen.isEmpty());
    }

    // Left copies that can't be restored are kept where they lie and said once with why; a
    // FIFO or a device among them never stops the start.
    void copiesThatCannotBeRestoredAreKeptAndNamed() {
        QDir state(stateDir.filePath("glassfin"));
        QVERIFY(state.mkpath("."));
        const QByteArray good = R"({"projectName": "可恢复", "Lbxz": "250"})";
        auto file = [&](const QString& name, const QByteArray& bytes) {
            writeFile(state.filePath(name), bytes);
            return true;
        };
        auto fifo = [&](const QString& name) {
            return ::mkfifo(QFile::encodeName(state.filePath(name)), 0600) == 0;
        };
        auto zero = [&](const QString& name) {
            return QFile::link("/dev/zero", state.filePath(name));
        };
        struct Left {
            const char* id;
            std::function<bool()> make;
            const char* reason;
        } left[] = {
            {"newer",
             [&] {
                 return file("recovery-newer.gfcase",
                             R"({"version": 3, "facets": [1], "projectName": "新"})");
             },
             "来自更新版本的 glassfin"},
            {"broken", [&] { return file("recovery-broken.gfcase", "{\"Z\": "); }, "JSON 格式有误"},
            {"big",
             [&] {
                 QFile big(state.filePath("recovery-big.gfcase"));
                 return big.open(QIODevice::WriteOnly) && big.resize(257 << 20);
             },
             "文件大于 256 MB"},
            {"zero", [&] { return zero("recovery-zero.gfcase"); }, "不是普通文件"},
            {"fifo", [&] { return fifo("recovery-fifo.gfcase"); }, "不是普通文件"},
            {"originzero",
             [&] {
                 return file("recovery-originzero.gfcase", good) &&
                        zero("recovery-originzero.origin");
             },
             "recovery-originzero.origin 无法读取:不是普通文件"},
            {"originfifo",
             [&] {
                 return file("recovery-originfifo.gfcase", good) &&
                        fifo("recovery-originfifo.origin");
             },
             "recovery-originfifo.origin 无法读取:不是普通文件"},
            {"lockfifo",
             [&] {
                 return file("recovery-lockfifo.gfcase", good) && fifo("recovery-lockfifo.lock");
             },
             "锁文件"},
        };
        for (const Left& l : left) {
            QVERIFY2(l.make(), l.id);
        }
        // The one copy that can be restored is older than all of them.
        QVERIFY(file("recovery-good.gfcase", good));
        QFile old(state.filePath("recovery-good.gfcase"));
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                QFileDevice::FileModificationTime));
        old.close();
        const QStringList before =
            state.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        newForm();
        {
            ModalAnswerer answerer({"放弃"});
            form->offerRecovery();
            QCOMPARE(answerer.seen.size(), 2);
            // Three named in the message, every one in its details with why.
            const QString& said = answerer.seen[0].details;
            QCOMPARE(answerer.seen[0].title, "恢复案例");
            QVERIFY2(answerer.seen[0].text.contains("已原样保留"),
                     qPrintable(answerer.seen[0].text));
            QVERIFY2(answerer.seen[0].text.contains("另有 5 个,见详细信息"),
                     qPrintable(answerer.seen[0].text));
            for (const Left& l : left) {
                QString copy = QDir::toNativeSeparators(
                    state.filePath(QString("recovery-%1.gfcase").arg(l.id)));
                int at = static_cast<int>(said.indexOf(copy + "\n原因:"));
                QVERIFY2(at >= 0, l.id);
                QVERIFY2(said.mid(at).section("\n\n", 0, 0).contains(l.reason),
                         qPrintable(said.mid(at).section("\n\n", 0, 0)));
            }
            QVERIFY(answerer.seen[1].text.contains("项目名称:可恢复"));
        }
        // Declined, the good copy went; every other stays, and is not said again.
        QStringList kept = before;
        kept.removeAll("recovery-good.gfcase");
        QCOMPARE(state.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), kept);
        newForm();
        ModalAnswerer nothing;
        form->offerRecovery();
        QVERIFY(nothing.seen.isEmpty());
    }

    // State: 200 copies that can't be restored under long names, and one that can, of a project
    // named in 5,000 characters from a case file of a deep path. Expected: both messages and
    // every button of them on the screen.
    void theRecoveryMessagesStayOnTheScreen() {
        QDir state(stateDir.filePath("glassfin"));
        QVERIFY(state.mkpath("."));
        QStringList made;
        for (int i = 0; i < 200; ++i) {
            QString name = QString("recovery-%1%2.gfcase").arg(QString(150, 'x')).arg(i);
            writeFile(state.filePath(name), "{\"Z\": ");
            made << name;
        }
        QString project(5000, QChar(0x5E55));
        writeFile(state.filePath("recovery-long.gfcase"),
                  QString(R"({"projectName": "%1", "Lbxz": "250"})").arg(project).toUtf8());
        writeFile(state.filePath("recovery-long.origin"),
                  ("/" + QString(3000, 'p') + "/滨江大厦.gfcase").toUtf8());
        made << "recovery-long.gfcase"
             << "recovery-long.origin";

        newForm();
        ModalAnswerer answerer({"放弃"});
        form->offerRecovery();
        QCOMPARE(answerer.seen.size(), 2);
        QRect screen = form->screen()->availableGeometry();
        for (const SeenDialog& seen : answerer.seen) {
            QVERIFY2(screen.contains(seen.frame),
                     qPrintable(seen.title + " " + QString::number(seen.frame.width()) + "×" +
                                QString::number(seen.frame.height())));
            QVERIFY(!seen.buttonFrames.isEmpty());
            for (const QRect& button : seen.buttonFrames) {
                QVERIFY(screen.contains(button));
            }
        }
        QVERIFY(answerer.seen[0].details.contains(made[199]));
        QVERIFY(answerer.seen[1].text.contains("项目名称:幕"));
        for (const QString& name : made) {
            QFile::remove(state.filePath(name));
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
        QCOMPARE(form->hr(), 200.0);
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
        QCOMPARE(text("SiteAcceleration"), "0.10g");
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
            QCOMPARE(form->hr(), 260.0);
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

    // A desktop with a decimal comma, as the process locale and as Qt's: the start values
    // calculate; "15,5" typed there is saved as "15.5", which glassfin-cli (in the same
    // locale) reads as the window read "15,5", and which opens again as "15,5". A case saved
    // there with a comma by an older glassfin opens and calculates as it did.
    void onADecimalCommaDesktopACaseMeansWhatItMeansEverywhere() {
        using glassfin::testing::CommaLocale;
        CommaLocale comma;
        QVERIFY2(comma.isSet(), CommaLocale::missing);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        auto cLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
        german.insert("LC_ALL", CommaLocale::name);
        auto shownLines = [this] {
            return form->basis() == glassfin::Basis::code2021
                       ? child<QTextBrowser>("Results2021")->toPlainText()
                       : text("Label33") + "\n" + text("Label34");
        };
        for (const char* basis : {"Basis2003", "Basis2021"}) {
            newForm();
            trigger(basis);
            {
                ModalAnswerer answerer({"250"});
                press("Command1");
                QCOMPARE(answerer.seen.size(), 1); // the width, and no word about W0
                QCOMPARE(answerer.seen[0].kind, "prompt");
            }
            setText("TextBox2", "15,5");
            setText("ComboBox8", "12,5");
            calculate("250,5");
            QCOMPARE(form->hr(), 250.5);
            QString shown = shownLines();
            QString path = saveAs(QString(basis) + ".gfcase");
            QByteArray saved = readFile(path);
            auto json = QJsonDocument::fromJson(saved).object();
            QCOMPARE(json["Z"].toString(), "15.5");
            QCOMPARE(json["finT1"].toString(), "12.5");
            QCOMPARE(json["W0"].toString(), "0.45");
            QCOMPARE(json["Lbxz"].toString(), "250.5");
            QVERIFY(!saved.contains("15,5") && !saved.contains("12,5"));
            CliCalc cli = cliCalc(path, table, german);
            QVERIFY(cli.finished);
            QCOMPARE(cli.lines.simplified(), shown.simplified());
            QCOMPARE(cli.result["values"].toObject()["Lbxz"].toDouble(), 250.5);

            newForm();
            QVERIFY(form->openCase(path));
            QCOMPARE(text("TextBox2"), "15,5");
            QCOMPARE(text("ComboBox8"), "12,5");
            calculate("250,5");
            QCOMPARE(shownLines(), shown);
        }
        QString older = dir.filePath("older.gfcase");
        writeFile(older,
                  R"({"format": "glassfin-case", "version": 1, "Z": "15,5", "Lbxz": "250"})");
        newForm();
        QVERIFY(form->openCase(older));
        QCOMPARE(text("TextBox2"), "15,5");
        ModalAnswerer answerer({"250"});
        press("Command1");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].kind, "prompt");
        QVERIFY(text("Label33").startsWith("  σ="));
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
        QCOMPARE(form->hr(), 300.0);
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

    // No program opened the book: the window says so and where it is, never 输出成功.
    void aFailedHandOverSaysSoAndWhereTheBookIs() {
        QString folder = dir.filePath("project/计算书");
        QVERIFY(QDir().mkpath(folder));
        calculate("250");
        chooser.answers.push_back(folder);
        Output failed = outputWith(false, folder);
        QCOMPARE(failed.saved.size(), 1);
        QCOMPARE(failed.seen.size(), 1);
        const SeenDialog& said = failed.seen[0];
        QVERIFY2(!said.text.contains("输出成功"), qPrintable(said.text));
        QVERIFY(said.text.contains("没有程序打开它"));
        QVERIFY(
            said.text.contains(QDir::toNativeSeparators(QDir(folder).filePath(failed.saved[0]))));
        QCOMPARE(said.icon, QMessageBox::Warning);
        QVERIFY(said.buttons.contains("打开所在文件夹"));
        // A program that opens it: success, and where the book is.
        Output opened = outputWith(true, folder);
        QCOMPARE(opened.saved.size(), 2);
        QVERIFY(opened.seen[0].text.startsWith("输出成功!\n计算书保存在:"));
        QVERIFY(!opened.seen[0].buttons.contains("打开所在文件夹"));
    }

    // The books' folder is chosen once per case, starting in the case file's folder, and the
    // case keeps it.
    void theBooksFolderIsChosenOncePerCase() {
        calculate("250");
        QString path = saveAs("滨江大厦.gfcase");
        QString folder = dir.filePath("books");
        QVERIFY(QDir().mkpath(folder));
        chooser.answers.push_back(folder);
        QCOMPARE(outputWith(true, folder).saved.size(), 1);
        QCOMPARE(chooser.foldersOffered, QStringList{QFileInfo(path).absolutePath()});
        QVERIFY(form->isModified());                        // the case now says where its books go
        QCOMPARE(outputWith(true, folder).saved.size(), 2); // not asked again
        QCOMPARE(chooser.foldersOffered.size(), 1);
        QVERIFY(form->saveCase());
        QCOMPARE(QJsonDocument::fromJson(readFile(path)).object()["reportFolder"].toString(),
                 QDir(folder).absolutePath());
        // Another window opening the case saves its books there too, without asking.
        newForm();
        QVERIFY(form->openCase(path));
        calculate("250");
        QCOMPARE(outputWith(true, folder).saved.size(), 3);
        QCOMPARE(chooser.foldersOffered.size(), 1);
        // A new case asks again; cancelling writes nothing.
        QVERIFY(form->newCase());
        calculate("250");
        QCOMPARE(outputWith(true, folder).seen.size(), 0);
        QCOMPARE(chooser.foldersOffered.size(), 2);
        QCOMPARE(QDir(folder).entryList({"*.docx"}, QDir::Files).size(), 3);
    }

    // State: case files carrying the books' folder, as a crafted case or report may: one
    // beside the case, one elsewhere (outside the home and the case's folder), a link beside
    // the case that leads elsewhere, a hidden folder beside it. Expected: only the first taken
    // unasked; each other asked for, the case's folder offered, and nothing written elsewhere.
    void aFolderTheCaseCarriesIsTakenUnaskedOnlyInTheHomeOrBesideTheCase() {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        QString beside = dir.filePath("carried/books");
        QString hidden = dir.filePath("carried/.hidden");
        QString link = dir.filePath("carried/link");
        QVERIFY(QDir().mkpath(beside) && QDir().mkpath(hidden));
        QFile::remove(link);
        QVERIFY(QFile::link(elsewhere.path(), link));
        struct Carried {
            QString folder;
            bool unasked;
        };
        const Carried carried[] = {
            {beside, true}, {elsewhere.path(), false}, {link, false}, {hidden, false}};
        for (const Carried& c : carried) {
            QString path = dir.filePath("carried/滨江大厦.gfcase");
            writeFile(path, QJsonDocument(QJsonObject{{"projectName", "滨江大厦"},
                                                      {"Lbxz", "250"},
                                                      {"reportFolder", c.folder}})
                                .toJson(QJsonDocument::Compact));
            newForm();
            QVERIFY(form->openCase(path));
            calculate("250");
            qsizetype offered = chooser.foldersOffered.size();
            chooser.answers.push_back(beside); // where the engineer puts them when asked
            Output output = outputWith(true, beside);
            QVERIFY2(!output.saved.isEmpty(), qPrintable(c.folder));
            QCOMPARE(chooser.foldersOffered.size(), offered + (c.unasked ? 0 : 1));
            if (!c.unasked) {
                QCOMPARE(chooser.foldersOffered.back(), QFileInfo(path).absolutePath());
                chooser.answers.clear();
            }
            QVERIFY(QDir(elsewhere.path()).isEmpty());
            QVERIFY(QDir(hidden).isEmpty());
        }
    }

    // The desktop's opener is asked whether a program took the document: xdg-open's
    // "no method available" is no success, nor is a desktop without xdg-open.
    void theDesktopOpenerSaysWhetherAProgramTookTheDocument() {
        QString bin = dir.filePath("bin");
        QVERIFY(QDir().mkpath(bin));
        QString document = dir.filePath("book.docx");
        writeFile(document, "PK");
        QByteArray path = qgetenv("PATH");
        auto opener = [&](const QByteArray& script) {
            QFile file(QDir(bin).filePath("xdg-open"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("#!/bin/sh\n" + script + "\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        qputenv("PATH", bin.toUtf8());
        struct Case {
            QByteArray script;
            bool opened;
        } cases[] = {{"echo 'xdg-open: no method available for opening' >&2; exit 3", false},
                     {"exit 0", true},
                     {"/bin/sleep 4", true}}; // a program that keeps the document open
        for (const Case& c : cases) {
            opener(c.script);
            QCOMPARE(glassfin::form::openWithDesktop(document), c.opened);
        }
        QFile::remove(QDir(bin).filePath("xdg-open"));
        QCOMPARE(glassfin::form::openWithDesktop(document), false); // none on the desktop
        qputenv("PATH", path);
    }
};

QTEST_MAIN(CaseFilesTest)
#include "case_files_test.moc"
