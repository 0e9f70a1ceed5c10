// One state of results per window: what the window shows as current, the width 输 出 uses and
// the book it writes all belong to the last completed 计 算 of the case as it stands. Each way
// of leaving that state (an edit, a basis switch, a stop, a cancelled prompt) is driven here,
// offscreen, and the window's lines are compared with the book written after them.

#include "../report/report_test_support.h"
#include "form/form1.h"
#include "form/result_tips.h"
#include "form/translations.h"
#include "form_access.h"
#include "modal_answerer.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using glassfin::form::Form1;
using glassfin::testing::RecordedHandOver;
namespace book = glassfin::book;

namespace {

const QByteArray sampleTable = "北京,0.45,8,0.20g\r\n上海,0.55,7,0.10g\r\n";

// The 结论 table of a book: one row per check, its last cell the verdict.
const book::Table& conclusionTable(const book::Book& b) {
    const book::Table* last = nullptr;
    for (const book::Block& block : b.blocks()) {
        if (const auto* t = std::get_if<book::Table>(&block)) {
            last = t;
        }
    }
    if (!last) {
        qFatal("a book without tables");
    }
    return *last;
}

// The number after "比值" in a window line.
double ratioOf(const QString& line) {
    QRegularExpression number("比值([-0-9.]+)");
    auto match = number.match(line);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// The 基本参数 table: each parameter's value by its name.
QMap<QString, QString> parameterRows(const book::Book& b) {
    QMap<QString, QString> rows;
    for (const book::Block& block : b.blocks()) {
        if (const auto* t = std::get_if<book::Table>(&block)) {
            for (const book::TableRow& row : t->rows) {
                rows[QString::fromStdString(row.cells[0].plain())] =
                    QString::fromStdString(row.cells[1].plain());
            }
            break;
        }
    }
    return rows;
}

QStringList paragraphs(const book::Book& b) {
    QStringList list;
    for (const book::Block& block : b.blocks()) {
        if (const auto* p = std::get_if<book::Paragraph>(&block)) {
            list << QString::fromStdString(p->text.plain());
        }
    }
    return list;
}

} // namespace

class ResultsStateTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir stateDir;
    std::unique_ptr<Form1> form;
    RecordedHandOver recorder;

