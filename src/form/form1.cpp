/*
 * Builds the main window at fixed positions, holds the inputs of one case and runs the calculation
 * and the report on them. The commands see the window through two adapters: FormFields reads the
 * widgets and stored texts field by field, and FormResultPanel takes the results. The BasisMode in
 * mode_ decides which widgets show and who supplies the site's values; setBasis() applies it to
 * the whole window. state_ carries the chosen fin depth from a calculation to the report and the
 * saved case. Construction order matters: controls first, then start values, then the edit
 * signals, then the basis.
 */
#include "form/form1.h"

#include "calc/calculate_command.h"
#include "calc/input/design_input.h"
#include "calc/input/plausibility.h"
#include "calc/program_info.h"
#include "calc/text/numbers.h"
#include "calc/text/punctuation.h"
#include "case/case_field_source.h"
#include "case/case_file.h"
#include "case/case_json.h"
#include "case/schedule.h"
#include "form/basis_mode.h"
#include "form/case_file_chooser.h"
#include "form/case_files.h"
#include "form/city_table_file.h"
#include "form/design_conditions_dialog.h"
#include "form/fit_text.h"
#include "form/pdf_export.h"
#include "form/qt_dialogs.h"
#include "form/quick_start.h"
#include "form/recovery_controller.h"
#include "form/report_folder.h"
#include "form/result_tips.h"
#include "form/schedule_controller.h"
#include "form/twips.h"
#include "form/utf8_text.h"
#include "form/word_processor.h"
#include "report/command/output_command.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTextBrowser>

#include <QTimer>
#include <QToolBar>
#include <array>

#include <utility>

// The icon lives in this static library's resources, which a linker would otherwise drop.
static void initFormResources() {
    // The macro cannot be used inside a namespace, so this function stands before glassfin::form
    // is opened.
    Q_INIT_RESOURCE(form);
}

namespace glassfin::form {
namespace {

// The settings key that rememberBasis() writes and rememberedBasis() reads; under another name,
// choices already stored would no longer be found.
constexpr const char* basisKey = "basis";

// The widgets hand their text back to the commands as it stands, so the entries are taken from the
// calculation's own list and not written out again here.
QStringList entriesOf(Field field) {
    QStringList entries;
    for (std::string_view entry : listEntries(field)) {
        entries << fromUtf8(entry);
    }
    return entries;
}

// 宋体 is not on Linux desktops: fall back to a Simplified Chinese face that is.
QFont songTi(double points) {
    QFont font;
    font.setFamilies({"SimSun", "宋体", "NSimSun", "AR PL UMing CN", "Noto Serif CJK SC",
                      "Noto Sans CJK SC", "WenQuanYi Zen Hei"});
    font.setPointSizeF(points);
    return font;
}

void colour(QLabel* label, const char* name) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(name));
    label->setPalette(palette);
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// What a field's widget shows, as the commands read it.
std::string textOf(const QWidget* widget) {
    if (auto* list = qobject_cast<const QComboBox*>(widget)) {
        return utf8(list->currentText());
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return utf8(edit->text());
    }
    // The last possibility is dereferenced unchecked: a widget returned by fieldWidget() must be a
    // list, a line edit or a label.
    return utf8(qobject_cast<const QLabel*>(widget)->text());
}

CityTableRead tableOrNone(const QString& path) {
    auto read = readCityTable(path);
    auto* table = std::get_if<CityTableRead>(&read);
    // A table that cannot be read becomes an empty one: the window still opens, with no cities in
    // its list.
    return table ? std::move(*table) : CityTableRead{};
}

} // namespace

// The fields of the window, as the commands read them.
class FormFields : public FieldSource {
  public:
    // A live view and no copy: each call reads the window as it is at that moment, so the form
    // must outlive this object.
    explicit FormFields(const Form1& form) : form_(form) {}
    std::string_view text(Field field) const override {
        // Each field's text is held until it is read again, as the interface promises.
        std::string& held = texts_[static_cast<std::size_t>(field)];
        held = read(field);
        return held;
    }
    std::string decimalPoint() const override { return Form1::decimalPoint(); }
    std::optional<std::string> siteTableCity(Field field) const override {
        // Looked up by the city name as it stands now, typed or chosen; a name the table does not
        // hold passes null on.
        auto record = findCity(form_.table_.records, read(Field::city));
        return tableCityOf(record ? &*record : nullptr, field, read(field));
    }

  private:
    // Visibility and enabled state are not consulted: a field whose widget the basis hides still
    // gives its text. The basis comes from the mode, and a field without a widget comes from the
    // stored design conditions.
    std::string read(Field field) const {
        if (field == Field::basis) {
            return std::string(basisText(form_.basis()));
        }
        // Until the engineer types one, the acceleration is the table's, as the table gives it.
        if (field == Field::acceleration && !form_.siteTyped_[2]) {
            return form_.acceleration_;
        }
        if (QWidget* widget = form_.fieldWidget(field)) {
            return textOf(widget);
        }
        return form_.conditionTexts_[static_cast<std::size_t>(field)];
    }

    const Form1& form_;
    mutable std::array<std::string, fieldCount> texts_;
};

// Receives what one calculation writes. replace() and append() change a label at once, while
// showLines() only parks its lines in the form's pending members. The two flags start false and
// record which halves this run wrote; calculateClicked() passes them to showResults(), so a new
// object is needed for each run.
class FormResultPanel : public ResultPanel {
  public:
    explicit FormResultPanel(Form1& form) : form_(form) {}
    bool wrotePanel = false;
    bool wroteFin = false;
    void replace(ResultLabel label, const std::string& line) override {
        written(label);
        of(label)->setText(QString::fromStdString(line));
    }
    void append(ResultLabel label, const std::string& line) override {
        written(label);
        of(label)->setText(of(label)->text() + QString::fromStdString(line));
    }
    void showLines(ResultLabel label, const ResultLines& lines) override {
        written(label);
        // Shown when the run has reached its end, never before.
        (label == ResultLabel::panelLines ? form_.pendingPanelLines_ : form_.pendingFinLines_) =
            lines;
    }

