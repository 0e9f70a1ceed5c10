// The window, driven as an engineer drives it, on the offscreen platform.

#include "../report/report_test_support.h"
#include "calc/input/field.h"
#include "calc/program_info.h"
#include "form/design_conditions_dialog.h"
#include "form/form1.h"
#include "form/pdf_export.h"
#include "form/translations.h"
#include "form/word_processor.h"
#include "form_access.h"
#include "modal_answerer.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <functional>
#include <vector>

using glassfin::form::Form1;

// Stands in for the word processor: keeps what 输 出 hands over.
using glassfin::testing::RecordedHandOver;

namespace {

using formtest::writeFile;

const QByteArray sampleTable =
    "北京,0.45,8,0.20g\r\n上海,0.55,7\r\n北京,0.99,9\r\n天津, 0.50,8\r\n";

// Types each character as a key press, as an input method hands Chinese text to a field.
void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QTemporaryDir stateDir;
    QString table;
    std::unique_ptr<Form1> form;

    template <class T> T* child(const char* name) { return formtest::child<T>(form.get(), name); }
    QString text(const char* name) { return formtest::text(form.get(), name); }
    void setText(const char* name, const QString& value) {
        formtest::setText(form.get(), name, value);
    }
    // Chooses an entry from the list with the keyboard, as an engineer does.
    void choose(const char* name, const QString& entry) {
        auto* combo = child<QComboBox>(name);
        int target = combo->findText(entry);
        QVERIFY(target >= 0);
        combo->setCurrentIndex(target == 0 ? 1 : target - 1);
        QTest::keyClick(combo, target == 0 ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(combo->currentText(), entry);
    }
    void press(const char* button) { formtest::press(form.get(), button); }
    void trigger(const char* action) { formtest::trigger(form.get(), action); }
    void calculate(const QString& width) { formtest::calculate(form.get(), width); }
    QMap<QString, QString> allTexts() {
        QMap<QString, QString> texts = formtest::fieldTexts(form.get());
        for (auto* l : form->findChildren<QLabel*>())
            texts[l->objectName()] = l->text();
        return texts;
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true); // the chosen basis is kept apart from the user's
        // Recovery copies of the cases edited here go to a folder of the test's own.
        qputenv("XDG_STATE_HOME", stateDir.path().toUtf8());
        QSettings().clear();
        QLocale::setDefault(QLocale::c());
        QVERIFY(glassfin::form::installChineseQtTranslations(*qApp));
    }
    void init() {
        table = dir.filePath("fy.txt");
        writeFile(table, sampleTable);
        // These tests are of an engineer who chose the 2003 basis, which the window keeps.
        QSettings().setValue("basis", "2003");
        form = std::make_unique<Form1>(table);
        form->show();
    }
    void cleanup() {
        form.reset();
        QSettings().clear();
    }

    // State: a new window. Expected: every field of its face has a widget of its own, which
    // both reading the case and going to a field use; the basis and the design conditions,
    // held by the menu and the 设计条件 dialog, have none.
    void everyFieldHasOneWidgetOfItsOwn() {
        QSet<QWidget*> seen;
        for (int i = 0; i < glassfin::fieldCount; ++i) {
            auto field = static_cast<glassfin::Field>(i);
            QWidget* widget = form->fieldWidget(field);
            bool heldElsewhere =
                field == glassfin::Field::basis || glassfin::isDesignCondition(field);
            QVERIFY2((widget == nullptr) == heldElsewhere, glassfin::fieldName(field).data());
            if (widget) {
                QVERIFY2(!seen.contains(widget), glassfin::fieldName(field).data());
                seen.insert(widget);
                QVERIFY(form->isAncestorOf(widget));
            }
        }
    }

    // State: a new window. Expected: every start value of the window.
    void startsWithTheFirstCityAndTheStartValues() {
        // The banner names the program, its version and the codes, and no address the project
        // does not own; no run of blanks pads it.
        QCOMPARE(form->windowTitle(), QString("全玻璃幕墙计算  glassfin ") +
                                          glassfin::program::version +
                                          "  计算依据:JGJ102-2003 + GB50009-2001");
        QCOMPARE(text("TextBox1"), QString());
        auto* cities = child<QComboBox>("ComboBox1");
        QCOMPARE(cities->count(), 4);
        QCOMPARE(cities->itemText(2), "北京"); // duplicates are listed as they stand
        QCOMPARE(cities->itemText(3), "天津");
        QCOMPARE(text("ComboBox1"), "北京");
        QCOMPARE(text("Label18"), "0.45");
        QCOMPARE(text("Label19"), "8");
        struct Start {
            const char* name;
            const char* text;
            bool enabled;
            int entries;
        } starts[] = {
            {"ComboBox2", "A类地区", true, 4},  {"TextBox2", "15", true, 0},
            {"ComboBox3", "钢化玻璃", true, 4}, {"ComboBox4", "钢化玻璃", false, 2},
            {"ComboBox5", "8", true, 6},        {"ComboBox6", "8", false, 6},
            {"TextBox3", "1.5", true, 0},       {"TextBox4", "1.2", true, 0},
            {"Combo1", "钢化玻璃", true, 3},    {"ComboBox7", "钢化玻璃", false, 2},
            {"ComboBox8", "12", true, 7},       {"ComboBox9", "6", false, 7},
            {"ComboBox10", "单肋", true, 2},    {"ComboBox11", "骑缝或后置式", true, 2},
        };
        for (const auto& s : starts) {
            QCOMPARE(text(s.name), QString(s.text));
            QWidget* w = form->findChild<QWidget*>(s.name);
            QCOMPARE(w->isEnabled(), s.enabled);
            if (auto* c = qobject_cast<QComboBox*>(w)) {
                QCOMPARE(c->count(), s.entries);
                QVERIFY(c->isEditable());
            }
        }
        QCOMPARE(text("Label33"), QString());
        QCOMPARE(text("Label34"), QString());
        QVERIFY(!child<QPushButton>("Command2")->isEnabled());
        QCOMPARE(child<QPushButton>("Command1")->text(), "计 算");
        QCOMPARE(child<QPushButton>("Command2")->text(), "输 出");
        QCOMPARE(child<QPushButton>("Command4")->text(), "关 于");
        QCOMPARE(child<QPushButton>("Command3")->text(), "关 闭");
        QCOMPARE(form->hr(), 0.0);
        QVERIFY(!form->windowIcon().isNull());
    }

