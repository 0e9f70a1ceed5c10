#include "form/schedule_window.h"

#include "calc/files/bounded_file.h"
#include "calc/input/text_limits.h"
#include "calc/text/numbers.h"
#include "case/case_field_source.h"
#include "case/schedule_csv.h"
#include "case/schedule_results.h"
#include "case/schedule_xlsx.h"
#include "form/case_io.h"
#include "form/design_dialog.h"
#include "form/native_path.h"
#include "form/problem_texts.h"
#include "form/qt_dialogs.h"
#include "form/schedule_model.h"
#include "form/utf8_text.h"
#include "form/word_processor.h"
#include "report/command/schedule_book.h"
#include "report/output_outcome.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>

namespace glassfin::form {
namespace {

// As glassfin-cli reads a schedule.
constexpr std::size_t scheduleImportLimit = 64u << 20;

std::string utf8(const QString& text) {
    QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

const QColor failingColour(0xC0, 0x00, 0x00);
const QColor baseColour(0x90, 0x90, 0x90);

// Every input a row can give, in the main window's order, then the fin width.
std::vector<ScheduleColumn> allInputs() {
    std::vector<ScheduleColumn> columns;
    for (int i = 0; i < fieldCount; ++i) {
        columns.push_back({ScheduleColumn::Kind::field, static_cast<Field>(i)});
    }
    columns.push_back({ScheduleColumn::Kind::finWidth});
    return columns;
}

// A list field is edited as a list: its entries (the city table's cities for the city),
// with an empty entry first for "as the base case".
class ListDelegate : public QStyledItemDelegate {
  public:
    ListDelegate(const std::vector<ScheduleColumn>& columns,
                 const std::vector<CityClimateRecord>& records, QObject* parent)
        : QStyledItemDelegate(parent), columns_(columns), records_(records) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QStringList entries = entriesOf(index.column());
        if (entries.isEmpty()) {
            return QStyledItemDelegate::createEditor(parent, option, index);
        }
        auto* list = new QComboBox(parent);
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->addItem(QString());
        list->addItems(entries);
        return list;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            list->setCurrentText(index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* list = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, list->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

  private:
    QStringList entriesOf(int column) const {
        QStringList entries;
        int input = column - ScheduleWindow::firstInputColumn;
        if (input < 0 || input >= static_cast<int>(columns_.size()) ||
            columns_[static_cast<std::size_t>(input)].kind != ScheduleColumn::Kind::field) {
            return entries;
        }
        Field field = columns_[static_cast<std::size_t>(input)].field;
        if (field == Field::city) {
            for (const auto& record : records_) {
                entries << fromUtf8(record.city);
            }
        }
        for (std::string_view entry : listEntries(field)) {
            entries << fromUtf8(entry);
        }
        return entries;
    }
    const std::vector<ScheduleColumn>& columns_;
    const std::vector<CityClimateRecord>& records_;
};

QString headerOf(const ScheduleColumn& column) {
    return fromUtf8(columnHeading(column));
}

QString rowPlace(int line) {
    return QString("第%1行").arg(line);
}

} // namespace

ScheduleWindow::ScheduleWindow(Schedule& schedule, QWidget* parent)
    : QMainWindow(parent, Qt::Window), schedule_(schedule), columns_(allInputs()) {
    setObjectName("ScheduleWindow");
    setWindowTitle("立面计算表");
    headers_ = QStringList{headerOf({ScheduleColumn::Kind::label}), "控制验算", "比值", "结论"};
    for (const auto& column : columns_) {
        headers_ << headerOf(column);
    }
    headers_ << fromUtf8(depthSourceCaption);
    ScheduleModel::Cells cells;
    cells.rows = [this] { return static_cast<int>(schedule_.rows.size()); };
    cells.columns = [this] { return depthSourceColumn() + 1; };
    cells.data = [this](int row, int column, int role) { return cellData(row, column, role); };
    cells.heading = [this](int column, int role) { return headingData(column, role); };
    cells.rowHeading = [this](int row, int role) -> QVariant {
        if (role != Qt::DisplayRole) {
            return {};
        }
        return schedule_.rows.at(static_cast<std::size_t>(row)).line;
    };
    cells.editable = [this](int column) {
        return column == labelColumn ||
               (column >= firstInputColumn && column < depthSourceColumn());
    };
    cells.edit = [this](int row, int column, const QString& text) {
        return editCell(row, column, text);
    };
    model_ = new ScheduleModel(std::move(cells), this);
    table_ = new QTableView(this);
    table_->setObjectName("ScheduleTable");
    table_->setModel(model_);
    table_->setItemDelegate(new ListDelegate(columns_, records_, table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    setCentralWidget(table_);
    status_ = new QLabel(this);
    statusBar()->addWidget(status_, 1);
    buildToolBar();
    resize(1100, 480);
    scheduleReplaced();
}

// The view and its model read the window's rows: they go before the rows do.
ScheduleWindow::~ScheduleWindow() {
    delete table_;
    delete model_;
}

void ScheduleWindow::buildToolBar() {
    QToolBar* bar = addToolBar("立面计算表");
    bar->setObjectName("ScheduleToolBar");
    bar->setMovable(false);
    auto add = [&](const char* text, const char* name, auto run) {
        QAction* action = bar->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, run);
    };
    auto warn = [this](const QString& problem) {
        QMessageBox::warning(this, "立面计算表", problem);
    };
    add("导入", "ImportSchedule", [this, warn] {
        QString path = QFileDialog::getOpenFileName(this, "导入立面计算表", caseFolder(),
                                                    "立面计算表 (*.csv *.xlsx)");
        if (path.isEmpty()) {
            return;
        }
        if (auto problem = importChosen(path)) {
            warn(*problem);
        }
    });
    add("导出", "ExportSchedule", [this, warn] {
        QString path = QFileDialog::getSaveFileName(this, "导出立面计算表",
                                                    QDir(caseFolder()).filePath("立面计算表.xlsx"),
                                                    "Excel 工作簿 (*.xlsx);;CSV (*.csv)");
        if (!path.isEmpty()) {
            if (auto problem = exportFile(path)) {
                warn(*problem);
            }
        }
    });
    bar->addSeparator();
    add("新增行", "AddRow", [this] { addRow(); });
    add("删除行", "RemoveRow", [this] { removeRow(currentRow()); });
    add("复制行", "CopyRow", [this] { copyRow(currentRow()); });
    bar->addSeparator();
    add("计算书", "ScheduleBook", [this, warn] {
        if (auto problem = writeBook()) {
            warn(*problem);
        }
    });
    add("在主窗口中打开", "OpenRowInForm", [this] {
        if (int row = currentRow(); row >= 0) {
            emit openRowInForm(row);
        }
    });
    add("自动选型", "DesignRow", [this] { designRow(currentRow()); });
}

void ScheduleWindow::setBaseCase(CaseFields base) {
    base_ = std::move(base);
    CaseFields whole = base_;
    if (!whole.text(Field::W0) || !whole.text(Field::intensity)) {
        if (auto record =
                findCity(records_, std::string(CaseFieldSource(whole).text(Field::city)))) {
            takeCityValues(whole, *record);
        }
    }
    baseDepth_ = baseDepth(whole);
    recomputeAll();
}

void ScheduleWindow::scheduleReplaced() {
    rowsEdited_ = false;
    model_->reset([this] { recomputeRows(); });
    showStatus();
}

int ScheduleWindow::currentRow() const {
    QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

int ScheduleWindow::currentColumn() const {
    QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.column() : -1;
}

void ScheduleWindow::setCurrentCell(int row, int column) {
    table_->setCurrentIndex(model_->index(row, column));
}

int ScheduleWindow::columnOf(const ScheduleColumn& column) const {
    if (column.kind == ScheduleColumn::Kind::label) {
        return labelColumn;
    }
    auto at = std::find(columns_.begin(), columns_.end(), column);
    return at == columns_.end() ? -1 : firstInputColumn + static_cast<int>(at - columns_.begin());
}

std::string ScheduleWindow::unownedDepth(int row) const {
    if (row < 0 || row >= static_cast<int>(shown_.size())) {
        return {};
    }
    const RowShown& run = shown_[static_cast<std::size_t>(row)];
    return run.depthSource == DepthSource::row ? std::string() : run.depth.value_or("");
}

std::string ScheduleWindow::baseText(const ScheduleColumn& column) const {
    if (column.kind == ScheduleColumn::Kind::finWidth) {
        return base_.hr.value_or("");
    }
    if (column.kind == ScheduleColumn::Kind::label) {
        return {};
    }
    return std::string(CaseFieldSource(base_).text(column.field));
}

CaseFields ScheduleWindow::rowFields(int row) const {
    const ScheduleRow& r = schedule_.rows.at(static_cast<std::size_t>(row));
    CaseFields fields = rowCase(base_, r);
    if (!fields.text(Field::W0) || !fields.text(Field::intensity)) {
        std::string city = std::string(CaseFieldSource(fields).text(Field::city));
        if (auto record = findCity(records_, city)) {
            takeCityValues(fields, *record);
        }
    }
    // With the depth the row was checked with, so that the main window shows its result.
    if (row < static_cast<int>(shown_.size())) {
        const RowShown& shown = shown_[static_cast<std::size_t>(row)];
        RowRun ran;
        ran.depth = shown.depth;
        ran.depthSource = shown.depthSource;
        return ranCase(std::move(fields), ran);
    }
    return fields;
}

int ScheduleWindow::rowOfLine(int line) const {
    for (std::size_t i = 0; i < schedule_.rows.size(); ++i) {
        if (schedule_.rows[i].line == line) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ScheduleWindow::takeRowCase(int row, const CaseFields& whole) {
    ScheduleRow& r = schedule_.rows.at(static_cast<std::size_t>(row));
    bool changed = false;
    for (const ScheduleColumn& column : columns_) {
        bool lookedUp = column.kind == ScheduleColumn::Kind::field &&
                        (column.field == Field::W0 || column.field == Field::intensity ||
                         column.field == Field::acceleration);
        if (lookedUp) {
            continue;
        }
        bool depth = column.kind == ScheduleColumn::Kind::finWidth;
        std::string text = depth ? whole.hr.value_or("") : whole.text(column.field).value_or("");
        // A depth is the row's own once it is not the one the row would be given.
        std::string given = depth ? unownedDepth(row) : baseText(column);
        if (depth && !cellText(r, column).empty()) {
            given.clear();
        }
        std::string own = text == given ? std::string() : text;
        if (own != cellText(r, column)) {
            setCell(r, column, own);
            settleColumn(column);
            changed = true;
        }
    }
    if (changed) {
        recompute(row);
        model_->rowChanged(row);
        showStatus();
        emit scheduleEdited();
    }
}

void ScheduleWindow::designRow(int row) {
    if (row < 0 || row >= static_cast<int>(schedule_.rows.size())) {
        return;
    }
    CaseFields whole = rowFields(row);
    std::optional<AdoptedDesign> chosen = chooseDesign(CaseFieldSource(whole), this);
    if (!chosen) {
        return;
    }
    // The second plies are the adopted build-up's, or none.
    for (Field ply : {Field::panelPlyKind, Field::t2, Field::finPlyKind, Field::finT2}) {
        whole.text(ply).reset();
    }
    for (const BuildUpKey& key : chosen->keys) {
        whole.text(key.field) = key.text;
    }
    whole.hr = general(chosen->hr);
    takeRowCase(row, whole);
}

RowRun ScheduleWindow::runRow(int row) const {
    const ScheduleRow& r = schedule_.rows.at(static_cast<std::size_t>(row));
    CaseFields fields = rowCase(base_, r);
    if (!fields.text(Field::W0) || !fields.text(Field::intensity)) {
        std::string city = std::string(CaseFieldSource(fields).text(Field::city));
        if (auto record = findCity(records_, city)) {
            takeCityValues(fields, *record);
        }
    }
    if (!fields.text(Field::W0) || !fields.text(Field::intensity)) {
        std::optional<ScheduleColumn> city;
        if (r.fields.text(Field::city)) {
            city = ScheduleColumn{ScheduleColumn::Kind::field, Field::city};
        }
        return unusableRow(r, cityMissingReason(r, CaseFieldSource(fields).text(Field::city)),
                           city);
    }
    return calculateRow(r, std::move(fields), baseDepth_);
}

std::vector<RowRun> ScheduleWindow::fullRuns() const {
    std::vector<RowRun> runs;
    runs.reserve(schedule_.rows.size());
    for (int row = 0; row < static_cast<int>(schedule_.rows.size()); ++row) {
        runs.push_back(runRow(row));
    }
    return runs;
}

void ScheduleWindow::recompute(int row) {
    RowRun run = runRow(row);
    std::optional<CaseVerdict> verdict = rowVerdict(run);
    const CheckRecord* governing = verdict && verdict->governing ? &*verdict->governing : nullptr;
    RowShown& shown = shown_.at(static_cast<std::size_t>(row));
    shown.end = run.end;
    shown.passes = run.passes();
    shown.governing = governing ? std::string(governing->what) : std::string();
    shown.ratio = verdict ? verdict->governingRatio() : std::nullopt;
    shown.verdict = verdictText(run);
    shown.depth = std::move(run.depth);
    shown.depthSource = run.depthSource;
    shown.reason = std::move(run.reason);
    shown.column = run.column;
    shown.line = run.line;
}

void ScheduleWindow::recomputeRows() {
    shown_.clear();
    shown_.resize(schedule_.rows.size());
    for (int row = 0; row < static_cast<int>(schedule_.rows.size()); ++row) {
        recompute(row);
    }
}

void ScheduleWindow::recomputeAll() {
    recomputeRows();
    model_->allChanged();
    showStatus();
}

QVariant ScheduleWindow::headingData(int column, int role) const {
    if (role == Qt::DisplayRole) {
        return column < headers_.size() ? headers_[column] : QVariant();
    }
    if (role != Qt::ToolTipRole || column >= headers_.size()) {
        return {};
    }
    // Each header's whole text, which a narrow column cuts, with the key a CSV may head it by.
    if (column == depthSourceColumn()) {
        return QString("%1(%2):本行 / 基准案例 / 计算取整")
            .arg(headers_[column], fromUtf8(depthSourceKey));
    }
    if (column >= firstInputColumn) {
        return QString("%1(%2)").arg(
            headers_[column],
            fromUtf8(columnKey(columns_[static_cast<std::size_t>(column - firstInputColumn)])));
    }
    return headers_[column];
}

QVariant ScheduleWindow::cellData(int row, int column, int role) const {
    const ScheduleRow& r = schedule_.rows.at(static_cast<std::size_t>(row));
    const RowShown& run = shown_.at(static_cast<std::size_t>(row));
    bool text = role == Qt::DisplayRole || role == Qt::EditRole;
    if (column == labelColumn) {
        return text ? QVariant(fromUtf8(r.label())) : QVariant();
    }
    if (column >= governingColumn && column <= verdictColumn) {
        if (role == Qt::ForegroundRole) {
            return run.passes ? QVariant() : QVariant(QBrush(failingColour));
        }
        if (!text && !(role == Qt::ToolTipRole && column == verdictColumn)) {
            return {};
        }
        if (column == governingColumn) {
            return fromUtf8(run.governing);
        }
        if (column == ratioColumn) {
            return run.ratio ? QString::number(*run.ratio, 'f', 3) : QString();
        }
        return fromUtf8(run.verdict);
    }
    if (column == depthSourceColumn()) {
        bool shown = run.depth || !cellText(r, {ScheduleColumn::Kind::finWidth}).empty();
        return text && shown ? QVariant(fromUtf8(depthSourceText(run.depthSource))) : QVariant();
    }
    const ScheduleColumn& input = columns_.at(static_cast<std::size_t>(column - firstInputColumn));
    std::string own = cellText(r, input);
    bool depth = input.kind == ScheduleColumn::Kind::finWidth;
    if (role == Qt::ToolTipRole) {
        if (!own.empty()) {
            return {};
        }
        return depth && run.depthSource == DepthSource::rounded ? "所需肋宽按计算取整"
                                                                : QString("取自基准案例");
    }
    // A row without its own depth shows the one it was checked with.
    std::string base = depth ? unownedDepth(row) : baseText(input);
    if (role == Qt::ForegroundRole) {
        // What the row takes from the base case, or repeats of it, is grey.
        bool likeBase = own.empty() || (!depth && own == base);
        return likeBase ? QVariant(QBrush(baseColour)) : QVariant();
    }
    return text ? QVariant(fromUtf8(own.empty() ? base : own)) : QVariant();
}

bool ScheduleWindow::editCell(int row, int column, const QString& edited) {
    ScheduleRow& r = schedule_.rows.at(static_cast<std::size_t>(row));
    std::string text = utf8(edited);
    if (column == labelColumn) {
        if (text == r.label()) {
            return false;
        }
        if (exceedsBookTextLimit(text)) {
            // Refused as an import refuses it; the label stays as it was.
            QMessageBox::warning(
                this, "立面计算表",
                fromUtf8(bookTextTooLong("第" + std::to_string(row + 1) + "行 名称")));
            return false;
        }
        r.setLabel(text);
    } else if (column >= firstInputColumn && column < depthSourceColumn()) {
        const ScheduleColumn& input =
            columns_.at(static_cast<std::size_t>(column - firstInputColumn));
        // The base case's own text (or the depth given), left as shown, is no text of the row.
        std::string shown =
            input.kind == ScheduleColumn::Kind::finWidth ? unownedDepth(row) : baseText(input);
        std::string own = cellText(r, input);
        if ((own.empty() && text == shown) || text == own) {
            return false;
        }
        setCell(r, input, text);
        settleColumn(input);
    } else {
        return false;
    }
    rowsEdited_ = true;
    recompute(row);
    model_->rowChanged(row);
    showStatus();
    emit scheduleEdited();
    return true;
}

void ScheduleWindow::settleColumns() {
    std::vector<ScheduleColumn> given{{ScheduleColumn::Kind::label}};
    for (const ScheduleColumn& column : columns_) {
        bool any =
            std::any_of(schedule_.rows.begin(), schedule_.rows.end(),
                        [&](const ScheduleRow& row) { return !cellText(row, column).empty(); });
        if (any) {
            given.push_back(column);
        }
    }
    schedule_.columns = std::move(given);
}

void ScheduleWindow::settleColumn(const ScheduleColumn& column) {
    auto& given = schedule_.columns;
    bool listed = std::find(given.begin(), given.end(), column) != given.end();
    bool any = std::any_of(schedule_.rows.begin(), schedule_.rows.end(),
                           [&](const ScheduleRow& row) { return !cellText(row, column).empty(); });
    // As settleColumns lists them, in the window's order after the label, the other columns
    // keeping whether they are given: only this column's cells are looked at.
    std::vector<ScheduleColumn> settled{{ScheduleColumn::Kind::label}};
    for (const ScheduleColumn& input : columns_) {
        bool wanted =
            input == column ? any : std::find(given.begin(), given.end(), input) != given.end();
        if (wanted) {
            settled.push_back(input);
        }
    }
    if (any != listed || settled != given) {
        given = std::move(settled);
    }
}

void ScheduleWindow::addRow() {
    ScheduleRow row;
    row.line = schedule_.rows.empty() ? 1 : schedule_.rows.back().line + 1;
    int at = static_cast<int>(schedule_.rows.size());
    model_->beginInsertRows({}, at, at);
    schedule_.rows.push_back(row);
    shown_.emplace_back();
    recompute(at);
    model_->endInsertRows();
    settleColumns();
    showStatus();
    rowsEdited_ = true;
    emit scheduleEdited();
}

void ScheduleWindow::copyRow(int row) {
    if (row < 0 || row >= static_cast<int>(schedule_.rows.size())) {
        return;
    }
    ScheduleRow copy = schedule_.rows[static_cast<std::size_t>(row)];
    copy.line = schedule_.rows.back().line + 1;
    // Only the copy is run: the other rows are as they were.
    model_->beginInsertRows({}, row + 1, row + 1);
    schedule_.rows.insert(schedule_.rows.begin() + row + 1, std::move(copy));
    shown_.emplace(shown_.begin() + row + 1);
    recompute(row + 1);
    model_->endInsertRows();
    showStatus();
    rowsEdited_ = true;
    emit scheduleEdited();
}

void ScheduleWindow::removeRow(int row) {
    if (row < 0 || row >= static_cast<int>(schedule_.rows.size())) {
        return;
    }
    std::vector<ScheduleColumn> given;
    for (const ScheduleColumn& column : columns_) {
        if (!cellText(schedule_.rows[static_cast<std::size_t>(row)], column).empty()) {
            given.push_back(column);
        }
    }
    model_->beginRemoveRows({}, row, row);
    schedule_.rows.erase(schedule_.rows.begin() + row);
    shown_.erase(shown_.begin() + row);
    model_->endRemoveRows();
    for (const ScheduleColumn& column : given) {
        settleColumn(column);
    }
    showStatus();
    rowsEdited_ = true;
    emit scheduleEdited();
}

std::optional<QString> ScheduleWindow::importChosen(const QString& path) {
    Import how = Import::replace;
    if (rowsEdited_ && !schedule_.rows.empty()) {
        // Rows typed here are not thrown away unasked.
        QMessageBox ask(QMessageBox::Question, "导入立面计算表",
                        "表中的行已经修改。导入的行替换现有的行,还是追加在其后?",
                        QMessageBox::NoButton, this);
        QAbstractButton* replace = ask.addButton("替换", QMessageBox::DestructiveRole);
        QAbstractButton* append = ask.addButton("追加", QMessageBox::AcceptRole);
        QPushButton* cancel = ask.addButton("取消", QMessageBox::RejectRole);
        ask.setDefaultButton(cancel);
        ask.exec();
        if (ask.clickedButton() == append) {
            how = Import::append;
        } else if (ask.clickedButton() != replace) {
            return std::nullopt;
        }
    }
    return importFile(path, how);
}

std::optional<QString> ScheduleWindow::importFile(const QString& path, Import how) {
    // Bounded: a FIFO would freeze the window, a link to /dev/zero exhaust its memory.
    FileRead file = readBoundedFile(nativePath(path), scheduleImportLimit);
    if (!file.bytes) {
        return file.fault == FileFault::TooLarge
                   ? QString("%1 大于 64 MB,不是立面计算表。").arg(path)
                   : QString("无法读取 %1:%2").arg(path, fileReadProblem(file));
    }
    std::string content = std::move(*file.bytes);
    ScheduleRead read = QFileInfo(path).suffix().compare("xlsx", Qt::CaseInsensitive) == 0
                            ? readScheduleXlsx(content)
                            : readScheduleCsv(std::move(content));
    if (!read.schedule) {
        return QString("无法导入 %1:\n%2").arg(path, fromUtf8(read.problem));
    }
    bool edited = rowsEdited_;
    if (how == Import::append) {
        // The rows read follow the rows here, numbered on from them.
        int last = schedule_.rows.empty() ? 0 : schedule_.rows.back().line;
        for (ScheduleRow& row : read.schedule->rows) {
            row.line += last;
            schedule_.rows.push_back(std::move(row));
        }
        settleColumns();
    } else {
        schedule_ = std::move(*read.schedule);
        edited = false;
    }
    scheduleReplaced();
    rowsEdited_ = edited; // rows appended to edited ones are still to be kept
    emit scheduleEdited();
    return std::nullopt;
}

std::optional<QString> ScheduleWindow::exportFile(const QString& path) const {
    OutputTable results = resultTable(schedule_, fullRuns());
    std::optional<std::string> bytes;
    std::string problem;
    if (QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) == 0) {
        bytes = csvText(results);
    } else {
        bytes = xlsxBytes(results, problem, nativePath(path));
    }
    if (!bytes) {
        return QString("无法导出:%1").arg(fromUtf8(problem));
    }
    if (auto failed = saveWhole(path, QByteArray::fromStdString(*bytes))) {
        return QString("无法导出到 %1:%2").arg(path, *failed);
    }
    return std::nullopt;
}

std::optional<QString> ScheduleWindow::writeBook() {
    if (!handOver_) {
        return QString("没有可以打开计算书的程序。");
    }
    if (auto unusable = firstUnusableRow()) {
        return *unusable + "\n有不能计算的行时不写计算书。";
    }
    if (auto* wordProcessor = dynamic_cast<WordProcessorHandOver*>(handOver_);
        wordProcessor && !caseFolder().isEmpty()) {
        wordProcessor->setFolder(caseFolder());
    }
    if (schedule_.rows.size() > facadeBookRowLimit) {
        return QString("计算书最多容纳%1行,本表有%2行;请把立面计算表分成几个表。")
            .arg(facadeBookRowLimit)
            .arg(schedule_.rows.size());
    }
    FacadeBook kind = FacadeBook::full;
    if (defaultFacadeBook(schedule_.rows.size()) == FacadeBook::summary) {
        std::optional<FacadeBook> chosen = chooseBook();
        if (!chosen) {
            return std::nullopt;
        }
        kind = *chosen;
    }
    std::vector<CaseFields> rowCases;
    for (int row = 0; row < static_cast<int>(schedule_.rows.size()); ++row) {
        rowCases.push_back(rowFields(row));
    }
    std::vector<RowRun> runs = fullRuns();
    book::Book book = scheduleBook(base_, schedule_, rowCases, runs, kind);
    // As 输 出 ends: the problem, or where the book is with 打开所在文件夹.
    std::optional<Message> problem =
        handOver_->handOverBook(book, scheduleBookMetadata(base_, schedule_));
    QtDialogs(this).showMessage(
        problem ? *problem : outputSuccess(handOver_->location(), !handOver_->opensDocument()));
    return std::nullopt;
}

std::optional<FacadeBook> ScheduleWindow::chooseBook() {
    BookPages pages = estimatedPages(base_, fullRuns());
    QMessageBox ask(QMessageBox::Question, "立面计算书",
                    QString("本表有%1行。汇总计算书约%2页:封面、设计依据、立面计算汇总与控制行的"
                            "完整计算;完整计算书约%3页:每行一章。")
                        .arg(schedule_.rows.size())
                        .arg(pages.summary)
                        .arg(pages.full),
                    QMessageBox::NoButton, this);
    QPushButton* summary = ask.addButton("汇总计算书", QMessageBox::AcceptRole);
    QAbstractButton* full = ask.addButton("完整计算书", QMessageBox::AcceptRole);
    ask.addButton("取消", QMessageBox::RejectRole);
    ask.setDefaultButton(summary);
    ask.exec();
    if (ask.clickedButton() == summary) {
        return FacadeBook::summary;
    }
    if (ask.clickedButton() == full) {
        return FacadeBook::full;
    }
    return std::nullopt;
}

std::optional<QString> ScheduleWindow::firstUnusableRow() {
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const RowShown& run = shown_[i];
        if (run.end != RowEnd::unusable) {
            continue;
        }
        int column = run.column ? columnOf(*run.column) : -1;
        setCurrentCell(static_cast<int>(i), column >= 0 ? column : verdictColumn);
        return rowPlace(run.line) + " " + fromUtf8(run.reason);
    }
    return std::nullopt;
}

void ScheduleWindow::showStatus() {
    std::size_t failing = 0;
    for (const RowShown& run : shown_) {
        failing += run.passes ? 0 : 1;
    }
    status_->setText(QString("%1 种板块,%2 种不满足").arg(shown_.size()).arg(failing));
}

} // namespace glassfin::form