    QTextBrowser* results() { return formtest::child<QTextBrowser>(form.get(), "Results2021"); }
    QStringList windowLines() { return results()->toPlainText().split('\n', Qt::SkipEmptyParts); }
    bool outputEnabled() {
        return formtest::child<QPushButton>(form.get(), "Command2")->isEnabled();
    }
    bool linesAreGrey() {
        QString html = results()->toHtml();
        return !html.contains("color:#ff0000") && !html.contains("<div>") &&
               html.contains("color:#808080");
    }
    void choose(const char* name, const QString& entry) {
        auto* combo = formtest::child<QComboBox>(form.get(), name);
        combo->setCurrentIndex(combo->findText(entry));
        emit combo->textActivated(entry);
    }
    // 计 算 with the answers given at its dialogs; what the results showed while the prompt
    // was open.
    QString calculateSeeing(std::deque<std::optional<QString>> answers,
                            QString* tipWhileOpen = nullptr) {
        QString seen;
        ModalAnswerer answerer(std::move(answers));
        answerer.whileOpen = [&](QWidget* dialog) {
            if (qobject_cast<QInputDialog*>(dialog)) {
                seen = results()->toHtml();
                if (tipWhileOpen) {
                    *tipWhileOpen = results()->toolTip();
                }
            }
        };
        formtest::press(form.get(), "Command1");
        return seen;
    }
    // 输 出, and the book it handed over.
    const book::Book& output() {
        std::size_t before = recorder.books.size();
        ModalAnswerer answerer;
        formtest::press(form.get(), "Command2");
        if (recorder.books.size() != before + 1) {
            qFatal("输 出 handed over no book");
        }
        for (const SeenDialog& d : answerer.seen) {
            if (d.kind == "prompt") {
                qFatal("输 出 asked for the fin width after a completed calculation");
            }
        }
        return recorder.books.back();
    }
    // Every check of the book stands in the window with the same ratio and verdict.
    void windowAgreesWithBook(const book::Book& b) {
        QStringList lines = windowLines();
        const book::Table& table = conclusionTable(b);
        // Every row but the heading of the checks left undone, which runs across the table.
        qsizetype checks = std::count_if(table.rows.begin(), table.rows.end(),
                                         [](const book::TableRow& r) { return !r.spansTable; });
        QCOMPARE(checks, lines.size());
        for (const book::TableRow& row : table.rows) {
            if (row.spansTable) {
                continue;
            }
            QString what = QString::fromStdString(row.cells[0].plain());
            QString verdict = QString::fromStdString(row.cells[5].plain());
            auto line = std::find_if(lines.begin(), lines.end(),
                                     [&](const QString& l) { return l.contains(what); });
            QVERIFY2(line != lines.end(), qPrintable(what));
            if (verdict == "未验算") { // left undone for want of an input: no ratio to compare
                QVERIFY2(line->contains("未验算"), qPrintable(*line));
                continue;
            }
            // The window rounds to three decimals, the book to three significant digits.
            double bookRatio = QString::fromStdString(row.cells[4].plain()).toDouble();
            QVERIFY2(std::abs(ratioOf(*line) - bookRatio) <= 0.0006, qPrintable(*line));
            if (verdict == "满足" || verdict == "不满足") {
                QVERIFY2(line->contains(what + "不满足") == (verdict == "不满足"),
                         qPrintable(*line + " / " + verdict));
            }
        }
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Settings of its own: the window's other tests may run at the same time.
        QCoreApplication::setApplicationName("glassfin-results-state-test");
        qputenv("XDG_STATE_HOME", stateDir.path().toUtf8());
        QSettings().clear();
        QLocale::setDefault(QLocale::c());
        QVERIFY(glassfin::form::installChineseQtTranslations(*qApp));
    }
    void init() {
        QString table = dir.filePath("fy.txt");
        formtest::writeFile(table, sampleTable);
        QSettings().setValue("basis", "2003"); // an engineer who chose it; 2021 is chosen below
        form = std::make_unique<Form1>(table);
        form->setDocumentHandOver(&recorder);
        form->show();
        recorder.books.clear();
        recorder.documents.clear();
    }
    void cleanup() {
        form.reset();
        QSettings().clear();
    }

    // 北京 → 计 算 → 250 → 上海 → 计 算 → 取消: 北京's lines never come back as current.
    void aCancelledPromptLeavesNothingCurrent() {
        formtest::trigger(form.get(), "Basis2021");
        calculateSeeing({"250"});
        QVERIFY(!linesAreGrey());
        windowAgreesWithBook(output());
        QStringList beijing = windowLines();

        choose("ComboBox1", "上海");
        QVERIFY(linesAreGrey());
        QVERIFY(!outputEnabled());
        QString tipWhileOpen;
        QString whileOpen = calculateSeeing({std::nullopt}, &tipWhileOpen);
        QVERIFY(!whileOpen.isEmpty());
        QVERIFY2(!whileOpen.contains("color:#ff0000") && !whileOpen.contains("<div>"),
                 "an earlier result shown as current while the prompt is open");
        QCOMPARE(tipWhileOpen, QString(glassfin::form::calculatingTip));
        QVERIFY(linesAreGrey());
        QCOMPARE(results()->toolTip(), QString(glassfin::form::cancelledTip));
        QCOMPARE(windowLines(), beijing); // greyed, not replaced by a half run
        QVERIFY(!outputEnabled());

        calculateSeeing({"250"});
        QVERIFY(!linesAreGrey());
        QVERIFY(outputEnabled());
        QVERIFY(windowLines() != beijing);
        windowAgreesWithBook(output());
        QCOMPARE(QString::fromStdString(recorder.books.back().cover.site), "上海");
    }