  private:
    void written(ResultLabel label) {
        (label == ResultLabel::panelLines ? wrotePanel : wroteFin) = true;
    }
    QLabel* of(ResultLabel label) {
        return label == ResultLabel::panelLines ? form_.panelResults_ : form_.finResults_;
    }
    Form1& form_;
};

std::string Form1::decimalPoint() {
    return utf8(QLocale().decimalPoint());
}

// The recovery controller also asks for this text. With a schedule row open the window shows the
// row, so fields and width come from the held base and state_.hr is not used. A schedule without
// rows and an unset folder are passed as absent, and a depth of 0 means none has been chosen yet.
std::string Form1::caseJson() const {
    const Schedule* schedule =
        schedules_->schedule().rows.empty() ? nullptr : &schedules_->schedule();
    std::optional<std::string> folder =
        reportFolder_.isEmpty() ? std::nullopt : std::optional(reportFolder_.toStdString());
    if (const CaseFields* base = schedules_->heldBase()) { // a row is open: the case is its base
        return glassfin::caseJson(CaseFieldSource(*base), givenWidth(*base), schedule, folder);
    }
    return glassfin::caseJson(FormFields(*this),
                              state_.hr > 0 ? std::optional(state_.hr) : std::nullopt, schedule,
                              folder);
}

// Takes the window as shown even when a schedule row is open, where caseJson() would take the
// base. The depth is set only once there is one.
CaseFields Form1::currentCase() const {
    CaseFields fields;
    FormFields source(*this);
    for (int i = 0; i < fieldCount; ++i) {
        auto field = static_cast<Field>(i);
        fields.text(field) = std::string(source.text(field));
    }
    if (state_.hr > 0) {
        fields.hr = general(state_.hr);
    }
    return fields;
}

// With the file a.json changed and a row held, the title reads "a.json* - [row] 全玻璃幕墙计算 …". A case
// without a file shows 未命名* once modified, and the bare title before that.
QString Form1::caption() const {
    QString title = QString("全玻璃幕墙计算  %1 %2  计算依据:%3")
                        .arg(program::name, program::version, fromUtf8(basisEditions(basis())));
    if (*program::homepage) {
        title += QString("  ") + program::homepage;
    }
    if (auto held = schedules_->heldRowText()) {
        title = "[" + *held + "] " + title;
    }
    bool modified = caseFiles_->isModified();
    QString path = caseFiles_->path();
    if (path.isEmpty()) {
        return modified ? "未命名* - " + title : title;
    }
    return QFileInfo(path).fileName() + (modified ? "*" : "") + " - " + title;
}

// The path is copied and not moved: the order in which the two arguments are evaluated is
// unspecified, and tableOrNone() still has to read it.
Form1::Form1(QString tablePath, QWidget* parent)
    : Form1(tablePath, tableOrNone(tablePath), parent) {}

// The 2003 mode is a starting value, so that basis() works while the controls are built; the
// remembered basis is applied near the end. The recovery callbacks use caseFiles_ and, through
// caseJson(), schedules_, so they may not be called before both are set.
Form1::Form1(QString tablePath, CityTableRead table, QWidget* parent)
    : QMainWindow(parent), tablePath_(std::move(tablePath)), table_(std::move(table)),
      mode_(basisMode(Basis::code2003)),
      recovery_(std::make_unique<RecoveryController>(
          this, RecoveryController::Case{[this] { return caseFiles_->isModified(); },
                                         [this] { return caseJson(); },
                                         [this] { return caseFiles_->path(); }})),
      schedules_(makeSchedules()), caseFiles_(makeCaseFiles()),
      dialogs_(std::make_unique<QtDialogs>(this)),
      wordProcessor_(std::make_unique<WordProcessorHandOver>()), handOver_(wordProcessor_.get()),
      pdfFile_(std::make_unique<PdfFileHandOver>()), pdfHandOver_(pdfFile_.get()) {
    // Before the icon is asked for: until the resources are registered, its path finds nothing.
    initFormResources();
    setObjectName("Form1");
    setWindowIcon(QIcon(":/glassfin.png"));
    QFont font = songTi(9);
    setFont(font);
    // The form, and below it the 2021 results table, which leaves the form as it is.
    auto* central = new QWidget(this);
    central->setObjectName("central");
    client_ = new QWidget(central);
    client_->setObjectName("client");
    client_->setFixedSize(twipsToPixels(9990), twipsToPixels(4965));
    setCentralWidget(central);
    // The order of these calls matters. build2021Controls() looks up a frame that buildControls()
    // makes and puts its buttons in the tab order. setBasis() shows or hides controls, results
    // table and menu entries, so it needs them all. The start values go in before watchEdits(), or
    // filling the lists would count as editing the case.
    buildControls();
    build2021Controls();
    buildResultsTable(central);
    buildMenus();
    buildHeldRowBar();
    loadStartValues();
    watchEdits();
    setBasis(rememberedBasis()); // and with it the title
    fitToClient();
    setAcceptDrops(true);
    // Every list, typed into or not, here and in the dialogs the window opens, drops the same
    // list below itself: a list that takes no typing would otherwise open as a menu over it.
    setStyleSheet("QComboBox { combobox-popup: 0; }");
}