    void everyControlStandsWhereItsTwipsSay() {
        struct Place {
            const char* name;
            int left, top, width, height;
        } places[] = {
            {"Frame1", 120, 240, 3975, 3975},      {"TextBox1", 1080, 360, 2175, 300},
            {"ComboBox1", 1080, 720, 2175, 300},   {"Label18", 2760, 1080, 1050, 180},
            {"Label19", 2040, 1320, 1410, 180},    {"ComboBox2", 1080, 1560, 2055, 300},
            {"Label8", 360, 2160, 3330, 420},      {"TextBox2", 1200, 3360, 1455, 300},
            {"Frame2", 4200, 240, 2895, 2655},     {"ComboBox3", 1080, 360, 1575, 300},
            {"ComboBox4", 1080, 720, 1575, 300},   {"ComboBox5", 1560, 1080, 735, 300},
            {"ComboBox6", 1560, 1440, 735, 300},   {"TextBox3", 1080, 1800, 1215, 300},
            {"TextBox4", 1080, 2160, 1215, 300},   {"Frame3", 7200, 240, 2655, 2655},
            {"Combo1", 1200, 360, 1335, 300},      {"ComboBox7", 1200, 720, 1335, 300},
            {"ComboBox8", 1560, 1080, 615, 300},   {"ComboBox9", 1560, 1440, 615, 300},
            {"ComboBox10", 1200, 1800, 1335, 300}, {"ComboBox11", 1200, 2160, 1335, 300},
            {"Frame4", 4200, 3000, 5655, 1215},    {"Label33", 120, 240, 5415, 540},
            {"Label34", 120, 840, 5415, 180},      {"Command1", 6120, 4440, 855, 375},
            {"Command2", 7080, 4440, 855, 375},    {"Command4", 8040, 4440, 855, 375},
            {"Command3", 9000, 4440, 855, 375},
        };
        for (const auto& p : places) {
            QWidget* w = form->findChild<QWidget*>(p.name);
            QVERIFY2(w, p.name);
            QCOMPARE(w->geometry(), QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15));
        }
        struct Caption {
            const char* name;
            const char* text;
            int left, top;
        } captions[] = {
            {"Label1", "项目名称", 240, 420},
            {"Label3", "基本风压(KN/m^2):", 1200, 1080},
            {"Label4", "抗震烈度:", 1200, 1320},
            {"Label6", "地面标高", 360, 3420},
            {"Label20", "m", 2760, 3420},
            {"Label16", "外片", 1080, 1140},
            {"Label21", "mm", 2400, 1140},
            {"Label35", "玻璃肋类别", 240, 420},
            {"Label32", "mm", 2160, 1140},
            {"Label10", "D类:指有密集建筑群且房屋较高的城市市区", 360, 3000},
        };
        for (const auto& c : captions) {
            QCOMPARE(text(c.name), QString(c.text));
            QCOMPARE(child<QLabel>(c.name)->pos(), QPoint(c.left / 15, c.top / 15));
        }
        QCOMPARE(form->client()->size(), QSize(666, 331));
        QCOMPARE(child<QGroupBox>("Frame4")->title(), "计算结果");
    }

    void opensInTheMiddleOfTheScreen() {
        form->centreOnScreen();
        QRect screen = form->screen()->availableGeometry();
        QCOMPARE(form->frameGeometry().center(), screen.center());
    }

    // The focus follows the form as the eye reads it: the frames left to right, each top to
    // bottom, then the bottom strip left to right; what the basis hides is passed over.
    void focusFollowsTheForm() {
        auto follows = [&](const QStringList& order) {
            for (qsizetype i = 0; i + 1 < order.size(); ++i) {
                QWidget* from = form->findChild<QWidget*>(order[i]);
                QWidget* next = from->nextInFocusChain();
                // Skip what takes no focus of its own: labels, frames, a combo box's line edit,
                // and what is hidden, as Tab does.
                while (next &&
                       (next->focusPolicy() == Qt::NoFocus || next->parentWidget() == from ||
                        qobject_cast<QGroupBox*>(next) || !next->isVisible())) {
                    next = next->nextInFocusChain();
                }
                QCOMPARE(next->objectName(), order[i + 1]);
            }
        };
        QStringList frames2003 = {"TextBox1",  "ComboBox1", "ComboBox2",  "TextBox2",
                                  "ComboBox3", "ComboBox4", "ComboBox5",  "ComboBox6",
                                  "TextBox3",  "TextBox4",  "Combo1",     "ComboBox7",
                                  "ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11"};
        for (QComboBox* inner : {child<QComboBox>("ComboBox4"), child<QComboBox>("ComboBox6"),
                                 child<QComboBox>("ComboBox7"), child<QComboBox>("ComboBox9")}) {
            inner->setEnabled(true); // so that the whole chain is seen
        }
        follows(frames2003 + QStringList{"Command1", "Command2", "Command4", "Command3"});
        trigger("Basis2021");
        QStringList frames2021 = frames2003;
        frames2021.insert(2, "SiteW0");
        frames2021.insert(3, "SiteIntensity");
        frames2021.insert(4, "SiteAcceleration");
        follows(frames2021 + QStringList{"ComboWindZone", "ComboSupport", "ButtonConditions",
                                         "Command1", "Command2", "Command3"});
    }

    // Action: choose a two-pane kind, then a single one. Expected: inner fields follow.
    void choosingThePanelKindSwitchesTheInnerPaneFields() {
        child<QComboBox>("ComboBox6")->setCurrentText("10");
        choose("ComboBox3", "中空玻璃");
        QVERIFY(child<QComboBox>("ComboBox4")->isEnabled());
        QVERIFY(child<QComboBox>("ComboBox6")->isEnabled());
        choose("ComboBox3", "夹层玻璃");
        QVERIFY(child<QComboBox>("ComboBox6")->isEnabled());
        choose("ComboBox3", "钢化玻璃");
        QVERIFY(!child<QComboBox>("ComboBox4")->isEnabled());
        QVERIFY(!child<QComboBox>("ComboBox6")->isEnabled());
        QCOMPARE(text("ComboBox6"), "10");
        choose("Combo1", "夹层玻璃");
        QVERIFY(child<QComboBox>("ComboBox7")->isEnabled());
        QVERIFY(child<QComboBox>("ComboBox9")->isEnabled());
        choose("Combo1", "浮法玻璃");
        QVERIFY(!child<QComboBox>("ComboBox7")->isEnabled());
        QVERIFY(!child<QComboBox>("ComboBox9")->isEnabled());
    }

    // Action: type a kind instead of choosing it. Expected: nothing switches, nothing is added.
    void typingIsNotChoosing() {
        auto* kind = child<QComboBox>("ComboBox3");
        kind->lineEdit()->clear();
        typeText(kind->lineEdit(), "夹层玻璃");
        QVERIFY(!child<QComboBox>("ComboBox4")->isEnabled());
        QTest::keyClick(kind->lineEdit(), Qt::Key_Return); // Return after typing is no choice
        QVERIFY(!child<QComboBox>("ComboBox4")->isEnabled());
        QCOMPARE(kind->count(), 4);
        QCOMPARE(text("ComboBox3"), "夹层玻璃");
        auto* city = child<QComboBox>("ComboBox1");
        city->lineEdit()->clear();
        typeText(city->lineEdit(), "上海");
        QTest::keyClick(city->lineEdit(), Qt::Key_Return);
        QCOMPARE(text("Label18"), "0.45"); // typed, not chosen: no lookup
        QCOMPARE(text("ComboBox1"), "上海");
    }

    void calculateRunsTheWholeCheckAfterThePrompt() {
        ModalAnswerer answerer({"250"});
        press("Command1");
        QCOMPARE(answerer.seen.size(), 1);
        const SeenDialog& prompt = answerer.seen[0];
        QCOMPARE(prompt.kind, "prompt");
        QCOMPARE(prompt.title, "玻璃肋宽度选择");
        QCOMPARE(prompt.text, "计算玻璃肋宽度最小为:100mm,\n请输入实际选取玻璃肋宽度(mm):");
        QCOMPARE(prompt.defaultAnswer, "100");
        QVERIFY(prompt.buttons.contains("确定"));
        QVERIFY(prompt.buttons.contains("取消"));
        QCOMPARE(text("Label33"), "  σ=30.997<=fg=84大片玻璃的强度满足!df=10.447<=dflim=20挠度满足!"
                                  "两对边支承玻璃的许用跨度可以满足!");
        QCOMPARE(text("Label34"), "玻璃肋挠度df1=0.092<=dflim1=7.5挠度满足!胶缝强度满足要求!");
        QVERIFY(child<QPushButton>("Command2")->isEnabled());
        QCOMPARE(form->hr(), 250.0);
    }

    void twoPanePanelTypedAsLaminatedIsCalculatedAsTwoPanes() {
        auto* kind = child<QComboBox>("ComboBox3");
        kind->lineEdit()->clear();
        typeText(kind->lineEdit(), "夹层玻璃");
        calculate("250");
        QVERIFY(text("Label33").startsWith("  σt1="));
        QVERIFY(text("Label33").contains("  σt2="));
    }

    void edgeRuleStopsAFirstRunWithoutChangingAnything() {
        setText("TextBox4", "0");
        auto before = allTexts();
        ModalAnswerer answerer;
        press("Command1");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].kind, "message");
        QCOMPARE(answerer.seen[0].title, "运行提示");
        QCOMPARE(answerer.seen[0].text, "玻璃边长不能小于等于0,请重试!");
        QCOMPARE(answerer.seen[0].icon, QMessageBox::Warning);
        QCOMPARE(answerer.seen[0].buttons, QStringList{"确定"});
        QCOMPARE(allTexts(), before);
        QVERIFY(!child<QPushButton>("Command2")->isEnabled());
    }

    void finRuleAfterACompleteRunKeepsTheFinLinesAndOutput() {
        calculate("250");
        QString finLines = text("Label34");
        setText("ComboBox8", "10");
        setText("ComboBox5", "12");
        ModalAnswerer answerer;
        press("Command1");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].text,
                 "输入错误！厚度不得小于12mm,夹层玻璃为两片之,和请重新输入!");
        QVERIFY(text("Label33").startsWith("  σ="));
        QVERIFY(!text("Label33").startsWith("  σ=30.997"));
        QCOMPARE(text("Label34"), finLines);
        QVERIFY(child<QPushButton>("Command2")->isEnabled());
        QCOMPARE(form->hr(), 250.0);
    }

    void twoRunsInARowLeaveOnlyTheSecondRunsLines() {
        calculate("250");
        setText("TextBox4", "1.5");
        calculate("300");
        QVERIFY(!text("Label33").contains("30.997"));
        QVERIFY(text("Label33").endsWith("许用跨度可以满足!"));
        QVERIFY(!text("Label34").contains("df1=0.092"));
        QCOMPARE(form->hr(), 300.0);
    }

    void promptAsksAgainUntilAWidthGreaterThanZero() {
        ModalAnswerer answerer({"0", "-5", "宽", "250"});
        press("Command1");
        QCOMPARE(answerer.seen.size(), 4);
        for (const auto& s : answerer.seen) {
            QCOMPARE(s.kind, "prompt");
            QCOMPARE(s.defaultAnswer, "100");
        }
        QCOMPARE(form->hr(), 250.0);
    }

    void cancellingThePromptEndsTheCommandCleanly() {
        calculate("250");
        QString finLines = text("Label34");
        setText("TextBox3", "2.4");
        ModalAnswerer answerer({"0", std::nullopt});
        press("Command1");
        QCOMPARE(answerer.seen.size(), 2);
        QCOMPARE(form->hr(), 250.0);
        QCOMPARE(text("Label34"), finLines);
        QVERIFY(child<QPushButton>("Command2")->isEnabled());
        QCOMPARE(text("TextBox3"), "2.4");
    }

    // State: values no glass wall has. Action: 计 算, answering each question. Expected: the
    // window asks 是 / 否 with the field selected before anything is computed; 否 computes
    // nothing and leaves the field selected; 是 to every question computes the case as typed,
    // and 是 to swapped edges swaps them first.
    void implausibleValuesAreAskedAboutFirst() {
        struct Case {
            std::vector<std::pair<const char*, const char*>> typed;
            std::deque<std::optional<QString>> answers;
            QStringList asked;     // a phrase of each question, in order
            const char* selected;  // the field selected at the last question
            bool computed;         // the fin prompt was reached and answered
            const char* shortEdge; // afterwards
            const char* longEdge;
        } cases[] = {
            {{{"TextBox4", "1800"}, {"TextBox3", "3600"}},
             {"否"},
             {"玻璃短边 1800 m"},
             "TextBox4",
             false,
             "1800",
             "3600"},
            {{{"TextBox4", "1800"}, {"TextBox3", "3600"}},
             {"是", "否"},
             {"玻璃短边 1800 m", "玻璃长边 3600 m"},
             "TextBox3",
             false,
             "1800",
             "3600"},
            {{{"ComboBox5", "120"}},
             {"是", "250"},
             {"玻璃厚度 外片 120 mm"},
             "ComboBox5",
             true,
             "1.2",
             "1.5"},
            {{{"TextBox2", "650"}}, {"否"}, {"地面标高 650 m"}, "TextBox2", false, "1.2", "1.5"},
            {{{"TextBox4", "2.4"}, {"TextBox3", "1.2"}},
             {"是", "250"},
             {"是否交换两边"},
             "TextBox4",
             true,
             "1.2",
             "2.4"},
            {{{"TextBox4", "2.4"}, {"TextBox3", "1.2"}},
             {"否"},
             {"是否交换两边"},
             "TextBox4",
             false,
             "2.4",
             "1.2"},
        };
        for (const Case& c : cases) {
            init();
            for (auto [name, value] : c.typed) {
                setText(name, value);
            }
            QString selectedAtQuestion; // the field with the focus while the question is open
            ModalAnswerer answerer(c.answers);
            answerer.whileOpen = [&](QWidget*) {
                auto* edit = qobject_cast<QLineEdit*>(form->focusWidget());
                QWidget* owner =
                    edit && edit->parentWidget() && qobject_cast<QComboBox*>(edit->parentWidget())
                        ? edit->parentWidget()
                        : edit;
                selectedAtQuestion = owner ? owner->objectName() : "";
            };
            press("Command1");
            QCOMPARE(answerer.seen.size(), c.asked.size() + (c.computed ? 1 : 0));
            for (int i = 0; i < c.asked.size(); ++i) {
                QCOMPARE(answerer.seen[i].kind, "message");
                QCOMPARE(answerer.seen[i].icon, QMessageBox::Question);
                QVERIFY2(answerer.seen[i].text.contains(c.asked[i]),
                         qPrintable(answerer.seen[i].text));
                QVERIFY(answerer.seen[i].buttons.contains("是"));
                QVERIFY(answerer.seen[i].buttons.contains("否"));
            }
            if (!c.computed) {
                QCOMPARE(selectedAtQuestion, c.selected);
                QWidget* focused = form->focusWidget();
                if (auto* inList = qobject_cast<QComboBox*>(focused->parentWidget())) {
                    focused = inList;
                }
                QCOMPARE(focused->objectName(), c.selected);
                auto* edit = qobject_cast<QLineEdit*>(form->focusWidget());
                QVERIFY(edit && edit->selectedText() == edit->text());
            }
            QCOMPARE(text("Label33").isEmpty(), !c.computed);
            QCOMPARE(child<QPushButton>("Command2")->isEnabled(), c.computed);
            QCOMPARE(text("TextBox4"), c.shortEdge);
            QCOMPARE(text("TextBox3"), c.longEdge);
        }
    }

    void aFieldThatIsNotANumberIsNamedAndKept() {
        setText("TextBox2", "十五");
        auto before = allTexts();
        ModalAnswerer answerer;
        press("Command1");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].text, "输入错误！地面标高不是有效的数字,请重新输入!");
        QCOMPARE(allTexts(), before);
    }

    void aboutChangesNothing() {
        setText("TextBox1", "某工程");
        auto before = allTexts();
        ModalAnswerer answerer;
        press("Command4");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].title, "关于 glassfin");
        QCOMPARE(answerer.seen[0].icon, QMessageBox::Information);
        QStringList lines = answerer.seen[0].text.split('\n');
        QCOMPARE(lines.size(), 3); // no homepage or contact in this build
        QCOMPARE(lines[1], QString("版本日期:2004-9-25  程序版本:") + glassfin::program::version);
        QCOMPARE(lines[2], "计算依据:JGJ102-2003、JGJ113-2003、GB50009-2001");
        for (const char* address : {"@", "http", ".org", ".com", "网址"}) {
            QVERIFY2(!answerer.seen[0].text.contains(address), address);
        }
        QCOMPARE(allTexts(), before);
        QVERIFY(!child<QPushButton>("Command2")->isEnabled());
    }

    // Action: 帮助 → 快速入门, and 帮助 → 关于. Expected: the guide with its pictures, carried
    // in the program, beside a window that stays usable; 关于 as the button has it.
    void theHelpMenuOpensTheQuickStartAndAbout() {
        trigger("QuickStartAction");
        auto* guide = form->findChild<QDialog*>("QuickStartDialog");
        QVERIFY(guide && guide->isVisible() && !guide->isModal());
        auto* text = guide->findChild<QTextBrowser*>("QuickStartText");
        QVERIFY(text->toPlainText().startsWith("glassfin 快速入门"));
        QVERIFY(text->toPlainText().contains("hr,req"));
        QVERIFY(text->toHtml().contains("quickstart-3-results.png"));
        // Every picture the guide names is carried with it.
        QFile markdown(":/docs/quickstart.md");
        QVERIFY(markdown.open(QIODevice::ReadOnly));
        QRegularExpression named(R"(\]\((quickstart-[^)]+\.png)\))");
        int pictures = 0;
        for (const auto& match : named.globalMatch(QString::fromUtf8(markdown.readAll()))) {
            QVERIFY2(!QImage(":/docs/" + match.captured(1)).isNull(),
                     qPrintable(match.captured(1)));
            ++pictures;
        }
        QCOMPARE(pictures, 5);
        guide->close();
        ModalAnswerer answerer;
        trigger("AboutAction");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].title, "关于 glassfin");
        QVERIFY(answerer.seen[0].text.endsWith("计算依据:JGJ102-2003、JGJ113-2003、GB50009-2001"));
    }

    // Expected: in the 2021 basis the fin's "mm" stands clear of its list, where the original
    // form has it touching; every list of the window and of its dialogs drops a list below
    // itself, whether it takes typing or not.
    void unitsStandClearAndEveryListOpensAlike() {
        auto* mm = child<QLabel>("Label32");
        auto* list = child<QComboBox>("ComboBox8");
        QCOMPARE(mm->x(), 144);
        trigger("Basis2021");
        QVERIFY(mm->geometry().left() > list->geometry().right() + 1);
        QVERIFY(mm->geometry().right() < child<QGroupBox>("Frame3")->width());
        auto popupOverItself = [](QComboBox* box) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            return box->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, box);
        };
        QVERIFY(!child<QComboBox>("ComboWindZone")->isEditable());
        for (QComboBox* box : form->findChildren<QComboBox*>()) {
            QVERIFY2(!popupOverItself(box), qPrintable(box->objectName()));
        }
        glassfin::DesignConditionsDialog dialog(glassfin::ConditionTexts{}, std::nullopt,
                                                form.get());
        QVERIFY(!dialog.findChildren<QComboBox*>().isEmpty());
        for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
            QVERIFY2(!popupOverItself(box), qPrintable(box->objectName()));
        }
    }

    // Action: choose the 2021 basis, then 2003 again. Expected: 关于 only in the 帮助 menu for
    // 2021, naming its codes, the other buttons closing up to 关 闭 on the right; the original
    // form's four buttons back in their places for 2003.
    void aboutIsAButtonOnlyInTheOriginalForm() {
        trigger("Basis2021");
        QVERIFY(!child<QPushButton>("Command4")->isVisibleTo(form.get()));
        struct Place {
            const char* name;
            int left;
        } places2021[] = {{"Command1", 7080}, {"Command2", 8040}, {"Command3", 9000}},
          places2003[] = {
              {"Command1", 6120}, {"Command2", 7080}, {"Command4", 8040}, {"Command3", 9000}};
        for (const auto& p : places2021) {
            QCOMPARE(child<QPushButton>(p.name)->geometry(), QRect(p.left / 15, 296, 57, 25));
        }
        // 设计条件… keeps clear of 计 算.
        QVERIFY(child<QPushButton>("ButtonConditions")->geometry().right() <
                child<QPushButton>("Command1")->geometry().left());
        ModalAnswerer answerer;
        trigger("AboutAction");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].title, "关于 glassfin");
        QVERIFY(answerer.seen[0].text.endsWith(
            "计算依据:JGJ102-2003、GB50009-2012、GB55001-2021、GB55002-2021"));
        trigger("Basis2003");
        QVERIFY(child<QPushButton>("Command4")->isVisibleTo(form.get()));
        for (const auto& p : places2003) {
            QCOMPARE(child<QPushButton>(p.name)->geometry(), QRect(p.left / 15, 296, 57, 25));
        }
    }

    void cityLookupTakesTheFirstMatchAsStored() {
        choose("ComboBox1", "上海");
        QCOMPARE(text("Label18"), "0.55");
        QCOMPARE(text("Label19"), "7");
        auto* cities = child<QComboBox>("ComboBox1");
        cities->setCurrentIndex(1);
        QTest::keyClick(cities, Qt::Key_Down); // the second 北京
        QCOMPARE(text("Label18"), "0.45");
        QCOMPARE(text("Label19"), "8");
        choose("ComboBox1", "天津");
        QCOMPARE(text("Label18"), " 0.50"); // the leading blank is kept
    }

    // The window reads the table once, as it opens: an edit counts from the next window on.
    void tableEditedWhileRunningCountsFromTheNextWindow() {
        writeFile(table, "上海,0.60,6\r\n北京,0.50,7\r\n");
        choose("ComboBox1", "上海");
        QCOMPARE(text("Label18"), "0.55");
        QCOMPARE(text("Label19"), "7");
        QCOMPARE(child<QComboBox>("ComboBox1")->count(), 4);
        choose("ComboBox1", "天津"); // no longer in the file, still in the window's table
        QCOMPARE(text("Label18"), " 0.50");
        Form1 next(table);
        QCOMPARE(next.findChild<QComboBox*>("ComboBox1")->count(), 2);
        QCOMPARE(next.findChild<QLabel*>("Label18")->text(), "0.60"); // its first city, 上海
    }

    void tableDeletedWhileRunningKeepsTheCaseAndItsLookups() {
        setText("TextBox1", "某工程");
        QVERIFY(QFile::remove(table));
        auto before = allTexts();
        ModalAnswerer answerer;
        choose("ComboBox1", "上海");
        QCOMPARE(answerer.seen.size(), 0);
        before["ComboBox1"] = "上海";
        before["Label18"] = "0.55";
        before["Label19"] = "7";
        before["SiteW0"] = "0.55"; // the 2021 basis's editable site values, filled alike
        before["SiteIntensity"] = "7";
        before["SiteAcceleration"] = "0.10g"; // 上海's intensity's
        QCOMPARE(allTexts(), before);
        QVERIFY(form->isVisible());
    }

    void readsTablesInGbkAndInUtf8WithAByteOrderMark() {
        QStringDecoder check("GB18030");
        QVERIFY(check.isValid());
        QStringEncoder gbk("GB18030");
        QString lines = "广州,0.50,7\r\n深圳,0.75,7\r\n";
        for (const QByteArray& bytes :
             {QByteArray(gbk.encode(lines)), "\xEF\xBB\xBF" + lines.toUtf8(),
              lines.toUtf8().replace("\r\n", "\n")}) {
            writeFile(table, bytes);
            Form1 other(table);
            auto* cities = other.findChild<QComboBox*>("ComboBox1");
            QCOMPARE(cities->count(), 2);
            QCOMPARE(cities->itemText(0), "广州");
            QCOMPARE(other.findChild<QLabel*>("Label18")->text(), "0.50");
            QCOMPARE(other.findChild<QLabel*>("Label19")->text(), "7");
        }
    }

    // State: a complete calculation. Action: 输 出. Expected: no prompt, success, the report.
    void outputAfterACalculationReusesTheChosenWidth() {
        RecordedHandOver recorder;
        form->setDocumentHandOver(&recorder);
        setText("TextBox1", "某大厦");
        calculate("250");
        auto labels = allTexts();
        ModalAnswerer answerer;
        press("Command2");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].kind, "message");
        QCOMPARE(answerer.seen[0].title, "系统提示");
        QCOMPARE(answerer.seen[0].text, "输出成功!");
        QCOMPARE(answerer.seen[0].icon, QMessageBox::Information);
        QCOMPARE(recorder.documents.size(), std::size_t(1));
        const auto& report = recorder.documents[0];
        QVERIFY(report.formatted());
        QCOMPARE(QString::fromStdString(report.paragraphs().front()), "某大厦全玻幕墙设计计算书");
        QVERIFY(std::find(report.paragraphs().begin(), report.paragraphs().end(),
                          "    选用玻璃肋宽度为:250mm") != report.paragraphs().end());
        QCOMPARE(allTexts(), labels); // the result panel is untouched
        // Twice: two documents.
        ModalAnswerer again;
        press("Command2");
        QCOMPARE(recorder.documents.size(), std::size_t(2));
        form->setDocumentHandOver(nullptr);
    }

    // State: a new window, then a complete 2021 calculation. Action: 文件 → 导出PDF… each time.
    // Expected: nothing before 计 算 (the entry greyed); after it a PDF of the book in the
    // folder, the message saying where, and 输 出 still handing a .docx over.
    void exportPdfWritesTheBookAfterACalculation() {
        glassfin::form::PdfFileHandOver pdfs(dir.filePath("pdf books"));
        form->setPdfHandOver(&pdfs);
        auto* fileMenu = form->findChild<QMenu*>("FileMenu");
        auto* exportPdf = form->findChild<QAction*>("ExportPdf");
        QVERIFY(fileMenu && exportPdf);
        QCOMPARE(exportPdf->text(), "导出PDF…");
        emit fileMenu->aboutToShow();
        QVERIFY(!exportPdf->isEnabled());
        {
            ModalAnswerer none;
            exportPdf->trigger();
            QVERIFY(none.seen.isEmpty());
        }
        QVERIFY(!QDir(dir.filePath("pdf books")).exists());

        form->setBasis(glassfin::Basis::code2021);
        setText("TextBox1", "滨江大厦");
        calculate("260");
        emit fileMenu->aboutToShow();
        QVERIFY(exportPdf->isEnabled());
        ModalAnswerer answerer;
        exportPdf->trigger();
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].title, "系统提示");
        QString path = QString::fromStdString(pdfs.location());
        QCOMPARE(answerer.seen[0].text, "输出成功!\n计算书保存在:" + path);
        // No program opens a PDF here: its folder is offered, as when none opens a .docx.
        QVERIFY(answerer.seen[0].buttons.contains("打开所在文件夹"));
        QVERIFY(path.endsWith(".pdf"));
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(dir.filePath("pdf books")).absolutePath());
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF-"));

        RecordedHandOver recorder;
        form->setDocumentHandOver(&recorder);
        ModalAnswerer output;
        press("Command2");
        QCOMPARE(recorder.books.size(), std::size_t(1));
        form->setDocumentHandOver(nullptr);
        form->setPdfHandOver(nullptr);
    }

    void outputStoppedByTheEdgeRuleHandsOverAnEmptyDocument() {
        RecordedHandOver recorder;
        form->setDocumentHandOver(&recorder);
        calculate("250");
        setText("TextBox3", "0");
        ModalAnswerer answerer;
        press("Command2");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].text, "玻璃边长不能小于等于0,请重试!");
        QCOMPARE(recorder.documents.size(), std::size_t(1));
        QVERIFY(!recorder.documents[0].formatted());
        QCOMPARE(recorder.documents[0].paragraphs().size(), std::size_t(1));
        form->setDocumentHandOver(nullptr);
    }

    void reportsAreSavedUnderNewNamesInAFolderTheEngineerKeeps() {
        glassfin::ReportDocument document;
        document.type("A/B:C*?\"<>|工程\t全玻幕墙设计计算书\r");
        QString folder = dir.filePath("reports");
        auto first = glassfin::form::saveReportDocument(document, folder);
        auto second = glassfin::form::saveReportDocument(document, folder);
        QVERIFY(std::holds_alternative<QString>(first));
        QVERIFY(std::holds_alternative<QString>(second));
        QString a = std::get<QString>(first), b = std::get<QString>(second);
        QVERIFY(a != b);
        QVERIFY(QFile::exists(a) && QFile::exists(b));
        QCOMPARE(QFileInfo(a).absolutePath(), QDir(folder).absolutePath());
        QVERIFY(QFileInfo(a).fileName().startsWith("ABC工程全玻幕墙设计计算书 "));
        QVERIFY(a.endsWith(".docx"));
        // A folder that cannot be made: a message that names it.
        writeFile(dir.filePath("blocked"), "a file, not a folder");
        auto blocked =
            glassfin::form::saveReportDocument(document, dir.filePath("blocked/reports"));
        QVERIFY(std::holds_alternative<glassfin::Message>(blocked));
        QVERIFY(
            QString::fromStdString(std::get<glassfin::Message>(blocked).text).contains("blocked"));
    }

    // A long Chinese name fits the 255 bytes a file name may take, with room for the
    // number a second report of the same second takes; a right-to-left override never
    // reaches the name, where it would show it reversed.
    void longOrReversingTitlesMakeNamesTheFileSystemTakes() {
        const QString titles[] = {QString(70, QChar(0x6EE8)) + "全玻幕墙设计计算书",
                                  QString(300, 'a'), QString::fromUtf8("东塔\u202Etxt.exe")};
        QString folder = dir.filePath("long");
        for (const QString& title : titles) {
            glassfin::ReportDocument document;
            document.type(title.toStdString() + "\r");
            for (int copy = 0; copy < 2; ++copy) {
                auto saved = glassfin::form::saveReportDocument(document, folder);
                QVERIFY2(std::holds_alternative<QString>(saved), qPrintable(title));
                QString name = QFileInfo(std::get<QString>(saved)).fileName();
                QVERIFY(QFile::encodeName(name).size() <= 255);
                QVERIFY(name.startsWith(title.left(20).remove(QChar(0x202E))));
                QVERIFY(!name.contains(QChar(0x202E)));
            }
        }
    }

    // State: a complete calculation. Action: edit any field. Expected: grey verdicts that say
    // they are out of date, until the next calculation.
    void resultsGoGreyWhenAFieldIsEditedAfterTheCalculation() {
        auto* label33 = child<QLabel>("Label33");
        auto* label34 = child<QLabel>("Label34");
        calculate("250");
        QColor red("red");
        QCOMPARE(label33->palette().color(QPalette::WindowText), red);
        QVERIFY(label33->toolTip().contains("大片玻璃强度 σ/fg = 0.369 满足"));
        QVERIFY(label34->toolTip().contains("胶缝强度 f/f1 = 0.972 满足"));
        QCOMPARE(label33->toolTip().split('\n').size(), 6); // every check with its ratio
        std::vector<std::function<void()>> edits{[&] { setText("TextBox2", "20"); },
                                                 [&] { setText("ComboBox10", "双肋"); },
                                                 [&] { choose("ComboBox1", "上海"); }};
        for (const auto& edit : edits) {
            edit();
            for (QLabel* l : {label33, label34}) {
                QVERIFY(l->palette().color(QPalette::WindowText) != red);
                QCOMPARE(l->toolTip(), "输入已修改,请重新计算");
            }
            calculate("250");
            QCOMPARE(label33->palette().color(QPalette::WindowText), red);
            QCOMPARE(label34->palette().color(QPalette::WindowText), red);
            QVERIFY(label33->toolTip().startsWith("大片玻璃强度 σ/fg = "));
        }
        // A fin-rule stop renews the panel lines only: the fin lines stay grey.
        setText("ComboBox8", "10");
        ModalAnswerer answerer;
        press("Command1");
        QCOMPARE(label33->palette().color(QPalette::WindowText), red);
        QVERIFY(label34->palette().color(QPalette::WindowText) != red);
    }

    // Action: a warning about a field. Expected: after OK the cursor is in it, text selected.
    void aWarningTakesTheEngineerToTheField() {
        struct Case {
            const char* control;
            const char* text;
            const char* editor; // the line edit that takes the focus
        } cases[] = {{"TextBox2", "十五", "TextBox2"},
                     {"TextBox4", "1,8", "TextBox4"},
                     {"TextBox3", "0", "TextBox3"},
                     {"ComboBox2", "c类地区", "ComboBox2"},
                     {"ComboBox11", "骑缝", "ComboBox11"}};
        for (const auto& c : cases) {
            init();
            setText(c.control, c.text);
            child<QPushButton>("Command4")->setFocus();
            ModalAnswerer answerer;
            press("Command1");
            QCOMPARE(answerer.seen.size(), 1);
            QWidget* field = form->findChild<QWidget*>(c.editor);
            auto* edit = qobject_cast<QLineEdit*>(field);
            if (auto* list = qobject_cast<QComboBox*>(field)) {
                edit = list->lineEdit();
            }
            QVERIFY2(form->focusWidget() == edit || form->focusWidget() == field, c.control);
            QCOMPARE(edit->selectedText(), QString(c.text));
        }
    }

    void successSaysWhereTheDocumentIs() {
        RecordedHandOver recorder;
        recorder.where = "/home/engineer/文档/glassfin/某大厦全玻幕墙设计计算书.docx";
        form->setDocumentHandOver(&recorder);
        calculate("250");
        ModalAnswerer answerer;
        press("Command2");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(
            answerer.seen.back().text,
            "输出成功!\n计算书保存在:/home/engineer/文档/glassfin/某大厦全玻幕墙设计计算书.docx");
        form->setDocumentHandOver(nullptr);
    }

    // A city of the table is looked up when the field is left; any other name keeps the
    // values shown, and 计 算 says whose they are.
    void aTypedCityIsLookedUpOrNamed() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* city = child<QComboBox>("ComboBox1");
        city->lineEdit()->setFocus();
        city->lineEdit()->clear();
        typeText(city->lineEdit(), "上海");
        child<QLineEdit>("TextBox2")->setFocus();
        QCOMPARE(text("Label18"), "0.55");
        QCOMPARE(text("Label19"), "7");
        city->lineEdit()->setFocus();
        city->lineEdit()->clear();
        typeText(city->lineEdit(), "深圳市");
        child<QLineEdit>("TextBox2")->setFocus();
        QCOMPARE(text("Label18"), "0.55");
        ModalAnswerer answerer({"250"});
        press("Command1");
        QCOMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen[0].icon, QMessageBox::Information);
        QCOMPARE(answerer.seen[0].text,
                 "城市气候表中没有“深圳市”,本次计算采用上海的基本风压0.55kN/m²和抗震烈度7度。");
        QCOMPARE(answerer.seen[1].kind, "prompt");
    }

    // Every caption, list entry and button text fits its control at the font the program
    // falls back to, measured with the control's own font metrics.
    void nothingIsClipped() {
        for (auto* combo : form->findChildren<QComboBox*>()) {
            QLineEdit* edit = combo->lineEdit();
            if (!edit) { // a list that is only chosen from
                QVERIFY2(combo->sizeHint().width() <= combo->width(),
                         qPrintable(combo->objectName()));
                continue;
            }
            int room = edit->width() - edit->textMargins().left() - edit->textMargins().right() - 4;
            for (int i = 0; i < combo->count(); ++i) {
                int needed = edit->fontMetrics().horizontalAdvance(combo->itemText(i));
                QVERIFY2(needed <= room,
                         qPrintable(QString("%1 \"%2\": %3 > %4")
                                        .arg(combo->objectName(), combo->itemText(i))
                                        .arg(needed)
                                        .arg(room)));
            }
        }
        for (auto* label : form->findChildren<QLabel*>()) {
            if (label->wordWrap() || label->text().isEmpty() || !label->isVisible()) {
                continue;
            }
            int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->width(),
                     qPrintable(QString("%1 \"%2\": %3 > %4")
                                    .arg(label->objectName(), label->text())
                                    .arg(needed)
                                    .arg(label->width())));
            // Nor does a caption run into the control beside it.
            for (auto* other :
                 label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != label && !qobject_cast<QLabel*>(other) && other->isVisible()) {
                    // The first pixel is the glyph's side bearing: the window has always set
                    // its unit captions on the list's last pixel column.
                    QRect used(label->pos() + QPoint(1, 0),
                               QSize(needed - 1, label->fontMetrics().height()));
                    QVERIFY2(!used.intersects(other->geometry()),
                             qPrintable(label->objectName() + " runs into " + other->objectName()));
                }
            }
        }
        for (auto* button : form->findChildren<QPushButton*>()) {
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8);
        }
    }

    // The basis is chosen from the menu bar, above the 2003 layout, which stays as it is.
    void theBasisIsChosenAboveTheWindowAndRemembered() {
        QRegularExpression layout2003("^(Frame|Label\\d|TextBox|ComboBox\\d|Combo1$|Command)");
        auto geometries = [&] {
            QMap<QString, QRect> places;
            for (auto* w : form->client()->findChildren<QWidget*>()) {
                if (layout2003.match(w->objectName()).hasMatch()) {
                    places[w->objectName()] = w->geometry();
                }
            }
            return places;
        };
        auto before = geometries();
        QCOMPARE(before.size(), 58); // 4 frames, 34 labels, 4 text boxes, 12 lists, 4 buttons
        // 文件 stands left of it, as in every desktop program.
        QCOMPARE(form->menuBar()->actions().value(0)->text(), "文件(&F)");
        auto* menu = form->menuBar()->actions().value(1);
        QVERIFY(menu);
        QCOMPARE(menu->text(), "计算依据(&B)");
        auto* y2003 = form->findChild<QAction*>("Basis2003");
        auto* y2021 = form->findChild<QAction*>("Basis2021");
        QCOMPARE(y2003->text(), "2003: JGJ102-2003(GB50009-2001,已废止;用于核对旧计算书)");
        QCOMPARE(y2021->text(), "2021: JGJ102-2003 + GB50009-2012 + GB55001-2021 + GB55002-2021");
        QVERIFY(y2003->isChecked() && !y2021->isChecked());
        for (const char* hidden : {"ComboWindZone", "ComboSupport", "Results2021"}) {
            QVERIFY(!form->findChild<QWidget*>(hidden)->isVisible());
        }
        trigger("Basis2021");
        QVERIFY(y2021->isChecked() && !y2003->isChecked());
        QVERIFY(form->windowTitle().endsWith(
            "计算依据:JGJ102-2003 + GB50009-2012 + GB55001-2021 + GB55002-2021"));
        QCOMPARE(form->client()->size(), QSize(666, 331));
        // The window grows below the form by the results table, and by nothing else.
        auto* panel = child<QWidget>("ResultsPanel");
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->geometry().top(), 331);
        QCOMPARE(form->height(), 331 + panel->height() + form->menuBar()->sizeHint().height());
        // Nothing of the 2003 layout has moved but the buttons, which close up where 关 于 is
        // left to the 帮助 menu (aboutIsAButtonOnlyInTheOriginalForm), and the fin's "mm",
        // clear of its list (unitsStandClearAndEveryListOpensAlike).
        auto withoutButtons = [](auto places) {
            for (const char* button : {"Command1", "Command2", "Command4", "Label32"}) {
                places.remove(button);
            }
            return places;
        };
        QCOMPARE(withoutButtons(geometries()), withoutButtons(before));
        for (const char* shown : {"ComboWindZone", "ComboSupport", "Results2021",
                                  "SiteAcceleration", "SiteW0", "SiteIntensity"}) {
            QVERIFY2(form->findChild<QWidget*>(shown)->isVisible(), shown);
        }
        QVERIFY(!child<QLabel>("Label33")->isVisible());
        QCOMPARE(child<QComboBox>("ComboWindZone")->currentText(), "墙面区");
        QCOMPARE(child<QComboBox>("ComboSupport")->currentText(), "吊挂式");
        QCOMPARE(text("SiteAcceleration"), "0.20g"); // 北京 in the table
        choose("ComboBox1", "上海");                 // no acceleration in its line: from 7度
        QCOMPARE(text("SiteAcceleration"), "0.10g");
        trigger("Basis2003");
        QCOMPARE(form->height(), 331 + form->menuBar()->sizeHint().height());
        QVERIFY(!panel->isVisible());
        trigger("Basis2021");
        // The next window opens in the basis last chosen.
        Form1 next(table);
        QCOMPARE(next.basis(), glassfin::Basis::code2021);
        nothingIsClipped();
    }

    // A new installation checks to the codes in force; the caption says which, and that an
    // untitled case holds unsaved edits.
    void aNewInstallationStartsInThe2021Basis() {
        QSettings().clear();
        Form1 fresh(table);
        QCOMPARE(fresh.basis(), glassfin::Basis::code2021);
        QString banner = QString("全玻璃幕墙计算  glassfin ") + glassfin::program::version +
                         "  计算依据:JGJ102-2003 + GB50009-2012 + GB55001-2021 + GB55002-2021";
        QCOMPARE(fresh.windowTitle(), banner);
        QVERIFY(!fresh.windowTitle().contains("   "));
        fresh.findChild<QLineEdit*>("TextBox1")->setText("某工程");
        QCOMPARE(fresh.windowTitle(), "未命名* - " + banner);
    }

    // State: the 2021 basis. Action: 计 算. Expected: every verdict on a line of its own, with
    // its ratio, the governing one first, failing lines red and passing ones in the normal colour.
    void the2021VerdictsAreShownLineByLine() {
        trigger("Basis2021");
        setText("TextBox3", "3.6");
        setText("TextBox4", "1.8");
        ModalAnswerer answerer({"150"});
        press("Command1");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].kind, "prompt");
        auto* results = child<QTextBrowser>("Results2021");
        QStringList lines = results->toPlainText().split('\n');
        QVERIFY(lines.size() >= 8);
        QString html = results->toHtml();
        QVERIFY(html.contains("color:#ff0000") || html.contains("color:red"));
        // A check whose input the case leaves out says so instead.
        for (const QString& line : lines) {
            QVERIFY2(line.contains("比值") || line.contains("满足") ||
                         line.endsWith("未验算(设计人未给出所需参数)"),
                     qPrintable(line));
        }
        QVERIFY(results->toolTip().contains("玻璃肋强度 (Lb/Lbxz)² = "));
        // More lines than the room shows: a scroll bar reaches the rest.
        QVERIFY(results->verticalScrollBar()->maximum() > 0);
        QCOMPARE(form->hr(), 150.0);
        // Editing a field greys them all.
        setText("TextBox2", "30");
        QVERIFY(!results->toHtml().contains("color:#ff0000"));
        QCOMPARE(results->toolTip(), "输入已修改,请重新计算");
    }

    // State: the 2021 basis, a fin 10 m high, the stability's inputs not given. Action: 计 算.
    // Expected: the tooltip says of the fin's stability what its line says, that it is undone.
    void theTooltipOfAnAdvisedCheckSaysWhatItsLineSays() {
        trigger("Basis2021");
        setText("TextBox3", "10");
        ModalAnswerer answerer({"700"});
        press("Command1");
        auto* results = child<QTextBrowser>("Results2021");
        QVERIFY(results->toPlainText().contains("玻璃肋平面外稳定未验算(设计人未给出所需参数)"));
        QVERIFY(results->toolTip().contains("玻璃肋平面外稳定 未验算"));
        QVERIFY(!results->toolTip().contains("玻璃肋平面外稳定 b/12"));
    }

    // State: the 2021 basis, a fin depth chosen at the last 计 算. Action: 计 算 again.
    // Expected: the prompt offers that depth while it is no less than hr,req and says so, else
    // the required depth and says the last one no longer suffices.
    void theFinPromptOffersTheLastDepthWhileItStillSuffices() {
        trigger("Basis2021");
        setText("TextBox3", "3.6");
        setText("TextBox4", "1.8");
        QString required;
        {
            ModalAnswerer first({"400"});
            press("Command1");
            QCOMPARE(first.seen.size(), 1);
            QVERIFY2(first.seen[0].text.contains("hr,req = "), qPrintable(first.seen[0].text));
            QVERIFY(!first.seen[0].text.contains("上次选用"));
            required = first.seen[0].defaultAnswer;
        }
        setText("TextBox2", "30");
        {
            ModalAnswerer again({std::nullopt});
            press("Command1");
            QCOMPARE(again.seen.size(), 1);
            QCOMPARE(again.seen[0].defaultAnswer, "400");
            QVERIFY2(again.seen[0].text.contains("上次选用 400mm,仍满足"),
                     qPrintable(again.seen[0].text));
        }
        // Cancelled: the depth chosen last stays the one remembered.
        QCOMPARE(form->hr(), 400.0);
        setText("TextBox2", "15");
        calculate("100");
        QCOMPARE(form->hr(), 100.0);
        ModalAnswerer tooShallow({std::nullopt});
        press("Command1");
        QCOMPARE(tooShallow.seen.size(), 1);
        QVERIFY(required.toDouble() > 100);
        QCOMPARE(tooShallow.seen[0].defaultAnswer, required);
        QVERIFY2(tooShallow.seen[0].text.contains("上次选用 100mm,已不满足,改为所需截面高度 " +
                                                  required + "mm"),
                 qPrintable(tooShallow.seen[0].text));
    }

    // State: the 2021 basis. Action: 计 算 cancelled at the prompt, or stopped by a field.
    // Expected: the verdict line says the run did not finish and why, through later edits,
    // until a 计 算 completes.
    void anUnfinishedRunSaysSoOnTheVerdictLine() {
        trigger("Basis2021");
        calculate("250");
        auto* verdict = child<QLabel>("CaseVerdict");
        QVERIFY(!verdict->text().startsWith("计算未完成"));
        {
            ModalAnswerer cancelled({std::nullopt});
            press("Command1");
        }
        QCOMPARE(verdict->text(), "计算未完成(已取消)");
        setText("TextBox2", "20");
        QCOMPARE(verdict->text(), "计算未完成(已取消)");
        setText("TextBox2", "十五");
        {
            ModalAnswerer stopped;
            press("Command1");
            QCOMPARE(stopped.seen.size(), 1);
            QCOMPARE(verdict->text(), "计算未完成(" + stopped.seen[0].text + ")");
        }
        setText("TextBox2", "15");
        calculate("250");
        QVERIFY(!verdict->text().startsWith("计算未完成"));
        QVERIFY(!verdict->text().isEmpty());
    }

    // State: the 2021 basis, an insulating panel on a laminated fin with every design
    // condition given, the insulating unit's too: the most checks a case has. Expected: the
    // table shows every row without a scroll bar in a window under 768 pixels; the met advice
    // is marked 建议 and sorts after every counted check.
    void everyCheckHasARowAndAdviceComesLast() {
        QString path = dir.filePath("most.gfcase");
        writeFile(path, "{\"format\": \"glassfin-case\", \"version\": 1, \"basis\": \"2021\", "
                        "\"city\": \"北京\", \"panelKind\": \"中空玻璃\", \"t1\": \"10\", "
                        "\"igSealWidth\": \"8\", \"igCavity\": \"12\", "
                        "\"t2\": \"10\", \"finKind\": \"夹层玻璃\", \"finT1\": \"12\", "
                        "\"finT2\": \"12\", \"safetyGrade\": \"三级\", \"workingLife\": \"100\", "
                        "\"topography\": \"山坡\", \"hillHeight\": \"50\", \"hillSlope\": \"0.4\", "
                        "\"windDirFactor\": \"1.1\", \"clampsPerPanel\": \"3\", "
                        "\"clampsPerFin\": \"2\", \"clampRatedLoad\": \"5\", "
                        "\"selfWeightPath\": \"胶缝\", \"sealantType\": \"中性\", "
                        "\"coatedGlass\": \"是\", \"jointWidth\": \"20\", "
                        "\"jointThickness\": \"8\", \"sealantDelta\": \"0.15\", "
                        "\"driftLimit\": \"300\", \"movementEdge\": \"a\", \"faceGap\": \"10\", "
                        "\"channelGap\": \"10\", \"bottomGap\": \"15\", \"impactZone\": \"是\"}\n");
        QVERIFY(form->openCase(path));
        calculate("300");
        auto* results = child<QTableWidget>("ResultsTable");
        QCOMPARE(results->rowCount(), 25);
        QVERIFY(form->frameGeometry().height() < 768);
        QCoreApplication::processEvents();
        QVERIFY(!results->verticalScrollBar()->isVisible());
        QCOMPARE(results->verticalScrollBar()->maximum(), 0);
        // Every check's name, clause, value and limit whole in its column.
        QFontMetrics metrics(results->font());
        for (int row = 0; row < results->rowCount(); ++row) {
            for (int column = 0; column < 4; ++column) {
                QString cell = results->item(row, column)->text();
                QVERIFY2(metrics.horizontalAdvance(cell) + 6 <= results->columnWidth(column),
                         qPrintable(cell));
            }
        }
        int firstAdvice = -1;
        for (int row = 0; row < results->rowCount(); ++row) {
            QString item = results->item(row, 0)->text();
            QString verdict = results->item(row, 5)->text();
            if (item.startsWith("槽壁空隙")) {
                QCOMPARE(verdict, "满足(建议)");
                QCOMPARE(results->item(row, 5)->toolTip(), verdict);
            }
            bool advice =
                verdict.contains("建议") || verdict.startsWith("未验算") || verdict.contains("宜");
            if (advice && firstAdvice < 0) {
                firstAdvice = row;
            }
            QVERIFY2(advice || firstAdvice < 0 || row == 0, qPrintable(item));
        }
        QVERIFY(firstAdvice > 0);
        QVERIFY(child<QTextBrowser>("Results2021")->toolTip().contains("(建议)"));
        // The window's default size holds the table whole.
        QVERIFY(results->geometry().bottom() <= results->parentWidget()->height());
        QVERIFY(form->height() <= 768);
    }

    // 输 出 in the 2021 basis hands over the book of that basis, never a 2003 report.
    void outputInThe2021BasisWritesTheBookOfItsBasis() {
        RecordedHandOver recorder;
        form->setDocumentHandOver(&recorder);
        trigger("Basis2021");
        calculate("250");
        ModalAnswerer answerer;
        press("Command2");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen[0].text, "输出成功!");
        QVERIFY(recorder.documents.empty());
        QCOMPARE(recorder.books.size(), std::size_t(1));
        QCOMPARE(recorder.books[0].cover.basis, "2021年规范");
        form->setDocumentHandOver(nullptr);
    }

    // State: the 2021 basis. Action: 计算 → 设计条件…, a gap typed, 确定, then 计 算 and 输 出.
    // Expected: the dialog shows every input with its tooltip, blank inputs say "未给出", the
    // change marks the case as edited, and the gap's check reaches the book. The 2003 basis
    // has no such menu.
    void designConditionsTypedInTheDialogReachTheBook() {
        trigger("Basis2003");
        QVERIFY(!form->findChild<QAction*>("DesignConditions")->isVisible());
        trigger("Basis2021");
        QVERIFY(form->findChild<QAction*>("DesignConditions")->isVisible());
        QVERIFY(form->findChild<QPushButton*>("ButtonConditions")->isVisible());
        bool seen = false;
        int height = 0;
        int width = 0;
        QTimer::singleShot(0, [&seen, &height, &width] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), "设计条件");
            QStringList groups;
            for (auto* group : dialog->findChildren<QGroupBox*>()) {
                groups << group->title();
            }
            QCOMPARE(groups,
                     (QStringList{"设计前提", "吊挂与自重", "结构胶缝", "变形与空隙", "使用部位",
                                  "中空玻璃与双肋", "玻璃肋平面外稳定", "计算书封面"}));
            height = dialog->sizeHint().height();
            width = dialog->sizeHint().width();
            auto* gap = dialog->findChild<QLineEdit*>("faceGap");
            QVERIFY(gap);
            QCOMPARE(gap->placeholderText(), "未给出");
            // The joint's width not given is the code's, named with the case's fin: the
            // default tempered fin of 12 mm, 骑缝或后置式.
            QCOMPARE(dialog->findChild<QLineEdit*>("jointWidth")->placeholderText(),
                     "默认 12(肋厚)");
            QVERIFY(gap->toolTip().contains("7.1.6"));
            QVERIFY(gap->toolTip().contains("未给出时"));
            QCOMPARE(dialog->findChild<QComboBox*>("safetyGrade")->currentText(), "二级");
            // A hung wall of one tempered panel on single fins: clamps yes, edge seal and the
            // double fins' factor no.
            for (const char* used : {"clampRatedLoad", "bottomGap", "faceGap"}) {
                QVERIFY2(dialog->findChild<QWidget*>(used)->isEnabled(), used);
            }
            for (const char* unused : {"igSealWidth", "igCavity", "doubleFinCoefficient"}) {
                QVERIFY2(!dialog->findChild<QWidget*>(unused)->isEnabled(), unused);
            }
            gap->setText("7.5");
            dialog->findChild<QLineEdit*>("designOrg")->setText("华东建筑设计院");
            dialog->findChild<QLineEdit*>("checkedBy")->setText("李四");
            dialog->findChild<QLineEdit*>("revision")->setText("A版 2027-01-04");
            seen = true;
            dialog->accept();
        });
        trigger("DesignConditions");
        QVERIFY(seen);
        // Its 确定 stays on a laptop's screen of 768 pixels, less a panel and a title bar.
        QVERIFY2(height <= 680, qPrintable(QString::number(height)));
        // And its three columns a laptop's 1366 pixels.
        QVERIFY2(width <= 1366, qPrintable(QString::number(width)));
        QVERIFY(form->isModified());
        RecordedHandOver recorder;
        form->setDocumentHandOver(&recorder);
        calculate("250");
        ModalAnswerer answerer;
        press("Command2");
        QCOMPARE(recorder.books.size(), std::size_t(1));
        bool gapChecked = false;
        for (const auto& block : recorder.books[0].blocks()) {
            if (const auto* p = std::get_if<glassfin::book::Paragraph>(&block)) {
                std::string text = p->text.plain();
                gapChecked = gapChecked || (text.find("空隙 = 7.5") != std::string::npos &&
                                            text.find("板面空隙不满足要求") != std::string::npos);
            }
        }
        QVERIFY(gapChecked);
        QCOMPARE(recorder.books[0].cover.designOrg, "华东建筑设计院");
        QCOMPARE(recorder.books[0].cover.checkedBy, "李四");
        QCOMPARE(recorder.books[0].cover.calculatedBy, "");
        QCOMPARE(recorder.books[0].cover.revision, "A版 2027-01-04");
        form->setDocumentHandOver(nullptr);
    }

    // State: the 2021 basis, a design condition the run refuses. Action: 计 算, or 输 出.
    // Expected: after the stop's message the 设计条件 dialog opens at that input, its text
    // selected; 取消 leaves the case as it was, whatever was typed; a mended value confirmed is
    // an edit, and the next run completes. A stop naming a field of the form goes there instead.
    void aStopAtADesignConditionOpensTheDialogAtIt() {
        using Texts = std::vector<std::pair<const char*, const char*>>;
        struct Case {
            const char* command;
            Texts given;          // set on the form where it holds the field, else in the dialog
            const char* message;  // in the stop's message
            const char* input;    // where the focus goes: the dialog's input, or the form's field
            const char* selected; // its text, selected; none for a list without a line edit
            const char* typed;    // into the dialog's input once it is open
            bool confirmed;       // 确定, else 取消
        } cases[] = {
            {"Command1", Texts{{"windDirFactor", "2.5"}}, "风向影响系数须在0.8~2.0之间",
             "windDirFactor", "2.5", "1.2", false},
            {"Command1", Texts{{"jointWidth", "宽"}}, "胶缝宽度不是有效的数字", "jointWidth", "宽",
             "12", true},
            {"Command1", Texts{{"sealantType", "酸性"}, {"coatedGlass", "是"}}, "3.1.4",
             "sealantType", nullptr, "中性", true},
            {"Command2", Texts{{"windDirFactor", "0.5"}}, "风向影响系数须在0.8~2.0之间",
             "windDirFactor", "0.5", "1.2", true},
            // A condition that refuses a field of the form names that field.
            {"Command1", Texts{{"impactZone", "是"}, {"ComboBox3", "浮法玻璃"}}, "4.4.4",
             "ComboBox3", "浮法玻璃", nullptr, false},
        };
        for (const auto& c : cases) {
            init();
            trigger("Basis2021");
            for (auto [name, value] : c.given) {
                if (form->findChild<QWidget*>(name)) {
                    setText(name, value);
                }
            }
            QTimer::singleShot(0, [&c] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                for (auto [name, value] : c.given) {
                    if (dialog->findChild<QWidget*>(name)) {
                        formtest::setText(dialog, name, value);
                    }
                }
                dialog->accept();
            });
            trigger("DesignConditions");
            bool inDialog = !form->findChild<QWidget*>(c.input);
            RecordedHandOver recorder;
            form->setDocumentHandOver(&recorder);
            if (QString(c.command) == "Command2") {
                // Greyed while no run of the case completed: the book's own reading of the
                // conditions is what is driven here.
                child<QPushButton>("Command2")->setEnabled(true);
            }
            std::string before = form->caseJson();
            auto* results = child<QWidget>("ResultsTable"); // its tooltip says why it is stale
            QStringList opened; // each modal as it came: a message's text, else its title
            QString focused;
            QString selected;
            QString tipWhileOpen;
            ModalAnswerer answerer({"250"});
            answerer.whileOpen = [&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    opened << box->text();
                    return;
                }
                opened << modal->windowTitle();
                auto* dialog = qobject_cast<QDialog*>(modal);
                if (modal->objectName() != "DesignConditionsDialog" || !dialog) {
                    return;
                }
                focused = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
                if (auto* box = qobject_cast<QLineEdit*>(modal->focusWidget())) {
                    selected = box->selectedText();
                }
                tipWhileOpen = results->toolTip();
                formtest::setText(modal, c.input, c.typed);
                QTimer::singleShot(0, dialog, c.confirmed ? &QDialog::accept : &QDialog::reject);
            };
            press(c.command);
            QVERIFY2(!opened.isEmpty(), c.input);
            if (!inDialog) {
                QVERIFY2(opened.last().contains(c.message), qPrintable(opened.join('|')));
                QVERIFY2(!opened.contains("设计条件"), qPrintable(opened.join('|')));
                auto* list = child<QComboBox>(c.input);
                QVERIFY(list->lineEdit());
                QVERIFY(form->focusWidget() == list || form->focusWidget() == list->lineEdit());
                QCOMPARE(list->lineEdit()->selectedText(), QString(c.selected));
                continue;
            }
            QVERIFY2(opened.size() >= 2 && opened.last() == "设计条件" &&
                         opened[opened.size() - 2].contains(c.message),
                     qPrintable(opened.join('|')));
            QCOMPARE(opened.count("设计条件"), 1);
            QCOMPARE(focused, QString(c.input));
            QCOMPARE(selected, QString(c.selected ? c.selected : ""));
            QVERIFY(recorder.books.empty());
            if (!c.confirmed) {
                QCOMPARE(form->caseJson(), before);
                QCOMPARE(results->toolTip(), tipWhileOpen);
                continue;
            }
            QVERIFY(form->caseJson() != before);
            QCOMPARE(results->toolTip(), "输入已修改,请重新计算");
            calculate("250");
            QVERIFY2(child<QPushButton>("Command2")->isEnabled(), c.input); // a completed run
        }
        form->setDocumentHandOver(nullptr);
    }

    void linesWithoutThreeFieldsAreSkippedAndReported() {
        writeFile(table, "广州,0.50,7\r\n\r\n坏行\r\n深圳,0.75,7\r\n");
        ModalAnswerer answerer;
        Form1 other(table);
        QCOMPARE(other.findChild<QComboBox*>("ComboBox1")->count(), 2);
        QCOMPARE(answerer.seen.size(), 1);
        QVERIFY(answerer.seen[0].text.contains("第 3 行"));
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