    // 2003 → 计 算 → 231 → 2021: 输 出 waits for a 2021 计 算, whose width it then uses.
    void aBasisSwitchWaitsForACalculationOfTheNewBasis() {
        calculateSeeing({"231"});
        QVERIFY(outputEnabled());
        formtest::trigger(form.get(), "Basis2021");
        QVERIFY(!outputEnabled());
        calculateSeeing({"240"});
        QVERIFY(outputEnabled());
        QCOMPARE(form->hr(), 240.0);
        const book::Book& b = output();
        windowAgreesWithBook(b);
        // Back in 2021 from 2003: the 2021 lines are grey until 计 算 runs again.
        formtest::trigger(form.get(), "Basis2003");
        QVERIFY(outputEnabled()); // the 2003 basis keeps 输 出 as it always had it
        formtest::trigger(form.get(), "Basis2021");
        QVERIFY(linesAreGrey());
        QCOMPARE(results()->toolTip(), QString(glassfin::form::basisChangedTip));
        QVERIFY(!outputEnabled());
    }

    // An edit or a stop greys the lines and disables 输 出 until a complete run.
    void anEditOrAStopLeavesNothingToOutput() {
        formtest::trigger(form.get(), "Basis2021");
        calculateSeeing({"250"});
        QVERIFY(outputEnabled());
        formtest::setText(form.get(), "TextBox2", "40");
        QVERIFY(linesAreGrey());
        QCOMPARE(results()->toolTip(), QString(glassfin::form::staleResultsTip));
        QVERIFY(!outputEnabled());

        calculateSeeing({"250"});
        QVERIFY(outputEnabled());
        QStringList before = windowLines();
        formtest::setText(form.get(), "ComboBox8", "10"); // thinner than the fin rule allows
        calculateSeeing({});
        QVERIFY(linesAreGrey());
        QVERIFY(results()->toolTip().startsWith(glassfin::form::stoppedTipLead));
        QVERIFY(results()->toolTip().contains("厚度不得小于12mm"));
        QCOMPARE(windowLines(), before);
        QVERIFY(!outputEnabled());

        formtest::setText(form.get(), "ComboBox8", "15");
        calculateSeeing({"260"});
        QVERIFY(outputEnabled());
        windowAgreesWithBook(output());
    }

    // 2021: the site values are fields of their own; the book says where each came from, and
    // a site the table does not hold needs the engineer's values before anything is computed.
    void siteValuesAreTypedAndTheBookSaysWhence() {
        formtest::trigger(form.get(), "Basis2021");
        choose("ComboBox1", "上海");
        QCOMPARE(formtest::text(form.get(), "SiteW0"), "0.55");
        QCOMPARE(formtest::text(form.get(), "SiteIntensity"), "7");
        QCOMPARE(formtest::text(form.get(), "SiteAcceleration"), "0.10g");
        calculateSeeing({"250"});
        auto rows = parameterRows(output());
        QCOMPARE(rows["基本风压W0"], "0.55kN/m2(城市气候表:上海)");
        QCOMPARE(rows["抗震设防烈度"], "7度(城市气候表:上海)");
        QCOMPARE(rows["设计基本地震加速度"], "0.10g(城市气候表:上海)");
        QVERIFY(
            paragraphs(recorder.books.back()).contains("基本风压W0 = 0.55 kN/m²(城市气候表:上海)"));

        formtest::setText(form.get(), "ComboBox1", "雄安新区");
        {
            ModalAnswerer answerer;
            formtest::press(form.get(), "Command1");
            QCOMPARE(answerer.seen.size(), 1); // no prompt: nothing is computed
            QCOMPARE(answerer.seen[0].text,
                     "城市气候表中没有“雄安新区”，请输入该地的基本风压、抗震烈度后再计算。");
        }
        QVERIFY(!outputEnabled());
        QVERIFY(linesAreGrey());
        QCOMPARE(form->focusWidget(), formtest::child<QWidget>(form.get(), "SiteW0"));
        auto type = [&](const char* name, const QString& text) {
            auto* edit = formtest::child<QLineEdit>(form.get(), name);
            edit->selectAll();
            QTest::keyClicks(edit, text);
        };
        type("SiteW0", "0.40");
        {
            ModalAnswerer answerer;
            formtest::press(form.get(), "Command1");
            QCOMPARE(answerer.seen.size(), 1);
            QCOMPARE(answerer.seen[0].text,
                     "城市气候表中没有“雄安新区”，请输入该地的抗震烈度后再计算。");
        }
        type("SiteIntensity", "6");
        QCOMPARE(formtest::text(form.get(), "SiteAcceleration"), "0.05g"); // the intensity's
        calculateSeeing({"250"});
        QVERIFY(outputEnabled());
        const book::Book& typed = output();
        windowAgreesWithBook(typed);
        rows = parameterRows(typed);
        QCOMPARE(rows["工程地点"], "雄安新区");
        QCOMPARE(rows["基本风压W0"], "0.40kN/m2(设计人输入)");
        QCOMPARE(rows["抗震设防烈度"], "6度(设计人输入)");
        QCOMPARE(rows["设计基本地震加速度"], "0.05g(按抗震设防烈度)");
        // The 2003 form keeps its labels, which show what the engineer typed, and says whose
        // the values are.
        formtest::trigger(form.get(), "Basis2003");
        QCOMPARE(formtest::text(form.get(), "Label18"), "0.40");
        {
            ModalAnswerer answerer({"250"});
            formtest::press(form.get(), "Command1");
            QCOMPARE(answerer.seen[0].text, "城市气候表中没有“雄安新区”,本次计算采用设计人输入的"
                                            "基本风压0.40kN/m²和抗震烈度6度。");
        }
        QVERIFY(formtest::child<QLabel>(form.get(), "Label18")->isVisible());
        QVERIFY(!formtest::child<QLineEdit>(form.get(), "SiteW0")->isVisible());
    }