void Form1::buildMenus() {
    buildFileMenu();
    QMenu* menu = menuBar()->addMenu("计算依据(&B)");
    menu->setObjectName("BasisMenu");
    for (Basis chosen : {Basis::code2003, Basis::code2021}) {
        auto mode = basisMode(chosen);
        QAction* action = menu->addAction(mode->menuText());
        action->setObjectName(mode->actionName());
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, chosen] {
            if (chosen != basis()) {
                // Saved here and not in setBasis(), so applying a basis from elsewhere, as the
                // constructor does, leaves the stored choice alone.
                setBasis(chosen);
                rememberBasis(chosen);
                caseEdited();
                // The results on show were computed to the other basis.
                markResultsStale(basisChangedTip);
            }
        });
        // Kept with its basis so that setBasis() can move the check mark.
        basisActions_.emplace_back(chosen, action);
    }

    QMenu* calculation = menuBar()->addMenu("计算(&C)");
    calculation->setObjectName("CalculationMenu");
    conditionsAction_ = calculation->addAction("设计条件…");
    conditionsAction_->setObjectName("DesignConditions");
    connect(conditionsAction_, &QAction::triggered, this, [this] { editDesignConditions(); });
    QAction* design = calculation->addAction("自动选型…");
    design->setObjectName("DesignAction");
    connect(design, &QAction::triggered, this, [this] { openDesignDialog(FormFields(*this)); });

    QMenu* help = menuBar()->addMenu("帮助(&H)");
    help->setObjectName("HelpMenu");
    QAction* quickStart = help->addAction("快速入门");
    quickStart->setObjectName("QuickStartAction");
    connect(quickStart, &QAction::triggered, this, [this] { showQuickStart(this); });
    QAction* about = help->addAction("关于 glassfin");
    about->setObjectName("AboutAction");
    connect(about, &QAction::triggered, this, &Form1::aboutClicked);
}

// The dialog works on a copy of the stored conditions, overlaid with nine of the window's own
// fields that it only reads. With startAt it opens at the input where a calculation or report
// stopped.
void Form1::editDesignConditions(std::optional<Field> startAt) {
    ConditionTexts shown = conditionTexts_;
    CaseFields now = currentCase();
    // What the dialog's choices depend on, and the code's joint width its placeholder names.
    constexpr Field face[] = {Field::support,  Field::panelKind, Field::finType,
                              Field::finStyle, Field::finKind,   Field::t1,
                              Field::t2,       Field::finT1,     Field::finT2};
    for (Field field : face) {
        shown[static_cast<std::size_t>(field)] = now.text(field).value_or("");
    }
    DesignConditionsDialog dialog(shown, startAt, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    ConditionTexts texts = dialog.texts();
    // Puts back what the nine places held before the overlay. Otherwise copies of the widgets'
    // texts would stay in conditionTexts_, and confirming an untouched dialog could count as an
    // edit.
    for (Field field : face) {
        texts[static_cast<std::size_t>(field)] = conditionTexts_[static_cast<std::size_t>(field)];
    }
    // Confirming without a change does not mark the case as edited.
    if (texts != conditionTexts_) {
        conditionTexts_ = std::move(texts);
        caseEdited();
    }
}

void Form1::build2021Controls() {
    // Below the basic parameters, left of the buttons: the one free strip of the window.
    windZoneLabel_ = addLabel(client_, "LabelWindZone", "风压分区", 240, 4500);
    windZoneList_ = addList(client_, "ComboWindZone", 1080, 4440, 1215, 300);
    windZoneList_->addItems(entriesOf(Field::windZone));
    supportLabel_ = addLabel(client_, "LabelSupport", "支承方式", 2640, 4500);
    supportList_ = addList(client_, "ComboSupport", 3480, 4440, 1215, 300);
    supportList_->addItems(entriesOf(Field::support));
    buildSiteEditors();
    conditionsButton_ = new QPushButton("设计条件…", client_);
    conditionsButton_->setObjectName("ButtonConditions");
    conditionsButton_->setAccessibleName("ButtonConditions");
    conditionsButton_->setToolTip("设计前提、吊挂与自重、结构胶缝、变形与空隙、使用部位");
    conditionsButton_->setGeometry(twipsRect(4800, 4440, 1215, 300));
    connect(conditionsButton_, &QPushButton::clicked, this, [this] { editDesignConditions(); });
    // All the verdicts, one per line, where the two result labels stand.
    auto* resultsFrame = client_->findChild<QGroupBox*>("Frame4");
    verdictLines_ = new QTextBrowser(resultsFrame);
    verdictLines_->setObjectName("Results2021");
    verdictLines_->setAccessibleName("Results2021");
    // Covers the area of panelResults_ and finResults_ (240 to 1140 twips, theirs 240 to 1020);
    // setBasis() shows either the labels or these lines, not both.
    verdictLines_->setGeometry(twipsRect(120, 240, 5415, 900));
    verdictLines_->setFrameShape(QFrame::NoFrame);
    verdictLines_->setFocusPolicy(Qt::NoFocus);
    verdictLines_->viewport()->setAutoFillBackground(false);
    // Up to eleven checks in the room of two labels: each on one line, the rest a scroll away.
    verdictLines_->setLineWrapMode(QTextEdit::NoWrap);
    verdictLines_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verdictLines_->document()->setDocumentMargin(1);
    // Last, since the tab order names the site editors and lists made above.
    setFocusOrder();
}

void Form1::setFocusOrder() {
    // As the eye reads the form: the frames left to right, each top to bottom, then the strip
    // of lists and buttons along the bottom, left to right. Hidden fields are passed over.
    QWidget* order[] = {projectNameEdit_,   cityList_,          w0Edit_,
                        intensityEdit_,     accelerationList_,  terrainList_,
                        heightEdit_,        panelKindList_,     panelPlyKindList_,
                        panelOuterPlyList_, panelInnerPlyList_, longEdgeEdit_,
                        shortEdgeEdit_,     finKindList_,       finPlyKindList_,
                        finOuterPlyList_,   finInnerPlyList_,   finTypeList_,
                        finStyleList_,      windZoneList_,      supportList_,
                        conditionsButton_,  calculateButton_,   outputButton_,
                        aboutButton_,       closeButton_};
    // Each call places the second widget directly behind the first, so the pairs have to be given
    // front to back: 1-2, then 2-3, and so on.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        setTabOrder(order[i], order[i + 1]);
    }
}

Basis Form1::rememberedBasis() {
    // A new installation checks to the codes in force; an engineer who chose 2003 keeps it.
    return basisFromText(QSettings().value(basisKey).toString().toStdString())
        .value_or(Basis::code2021);
}

void Form1::rememberBasis(Basis basis) {
    QSettings().setValue(basisKey, fromUtf8(basisText(basis)));
}

Basis Form1::basis() const {
    return mode_->basis();
}