    // 2021: below the form, the case's verdict and a row per check, the governing one first,
    // failing rows red; the book's 结论 says the same.
    void theResultsTableShowsTheVerdictAndEveryCheck() {
        formtest::trigger(form.get(), "Basis2021");
        choose("Combo1", "夹层玻璃");
        choose("ComboBox10", "双肋");
        choose("ComboSupport", "落地式");
        choose("ComboWindZone", "墙角区");
        formtest::setText(form.get(), "TextBox3", "3.6");
        formtest::setText(form.get(), "TextBox4", "1.8");
        calculateSeeing({"150"});
        auto* verdict = formtest::child<QLabel>(form.get(), "CaseVerdict");
        auto* table = formtest::child<QTableWidget>(form.get(), "ResultsTable");
        QVERIFY(verdict->isVisible() && table->isVisible());
        // The checks the case leaves undone for want of an input follow the failing ones.
        QVERIFY2(verdict->text().startsWith("不满足:4项,控制项 玻璃肋挠度 1.948;另有"),
                 qPrintable(verdict->text()));
        QCOMPARE(verdict->palette().color(QPalette::WindowText), QColor("red"));
        QCOMPARE(table->rowCount(), qsizetype(windowLines().size()));
        QCOMPARE(table->item(0, 0)->text(), "玻璃肋挠度");
        QCOMPARE(table->item(0, 1)->text(), "JGJ102-2003 7.3.3");
        QCOMPARE(table->item(0, 5)->text(), "不满足");
        // A check left undone shows no values: the zeros it holds are no result.
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 5)->text() == "未验算") {
                for (int column : {2, 3, 4}) {
                    QCOMPARE(table->item(row, column)->text(), "—");
                }
            }
        }
        // Every failing row in view, none below the fold: they stand first.
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 5)->text().startsWith("不满足")) {
                QVERIFY(table->visualItemRect(table->item(row, 0)).bottom() <
                        table->viewport()->height());
            }
        }
        const book::Book& b = output();
        const book::Table& conclusion = conclusionTable(b);
        double previous = 1e9;
        bool inAdvice = false;
        for (int row = 0; row < table->rowCount(); ++row) {
            QString what = table->item(row, 0)->text();
            auto in = std::find_if(conclusion.rows.begin(), conclusion.rows.end(),
                                   [&](const book::TableRow& r) {
                                       return QString::fromStdString(r.cells[0].plain()) == what;
                                   });
            QVERIFY2(in != conclusion.rows.end(), qPrintable(what));
            // The book's word, a met advice marked as such.
            QString shown = table->item(row, 5)->text();
            QString book = QString::fromStdString(in->cells[5].plain());
            QVERIFY2(shown == book || shown == book + "(建议)", qPrintable(shown));
            QCOMPARE(table->item(row, 0)->foreground().color() == QColor("red"), in->red);
            // After the governing check the counted checks, then the advice and the checks left
            // undone, each by falling ratio.
            bool advice = shown.endsWith("(建议)") || shown.contains("建议性条文") ||
                          shown == "宜另行验算" || shown.startsWith("未验算");
            if (row > 0 && advice && !inAdvice) {
                inAdvice = true;
                previous = 1e9;
            }
            QVERIFY2(!inAdvice || advice, qPrintable(what));
            bool number = false;
            double ratio = table->item(row, 4)->text().toDouble(&number);
            if (row > 0 && number) {
                QVERIFY2(ratio <= previous, qPrintable(what));
                previous = ratio;
            }
        }
        // An edit greys the verdict and the rows and says why.
        formtest::setText(form.get(), "TextBox2", "30");
        QCOMPARE(verdict->palette().color(QPalette::WindowText), QColor("gray"));
        QCOMPARE(table->item(0, 0)->foreground().color(), QColor("gray"));
        QCOMPARE(verdict->toolTip(), QString(glassfin::form::staleResultsTip));
    }

    // A 10 m fin passes every check computed, but its stability is not computed: the window,
    // the book and the verdict say so, never plain 满足.
    void aCheckNotComputedIsNamedInEveryConclusion() {
        formtest::trigger(form.get(), "Basis2021");
        formtest::setText(form.get(), "TextBox3", "10");
        formtest::setText(form.get(), "ComboBox5", "12");
        formtest::setText(form.get(), "ComboBox8", "19");
        choose("ComboBox10", "双肋");
        calculateSeeing({"700"});
        auto* verdict = formtest::child<QLabel>(form.get(), "CaseVerdict");
        QString said = verdict->text();
        QVERIFY2(said.startsWith("满足,但有") && said.contains("项未验算:玻璃肋平面外稳定"),
                 qPrintable(said));
        // Eight checks undone make a line longer than the window: it is cut to fit, and the
        // tooltip holds the whole of it, down to the last check named.
        QVERIFY2(said.endsWith("…"), qPrintable(said));
        QVERIFY(verdict->fontMetrics().horizontalAdvance(said) <= verdict->contentsRect().width());
        QVERIFY2(verdict->toolTip().startsWith(said.chopped(1)) &&
                     verdict->toolTip().endsWith("吊挂玻璃下槽底空隙"),
                 qPrintable(verdict->toolTip()));
        QStringList list = paragraphs(output());
        QVERIFY(std::any_of(list.begin(), list.end(), [](const QString& p) {
            return p.startsWith("结论: 满足(") && p.contains("项未验算:玻璃肋平面外稳定");
        }));
        QVERIFY(!list.contains("结论: 本全玻幕墙各项验算均满足要求。"));
    }

    // The 2003 basis as it always was: 输 出 stays enabled after its first complete run and
    // asks for the width only while none was chosen; the labels of an unfinished run say why.
    void the2003BasisKeepsItsOutput() {
        auto* label34 = formtest::child<QLabel>(form.get(), "Label34");
        calculateSeeing({"250"});
        formtest::setText(form.get(), "TextBox3", "2.4");
        QVERIFY(outputEnabled());
        calculateSeeing({std::nullopt});
        QVERIFY(outputEnabled());
        QCOMPARE(label34->toolTip(), QString(glassfin::form::cancelledTip));
        QVERIFY(label34->palette().color(QPalette::WindowText) != QColor("red"));
        ModalAnswerer answerer;
        formtest::press(form.get(), "Command2");
        QCOMPARE(recorder.documents.size(), std::size_t(1));
        QVERIFY(std::find(recorder.documents[0].paragraphs().begin(),
                          recorder.documents[0].paragraphs().end(), "    选用玻璃肋宽度为:250mm") !=
                recorder.documents[0].paragraphs().end());
    }
};

QTEST_MAIN(ResultsStateTest)
#include "results_state_test.moc"