// Applies a basis to everything that depends on it: visibility, captions, menu marks, title and
// window size. mode_ is replaced first because the calls below read it through basis() and
// caption(). It neither stores the choice nor marks the case as edited; the menu action does both.
void Form1::setBasis(Basis basis) {
    mode_ = basisMode(basis);
    const BasisMode& mode = *mode_;
    for (QWidget* w : std::initializer_list<QWidget*>{windZoneLabel_, windZoneList_}) {
        w->setVisible(mode.readsField(Field::windZone));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{supportLabel_, supportList_}) {
        w->setVisible(mode.readsField(Field::support));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{w0Edit_, intensityEdit_, accelerationList_}) {
        w->setVisible(mode.typesSiteValues());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{verdictLines_, resultsPanel_}) {
        w->setVisible(mode.showsVerdictLines());
    }
    conditionsButton_->setVisible(mode.hasDesignConditions());
    conditionsAction_->setVisible(mode.hasDesignConditions());
    aboutButton_->setVisible(mode.keepsOriginalForm());
    // After the visibility of 关 于 is settled, since hidden buttons get no slot.
    placeButtons();
    // The "mm" beside the fin's outer ply. The list before it ends at 1560 + 615 = 2175 twips, so
    // 2160 tucks the label 15 twips under that edge and 2220 leaves a gap of 45.
    client_->findChild<QLabel*>("Label32")->move(
        twipsToPixels(mode.keepsOriginalForm() ? 2160 : 2220), twipsToPixels(1140));
    for (QWidget* w : {w0Value_, intensityValue_}) {
        w->setVisible(!mode.typesSiteValues());
    }
    for (QWidget* w : {panelResults_, finResults_}) {
        w->setVisible(!mode.showsVerdictLines());
    }
    client_->findChild<QLabel*>("Label3")->setText(mode.windPressureCaption());
    for (auto [entryBasis, action] : basisActions_) {
        action->setChecked(entryBasis == mode.basis());
    }
    setWindowTitle(caption());
    showSiteValues();
    showOutputState();
    // Last, because the results table's visibility changes the height.
    fitToClient();
}

// With all four shown, the left edges are 9000, 8040, 7080 and 6120, the places buildControls()
// gives them. With 关 于 hidden, 输 出 moves to 8040 and 计 算 to 7080.
void Form1::placeButtons() {
    // Right-aligned with the frames above, one slot of 960 twips each, with no gap where a
    // basis hides one.
    int left = 9000;
    for (QPushButton* b : {closeButton_, aboutButton_, outputButton_, calculateButton_}) {
        // Asks whether the button would show with the window. isVisible() is false for all of them
        // until the window itself is on screen, and this first runs in the constructor.
        if (b->isVisibleTo(this)) {
            b->setGeometry(twipsRect(left, 4440, 855, 375));
            left -= 960;
        }
    }
}

// Has to run again whenever the results table or the held-row bar appears or goes, since the size
// is fixed and does not follow the layout.
void Form1::fitToClient() {
    // The window is as large as its form, the results table when shown and its menu bar.
    int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    int tableHeight = resultsPanel_->isVisibleTo(this) ? resultsPanel_->height() : 0;
    int barHeight =
        heldRowBar_ && heldRowBar_->isVisibleTo(this) ? heldRowBar_->sizeHint().height() : 0;
    centralWidget()->setFixedSize(client_->width(), client_->height() + tableHeight);
    // The menu bar and the held-row bar lie outside the central widget, so their heights are added
    // for the window only. They are size hints because the bars may not have been laid out yet.
    setFixedSize(client_->width(), client_->height() + tableHeight + menuHeight + barHeight);
}

// Defined here, where the included headers complete the types behind the unique_ptr members, as
// deleting them requires.
Form1::~Form1() = default;

void Form1::centreOnScreen() {
    if (QScreen* screen = this->screen()) {
        // The frame's rectangle includes the title bar and borders, and the available area leaves
        // out desktop panels, so the whole window is centred in the usable space.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Positions are in twips, relative to the parent. Without a width the label takes the size of its
// text at the current font; changing text or font later then needs another adjustSize().
QLabel* Form1::addLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                        int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (width > 0) {
        label->setGeometry(twipsRect(left, top, width, height));
    } else {
        label->move(twipsToPixels(left), twipsToPixels(top));
        label->adjustSize();
    }
    return label;
}

QComboBox* Form1::addList(QWidget* parent, const char* name, int left, int top, int width,
                          int height) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setAccessibleName(name);
    combo->setGeometry(twipsRect(left, top, width, height));
    return combo;
}

QComboBox* Form1::addCombo(QWidget* parent, const char* name, int left, int top, int width,
                           int height) {
    auto* combo = addList(parent, name, left, top, width, height);
    combo->setEditable(true);
    // Typing is not choosing: the typed text stays text, never a new list entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The edit field exists only once the list is editable, so the filter goes on after
    // setEditable().
    combo->lineEdit()->installEventFilter(this);
    return combo;
}

QLineEdit* Form1::addTextBox(QWidget* parent, const char* name, int left, int top, int width,
                             int height) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(name);
    edit->setGeometry(twipsRect(left, top, width, height));
    return edit;
}

// Lays out the 2003 form in twips, each control relative to its frame. Some object names are
// looked up again elsewhere with findChild(), among them Label3, Label32 and Frame4, so they
// cannot be renamed here alone.
void Form1::buildControls() {
    auto frame = [this](const char* name, const QString& title, int l, int t, int w, int h) {
        auto* box = new QGroupBox(title, client_);
        box->setObjectName(name);
        box->setGeometry(twipsRect(l, t, w, h));
        return box;
    };
    auto unit = [this](QWidget* parent, const char* name, const char* text, int l, int t) {
        QLabel* label = addLabel(parent, name, text, l, t);
        label->setFont(songTi(10.5));
        // addLabel() sized the label at the window's 9 pt; at 10.5 pt the text would be cut
        // without a second measure.
        label->adjustSize();
    };

    QGroupBox* basicFrame = frame("Frame1", "基本参数", 120, 240, 3975, 3975);
    addLabel(basicFrame, "Label1", "项目名称", 240, 420);
    projectNameEdit_ = addTextBox(basicFrame, "TextBox1", 1080, 360, 2175, 300);
    addLabel(basicFrame, "Label2", "城市选择", 240, 780);
    cityList_ = addCombo(basicFrame, "ComboBox1", 1080, 720, 2175, 300);
    addLabel(basicFrame, "Label3", "基本风压(KN/m^2):", 1200, 1080);
    // This label and the intensity's below do more than display: fieldWidget() returns them, so
    // the commands read both values from their texts.
    w0Value_ = addLabel(basicFrame, "Label18", "", 2760, 1080, 1050, 180);
    addLabel(basicFrame, "Label4", "抗震烈度:", 1200, 1320);
    intensityValue_ = addLabel(basicFrame, "Label19", "", 2040, 1320, 1410, 180);
    addLabel(basicFrame, "Label5", "地面类型", 240, 1620);
    terrainList_ = addCombo(basicFrame, "ComboBox2", 1080, 1560, 2055, 300);
    QLabel* descriptions[] = {
        addLabel(basicFrame, "Label7", "A类:近海面,海岛,海岸,湖岸及沙漠地区", 360, 1920),
        addLabel(basicFrame, "Label8", "B类:指田野,乡村,丛林,丘陵以及房屋比较稀疏的乡镇和城市郊区",
                 360, 2160, 3330, 420),
        addLabel(basicFrame, "Label9", "C类:指有密集建筑群的城市市区", 360, 2640),
        addLabel(basicFrame, "Label10", "D类:指有密集建筑群且房屋较高的城市市区", 360, 3000),
    };
    descriptions[1]->setWordWrap(true);
    for (QLabel* d : descriptions) {
        colour(d, "blue");
    }
    addLabel(basicFrame, "Label6", "地面标高", 360, 3420);
    heightEdit_ = addTextBox(basicFrame, "TextBox2", 1200, 3360, 1455, 300);
    unit(basicFrame, "Label20", "m", 2760, 3420);

    QGroupBox* panelFrame = frame("Frame2", "玻璃参数", 4200, 240, 2895, 2655);
    addLabel(panelFrame, "Label11", "玻璃类别", 240, 420);
    panelKindList_ = addCombo(panelFrame, "ComboBox3", 1080, 360, 1575, 300);
    addLabel(panelFrame, "Label12", "玻璃种类", 240, 780);
    panelPlyKindList_ = addCombo(panelFrame, "ComboBox4", 1080, 720, 1575, 300);
    addLabel(panelFrame, "Label13", "玻璃厚度", 240, 1320);
    addLabel(panelFrame, "Label16", "外片", 1080, 1140);
    panelOuterPlyList_ = addCombo(panelFrame, "ComboBox5", 1560, 1080, 735, 300);
    unit(panelFrame, "Label21", "mm", 2400, 1140);
    addLabel(panelFrame, "Label17", "内片", 1080, 1500);
    panelInnerPlyList_ = addCombo(panelFrame, "ComboBox6", 1560, 1440, 735, 300);
    unit(panelFrame, "Label22", "mm", 2400, 1500);
    addLabel(panelFrame, "Label14", "玻璃长边", 240, 1860);
    longEdgeEdit_ = addTextBox(panelFrame, "TextBox3", 1080, 1800, 1215, 300);
    unit(panelFrame, "Label23", "m", 2400, 1860);
    addLabel(panelFrame, "Label15", "玻璃短边", 240, 2220);
    shortEdgeEdit_ = addTextBox(panelFrame, "TextBox4", 1080, 2160, 1215, 300);
    unit(panelFrame, "Label24", "m", 2400, 2220);

    QGroupBox* finFrame = frame("Frame3", "玻璃肋选择", 7200, 240, 2655, 2655);
    addLabel(finFrame, "Label35", "玻璃肋类别", 240, 420);
    finKindList_ = addCombo(finFrame, "Combo1", 1200, 360, 1335, 300);
    addLabel(finFrame, "Label25", "玻璃肋种类", 240, 780);
    finPlyKindList_ = addCombo(finFrame, "ComboBox7", 1200, 720, 1335, 300);
    addLabel(finFrame, "Label26", "玻璃肋厚度", 240, 1320);
    addLabel(finFrame, "Label27", "外片", 1200, 1140);
    finOuterPlyList_ = addCombo(finFrame, "ComboBox8", 1560, 1080, 615, 300);
    unit(finFrame, "Label32", "mm", 2160, 1140);
    addLabel(finFrame, "Label28", "内片", 1200, 1500);
    finInnerPlyList_ = addCombo(finFrame, "ComboBox9", 1560, 1440, 615, 300);
    addLabel(finFrame, "Label29", "玻璃肋类型", 240, 1860);
    finTypeList_ = addCombo(finFrame, "ComboBox10", 1200, 1800, 1335, 300);
    addLabel(finFrame, "Label30", "玻璃肋样式", 240, 2220);
    finStyleList_ = addCombo(finFrame, "ComboBox11", 1200, 2160, 1335, 300);

    QGroupBox* resultsFrame = frame("Frame4", "计算结果", 4200, 3000, 5655, 1215);
    panelResults_ = addLabel(resultsFrame, "Label33", "", 120, 240, 5415, 540);
    finResults_ = addLabel(resultsFrame, "Label34", "", 120, 840, 5415, 180);
    for (QLabel* result : {w0Value_, intensityValue_, panelResults_, finResults_}) {
        colour(result, "red");
    }
    panelResults_->setWordWrap(true);
    finResults_->setWordWrap(true);

    auto button = [this](const char* name, const char* text, int left) {
        auto* b = new QPushButton(text, client_);
        b->setObjectName(name);
        b->setAccessibleName(name);
        b->setFont(songTi(10.5));
        b->setGeometry(twipsRect(left, 4440, 855, 375));
        return b;
    };
    // The left edges are starting places only; placeButtons() moves the buttons to suit the basis.
    calculateButton_ = button("Command1", "计 算", 6120);
    outputButton_ = button("Command2", "输 出", 7080);
    aboutButton_ = button("Command4", "关 于", 8040);
    closeButton_ = button("Command3", "关 闭", 9000);

    // textActivated reports a choice the user makes and stays silent when code sets the text. Code
    // that fills these lists must therefore look up the city and set the enabled states itself, as
    // loadStartValues() does.
    connect(cityList_, &QComboBox::textActivated, this, &Form1::cityChosen);
    connect(panelKindList_, &QComboBox::textActivated, this, &Form1::panelKindChosen);
    connect(finKindList_, &QComboBox::textActivated, this, &Form1::finKindChosen);
    connect(calculateButton_, &QPushButton::clicked, this, &Form1::calculateClicked);
    connect(outputButton_, &QPushButton::clicked, this, &Form1::outputClicked);
    connect(closeButton_, &QPushButton::clicked, this, &Form1::closeClicked);
    connect(aboutButton_, &QPushButton::clicked, this, &Form1::aboutClicked);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // Return in a list's edit field would make Qt take the typed text as a chosen entry;
    // only an entry chosen from the list is a choice.
    if (event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
            // Swallowed before the edit field sees it, so Return in the city's field does not
            // raise editingFinished either; lookUpTypedCity() waits until the field is left.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Runs for a new window and again from resetCase(), so it has to work on lists and boxes that are
// already filled.
void Form1::loadStartValues() {
    for (int i = 0; i < fieldCount; ++i) {
        auto field = static_cast<Field>(i);
        if (isDesignCondition(field)) {
            conditionTexts_[static_cast<std::size_t>(i)] = std::string(startValue(field));
        }
    }
    for (QLineEdit* box : {projectNameEdit_, heightEdit_, longEdgeEdit_, shortEdgeEdit_}) {
        box->clear();
    }
    for (QComboBox* list :
         {cityList_, terrainList_, panelKindList_, panelPlyKindList_, panelOuterPlyList_,
          panelInnerPlyList_, finPlyKindList_, finOuterPlyList_, finInnerPlyList_, finTypeList_,
          finStyleList_, finKindList_}) {
        // addItems() appends: without this a second run would show every entry twice.
        list->clear();
    }
    for (const auto& record : table_.records) {
        cityList_->addItem(QString::fromStdString(record.city));
    }
    // Told once per window: tableWarned_ stays set, so starting another case does not repeat it.
    if (!table_.badLines.isEmpty() && !tableWarned_) {
        tableWarned_ = true;
        QStringList numbers;
        for (int line : table_.badLines) {
            numbers << QString::number(line);
        }
        QMessageBox::warning(this, "运行提示",
                             QString("城市气候表 %1 中第 %2 行不是\"城市,基本风压,抗震烈度\"格式,"
                                     "已跳过。")
                                 .arg(QDir::toNativeSeparators(tablePath_), numbers.join("、")));
    }
    if (cityList_->count() > 0) {
        cityList_->setCurrentIndex(0);
        // Selecting by code does not raise textActivated, so the first city's values are fetched
        // by hand. With an empty table no site values are looked up.
        cityChosen();
    }
    auto start = [](Field field) { return fromUtf8(startValue(field)); };
    auto fill = [&](QComboBox* list, Field field) {
        list->addItems(entriesOf(field));
        // In an editable list this sets the edit field's text, which is what textOf() reads.
        list->setCurrentText(start(field));
    };
    fill(terrainList_, Field::terrain);
    heightEdit_->setText(start(Field::Z));
    fill(panelKindList_, Field::panelKind);
    fill(panelPlyKindList_, Field::panelPlyKind);
    // Set directly, since putting in the start texts does not run panelKindChosen(). The other
    // three disabled lists below follow the same rule.
    panelPlyKindList_->setEnabled(false);
    fill(panelOuterPlyList_, Field::t1);
    fill(panelInnerPlyList_, Field::t2);
    panelInnerPlyList_->setEnabled(false);
    longEdgeEdit_->setText(start(Field::b));
    shortEdgeEdit_->setText(start(Field::a));
    fill(finKindList_, Field::finKind);
    fill(finPlyKindList_, Field::finPlyKind);
    finPlyKindList_->setEnabled(false);
    fill(finOuterPlyList_, Field::finT1); // its fourth entry
    fill(finInnerPlyList_, Field::finT2);
    finInnerPlyList_->setEnabled(false);
    fill(finTypeList_, Field::finType);
    fill(finStyleList_, Field::finStyle);
    for (QComboBox* list : {terrainList_, panelKindList_, panelPlyKindList_, panelOuterPlyList_,
                            panelInnerPlyList_, finPlyKindList_, finOuterPlyList_, finInnerPlyList_,
                            finTypeList_, finStyleList_, finKindList_}) {
        // Only now, because the entries must be in the list to be measured.
        fitEntriesToList(list);
    }
    panelResults_->clear();
    finResults_->clear();
    outputButton_->setEnabled(false);
}

// Returns the window to a new case: start values in the inputs, then no folder, depth, result
// lines or checks. Any new member that belongs to one case has to be cleared here too, or it would
// carry over into the next.
void Form1::resetCase() {
    loadStartValues();
    reportFolder_.clear();
    reportFolderChosen_ = false;
    // Drops the chosen fin depth as well, so caseJson() writes none until the next calculation.
    state_ = WindowState{};
    panelLines_.clear();
    finLines_.clear();
    staleReason_.clear();
    unfinishedVerdict_.clear();
    resultsCurrent_ = false;
    checks_.clear();
    // After the members are emptied, since it is they that are shown.
    showResultLines();
    for (QLabel* result : {panelResults_, finResults_}) {
        // Back to the red that buildControls() gave them, without a tip left from the case before.
        colour(result, "red");
        result->setToolTip({});
    }
}

// A text the table does not hold changes nothing: the values on show stay.
void Form1::cityChosen() {
    if (auto record = findCity(table_.records, utf8(cityList_->currentText()))) {
        showCity(*record);
    }
}

// Takes all three site values from one record, so wind pressure, intensity and acceleration belong
// to the same city. lookedUpCity_ remembers whose they are, for the message about a city outside
// the table.
void Form1::showCity(const CityClimateRecord& record) {
    w0Value_->setText(QString::fromStdString(record.W0));
    intensityValue_->setText(QString::fromStdString(record.intensity));
    lookedUpCity_ = record.city;
    acceleration_ = record.acceleration;
    // Values typed before belonged to another site. With the marks cleared, FormFields gives the
    // table's acceleration again; showSiteValues() comes after, so that it sees the new state.
    siteTyped_ = {};
    showSiteValues();
}

void Form1::lookUpTypedCity() {
    // Leaving the field with a city of the table looks it up, as choosing it would; any
    // other name may label the site and keeps the values shown.
    if (auto record = findCity(table_.records, utf8(cityList_->currentText()))) {
        showCity(*record);
    }
}

// Only informs: its callers, the calculation and the output, go on afterwards with the values
// shown.
void Form1::tellWhenCityIsNotInTable() {
    if (mode_->typesSiteValues()) {
        return; // the engineer types the site's own values, or 计 算 asks for them
    }
    std::string city = utf8(cityList_->currentText());
    // With no city looked up yet, there is no other city's climate on show to explain.
    if (findCity(table_.records, city) || lookedUpCity_.empty()) {
        return;
    }
    // Values typed in the 2021 fields are the engineer's, not the city's last looked up.
    dialogs_->showMessage(
        siteTyped_[0] || siteTyped_[1]
            ? typedSiteValuesMessage(city, utf8(w0Value_->text()), utf8(intensityValue_->text()))
            : cityNotInTableMessage(city, lookedUpCity_, utf8(w0Value_->text()),
                                    utf8(intensityValue_->text())));
}

// Unlike textActivated, these signals are also raised when code changes a text, so a widget filled
// after this point reports an edit.
void Form1::watchEdits() {
    for (QLineEdit* box : {projectNameEdit_, heightEdit_, longEdgeEdit_, shortEdgeEdit_}) {
        connect(box, &QLineEdit::textChanged, this, &Form1::caseEdited);
    }
    for (QComboBox* list :
         {cityList_, terrainList_, panelKindList_, panelPlyKindList_, panelOuterPlyList_,
          panelInnerPlyList_, finPlyKindList_, finOuterPlyList_, finInnerPlyList_, finTypeList_,
          finStyleList_, finKindList_}) {
        connect(list, &QComboBox::currentTextChanged, this, &Form1::caseEdited);
    }
    for (QComboBox* list : {windZoneList_, supportList_}) {
        connect(list, &QComboBox::currentTextChanged, this, &Form1::caseEdited);
    }
    connect(cityList_->lineEdit(), &QLineEdit::editingFinished, this, &Form1::lookUpTypedCity);
}

// The one mapping from field to widget, used for reading and for finding the input. Null sends
// FormFields to conditionTexts_, so a new field with a widget of its own needs a case here or its
// typed text is not read.
QWidget* Form1::fieldWidget(Field field) const {
    switch (field) {
    case Field::projectName:
        return projectNameEdit_;
    case Field::city:
        return cityList_;
    case Field::W0:
        return w0Value_;
    case Field::intensity:
        return intensityValue_;
    case Field::terrain:
        return terrainList_;
    case Field::Z:
        return heightEdit_;
    case Field::panelKind:
        return panelKindList_;
    case Field::panelPlyKind:
        return panelPlyKindList_;
    case Field::t1:
        return panelOuterPlyList_;
    case Field::t2:
        return panelInnerPlyList_;
    // a is the short edge and b the long one.
    case Field::a:
        return shortEdgeEdit_;
    case Field::b:
        return longEdgeEdit_;
    case Field::finKind:
        return finKindList_;
    case Field::finPlyKind:
        return finPlyKindList_;
    case Field::finT1:
        return finOuterPlyList_;
    case Field::finT2:
        return finInnerPlyList_;
    case Field::finType:
        return finTypeList_;
    case Field::finStyle:
        return finStyleList_;
    case Field::windZone:
        return windZoneList_;
    case Field::support:
        return supportList_;
    case Field::acceleration:
        return accelerationList_;
    default: // the basis is the menu's; the design conditions are the 设计条件 dialog's
        return nullptr;
    }
}

// Where the engineer would change a field, which for the site's values is not where it is read.
// For W0 this is the city list when the values come with the city and w0Edit_ when they are typed;
// the acceleration's list is its own input.
QWidget* Form1::inputOf(Field field) const {
    bool siteValue =
        field == Field::W0 || field == Field::intensity || field == Field::acceleration;
    if (!siteValue) {
        return fieldWidget(field);
    }
    if (!mode_->typesSiteValues()) {
        return cityList_; // the site's values come with its city
    }
    // The values the case uses are shown in the labels and typed in the editors over them.
    QWidget* shown = fieldWidget(field);
    // The two labels are exchanged for the editors over them; the third site value, the
    // acceleration, keeps its own widget.
    return shown == w0Value_ ? w0Edit_ : shown == intensityValue_ ? intensityEdit_ : shown;
}

void Form1::focusField(Field field) {
    QWidget* widget = inputOf(field);
    // isHidden() is true only for a widget hidden itself, so this does not depend on the window
    // being on screen. A field that cannot take input is passed over silently.
    if (!widget || !widget->isEnabled() || widget->isHidden()) {
        return;
    }
    widget->setFocus(Qt::OtherFocusReason);
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // Null for a list that takes no typing: it gets the focus and has no text to select.
        edit = list->lineEdit();
    }
    if (edit) {
        edit->selectAll();
    }
}

// A design condition has no widget in the window, so its dialog opens at that input instead. Under
// a basis without that dialog nothing happens.
void Form1::goToStoppedField(Field field) {
    if (!isDesignCondition(field)) {
        focusField(field);
    } else if (mode_->hasDesignConditions()) {
        editDesignConditions(field);
    }
}

// A single pane has no inner ply. The disabled lists keep their texts, so going back to two plies
// restores the earlier choice, and FormFields still reads them meanwhile.
void Form1::panelKindChosen() {
    bool single = isSinglePaneKind(utf8(panelKindList_->currentText()));
    panelPlyKindList_->setEnabled(!single);
    panelInnerPlyList_->setEnabled(!single);
}

// The same rule as for the panel, applied to the fin.
void Form1::finKindChosen() {
    bool single = isSinglePaneKind(utf8(finKindList_->currentText()));
    finPlyKindList_->setEnabled(!single);
    finInnerPlyList_->setEnabled(!single);
}

// Asks about each doubtful input in turn. One "no" ends the round with false and leaves the cursor
// in that field; true means there were no doubts or all were answered "yes".
bool Form1::settleDoubts() {
    for (const Doubt& doubt : implausibleInputs(FormFields(*this))) {
        // Focused before the question, so the field in doubt is marked behind it, and again after
        // a "no", since the question took the focus.
        focusField(doubt.field);
        if (!askYesNo(this, warningTitle, displayText(doubt.question))) {
            focusField(doubt.field);
            return false;
        }
        if (doubt.kind == DoubtKind::edgesSwapped) {
            // A "yes" here swaps the two boxes: 3 typed as the short edge and 1.5 as the long
            // become 1.5 and 3. For the other kinds it leaves the input as typed. The list of
            // doubts was made before the swap and is not made again.
            QString shortEdge = shortEdgeEdit_->text();
            shortEdgeEdit_->setText(longEdgeEdit_->text());
            longEdgeEdit_->setText(shortEdge);
        }
    }
    return true;
}

// Runs in stages, each of which can end it: the doubts, then the site values the engineer must
// supply, then the calculation itself. Only a refused doubt leaves the old results untouched; past
// that point they are marked stale before anything is asked or computed.
void Form1::calculateClicked() {
    tellWhenCityIsNotInTable();
    if (!settleDoubts()) {
        return; // nothing computed: the results stand as they were
    }
    // While the run asks for the fin width, nothing earlier shows as current.
    markResultsStale(calculatingTip);
    // A run that stops early may not reach showLines(); lines left from the run before would then
    // be taken for its own.
    pendingPanelLines_.clear();
    pendingFinLines_.clear();
    if (mode_->typesSiteValues()) {
        // Another city's climate is never taken for a site the table does not hold.
        if (auto missing = missingSiteValues(); !missing.empty()) {
            InputStop stop = siteValuesNeededStop(utf8(cityList_->currentText()), missing);
            stop.message.text = fullWidthPunctuation(stop.message.text); // as a 2021 stop is
            dialogs_->showMessage(stop.message);
            unfinishedVerdict_ = stoppedVerdict(stop.message.text);
            markResultsStale(stoppedTipLead + fromUtf8(stop.message.text));
            focusField(missing.front());
            return;
        }
    }
    FormFields fields(*this);
    FormResultPanel results(*this);
    // Returns when the run has ended, any prompts included. state_ is handed over because it keeps
    // the fin depth between a calculation and the report.
    CalculateOutcome outcome = calculate(fields, results, *dialogs_, state_);
    showResults(outcome, results.wrotePanel, results.wroteFin);
    schedules_->caseChanged(); // the depth just chosen is the base case's
    if (outcome.stop && outcome.stop->field) {
        // Can open the design conditions dialog and wait for it, so the results are put on show
        // first.
        goToStoppedField(*outcome.stop->field);
    }
    if (caseFiles_->isModified()) {
        recovery_->keep(); // with the width just chosen
    }
}

void Form1::outputClicked() {
    writeOutput(*handOver_);
}

void Form1::exportPdf() {
    // Follows the state of 输 出: while no book can be written, no PDF is either.
    if (outputButton_->isEnabled()) {
        writeOutput(*pdfHandOver_);
    }
}

// Shared by 输 出 and the PDF export, which differ only in who receives the document and in how the
// folder is found. A hand-over of neither kind gets no folder and is used as it is.
void Form1::writeOutput(DocumentHandOver& handOver) {
    tellWhenCityIsNotInTable();
    // Books are saved where the engineer keeps the project, asked once per case at 输 出;
    // a PDF goes to the same folder once the case has one, else to the default folder.
    if (auto* wordProcessor = dynamic_cast<WordProcessorHandOver*>(&handOver)) {
        QString folder = chooseReportFolder();
        // No folder was given: nothing is written.
        if (folder.isEmpty()) {
            return;
        }
        wordProcessor->setFolder(folder);
    } else if (auto* pdfFile = dynamic_cast<PdfFileHandOver*>(&handOver);
               pdfFile && !reportFolder_.isEmpty() && QDir(reportFolder_).exists() &&
               (reportFolderChosen_ || takenUnasked(reportFolder_, caseFiles_->path()))) {
        // Reached only when the case's folder is set and still exists, and was either chosen by
        // the engineer or passes takenUnasked() for this case file.
        pdfFile->setFolder(reportFolder_);
    }
    FormFields fields(*this);
    DocumentReportWriter writer(handOver);
    // Reads the inputs again from the window, together with the depth in state_. It can stop on a
    // field as a calculation does, and leads to that field in the same way.
    OutputOutcome outcome = writeReport(fields, *dialogs_, state_, writer);
    if (outcome.stop && outcome.stop->field) {
        goToStoppedField(*outcome.stop->field);
    }
}

void Form1::closeClicked() {
    close(); // asks about unsaved changes first
}

void Form1::aboutClicked() {
    QStringList lines{"本程序初版由glassfin开发组编写,并由glassfin开发组修订完善、编译生成。"};
    // Only addresses a build names: the project shows none it does not own.
    if (*program::contact) {
        lines << QString("使用中如有意见或建议,欢迎发送电子邮件至 %1。").arg(program::contact);
    }
    if (*program::homepage) {
        lines << QString("网址:%1").arg(program::homepage);
    }
    lines << QString("版本日期:2004-9-25  程序版本:%1").arg(program::version);
    // The codes named are those of the basis now chosen, so the text is put together at each
    // opening.
    lines << mode_->aboutCodes();
    Message about{utf8(lines.join('\r')), "关于 glassfin", Icon::Information};
    dialogs_->showMessage(about);
}

} // namespace glassfin::form
