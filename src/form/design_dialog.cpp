/*
 * Offers the catalogue's build-ups for the form's case and hands back the one adopted.
 * chooseDesign() reads the catalogue and runs the dialog, whose constructor copies the case,
 * builds the widgets and makes a first search. A change of filter runs search() again; it replaces
 * found_ and at once calls fillTable(), because rows_ points into found_. The rank cell of each
 * table row carries its index in rows_, so a selection still leads to its option after the user
 * has sorted the table. Separately, OfferedWidthDialogs wraps another Dialogs and puts an adopted
 * depth into the next prompt.
 */
#include "form/design_dialog.h"

#include "calc/design/catalogue_location.h"
#include "calc/input/messages.h"
#include "calc/text/numbers.h"
#include "case/catalogue_file.h"
#include "form/utf8_text.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace glassfin::form {
namespace {

// The search's own limits, said where its results are shown.
constexpr const char* limitsText =
    "只在选型表的组合中搜索,只做本计算依据的验算;不考虑价格、供货,也不知道工厂能钢化、"
    "夹层的最大尺寸(可在选型表中为每一项给出 maxA、maxB)。";

// A cell that sorts by its number, not by its text.
class NumberItem : public QTableWidgetItem {
  public:
    NumberItem(double value, const QString& text) : QTableWidgetItem(text), value_(value) {}
    // Called by the table's sort. As text "1000" would come before "250"; here 250 comes first.
    // Against a plain item it falls back to Qt's comparison by text.
    bool operator<(const QTableWidgetItem& other) const override {
        if (const auto* number = dynamic_cast<const NumberItem*>(&other)) {
            return value_ < number->value_;
        }
        return QTableWidgetItem::operator<(other);
    }

  private:
    double value_;
};

QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// A check without a ratio (left undone) reads "—" and sorts below every ratio.
std::unique_ptr<NumberItem> ratioItem(const CheckRecord& record) {
    std::optional<double> ratio = shownRatio(record);
    // The cell sorts by the unrounded ratio, so 0.9996 reads "1.000" and still sorts below a true
    // 1.
    return std::make_unique<NumberItem>(ratio.value_or(-1),
                                        ratio ? fixed(*ratio, 3) : QString("—"));
}

// The check ids of the options, in the order the calculation reaches them.
std::vector<CheckId> checkColumns(const std::vector<const DesignOption*>& rows) {
    // A union in first-seen order: rows with checks A, B and A, C give the columns A, B, C. An
    // option need not have every column's check.
    std::vector<CheckId> ids;
    for (const DesignOption* option : rows) {
        for (const CheckRecord& check : option->checks) {
            if (!hasSameCheck(ids, check.id)) {
                ids.push_back(check.id);
            }
        }
    }
    return ids;
}

// Beyond the roles Qt uses itself, so the stored index affects neither the text shown nor the
// sorting.
constexpr int optionRole = Qt::UserRole + 1;

} // namespace

CaseSnapshotHolder::CaseSnapshotHolder(const FieldSource& fields)
    : decimalPoint_(fields.decimalPoint()) {
    // Each text is copied into a string of its own, since the view a source returns may last only
    // until that field is read again.
    for (int i = 0; i < fieldCount; ++i) {
        texts_[static_cast<std::size_t>(i)] = fields.text(static_cast<Field>(i));
    }
}

std::optional<AdoptedDesign> chooseDesign(const FieldSource& caseFields, QWidget* parent) {
    auto path = findCatalogue(QCoreApplication::applicationDirPath().toStdString());
    CatalogueRead read = readCatalogueFile(path);
    if (!read.catalogue) {
        QMessageBox::warning(parent, warningTitle,
                             "无法读取选型表:\n" + QString::fromStdString(read.problem));
        return std::nullopt;
    }
    DesignDialog dialog(caseFields, std::move(*read.catalogue), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt; // 取消: nothing changes
    }
    // adopted() refers into the local dialog; the return by value copies it before the dialog is
    // destroyed.
    return dialog.adopted();
}

DesignDialog::DesignDialog(const FieldSource& caseFields, Catalogue catalogue, QWidget* parent)
    : QDialog(parent), snapshot_(caseFields), catalogue_(std::move(catalogue)) {
    setObjectName("DesignDialog");
    setWindowTitle("自动选型");

    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    keepPanelKind_ = new QCheckBox("保持本工程面板种类", this);
    keepPanelKind_->setObjectName("KeepPanelKind");
    // Set before the signals are connected, so starting from the default filter does not trigger a
    // search.
    keepPanelKind_->setChecked(filters_.keepPanelKind);
    laminatedFins_ = new QCheckBox("玻璃肋只用夹层", this);
    laminatedFins_->setObjectName("LaminatedFinsOnly");
    laminatedPanels_ = new QCheckBox("面板只用夹层", this);
    laminatedPanels_->setObjectName("LaminatedPanelsOnly");
    maxDepth_ = new QLineEdit(this);
    maxDepth_->setObjectName("MaxFinDepth");
    // Only a placeholder: an untouched box reads as empty, and search() then sets no depth in the
    // filters.
    maxDepth_->setPlaceholderText(fromUtf8(general(catalogue_.maxDepth)));
    filters->addWidget(keepPanelKind_);
    filters->addWidget(laminatedFins_);
    filters->addWidget(laminatedPanels_);
    filters->addWidget(new QLabel("最大肋宽(mm)", this));
    filters->addWidget(maxDepth_);
    layout->addLayout(filters);
    filterProblem_ = new QLabel(this);
    filterProblem_->setObjectName("FilterProblem");
    layout->addWidget(filterProblem_);
    for (QCheckBox* box : {keepPanelKind_, laminatedFins_, laminatedPanels_}) {
        connect(box, &QCheckBox::toggled, this, &DesignDialog::search);
    }
    // Raised on Return or on leaving the box, not at each key, so the "3" of a half-typed "300" is
    // not searched for.
    connect(maxDepth_, &QLineEdit::editingFinished, this, &DesignDialog::search);
    summary_ = new QLabel(this);
    summary_->setObjectName("DesignSummary");
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    table_ = new QTableWidget(this);
    table_->setObjectName("DesignOptions");
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(table_);
    auto* limits = new QLabel(limitsText, this);
    limits->setObjectName("DesignLimits");
    limits->setWordWrap(true);
    layout->addWidget(limits);

    auto* buttons = new QDialogButtonBox(this);
    adopt_ = buttons->addButton("采用", QDialogButtonBox::AcceptRole);
    adopt_->setObjectName("AdoptButton");
    QPushButton* cancel = buttons->addButton("取消", QDialogButtonBox::RejectRole);
    cancel->setObjectName("CancelButton");
    // Goes to adoptSelected() and not straight to accept(), so the dialog closes as accepted only
    // when a row is selected.
    connect(adopt_, &QPushButton::clicked, this, &DesignDialog::adoptSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Needs all the widgets above: it reads the filters and fills the table and summary. The
    // selection signal is connected only afterwards, which is why the button's first state is set
    // by hand below.
    search();
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { adopt_->setEnabled(selectedOption() != nullptr); });
    adopt_->setEnabled(selectedOption() != nullptr);
    resize(900, 480);
}

// Reads the filters from the widgets and checks them before touching any member, so filters_,
// found_ and the table keep describing the same search when the depth is rejected.
void DesignDialog::search() {
    DesignFilters filters{keepPanelKind_->isChecked(), laminatedFins_->isChecked(),
                          laminatedPanels_->isChecked(), std::nullopt};
    QString depth = maxDepth_->text().trimmed();
    if (!depth.isEmpty()) {
        // The decimal mark passed is a point, whatever decimalPoint() the case's source gives.
        // Zero, negative and infinite depths are refused along with text that is no number.
        auto value = localeNumber(depth.toStdString(), ".");
        if (!value || !std::isfinite(*value) || *value <= 0) {
            // The last search stands: nothing is half-changed by a mistyped depth.
            filterProblem_->setText("最大肋宽须为大于 0 的数(mm)");
            return;
        }
        filters.maxDepth = *value;
    }
    filterProblem_->clear();
    filters_ = filters;
    // Replacing found_ leaves the pointers in rows_ without their options until fillTable()
    // rebuilds them, so nothing may use rows_ between these two calls.
    found_ = searchDesigns(snapshot_, catalogue_, shownOptions, filters_);
    fillTable();
}

void DesignDialog::fillTable() {
    // With sorting on, setting a cell of the sorted column could move its row at once, and the
    // row's remaining cells would land in another row.
    table_->setSortingEnabled(false);
    table_->clearContents();
    rows_.clear();
    QString combinations = QString("选型表:%1 种面板 × %2 种玻璃肋,共 %3 种组合。")
                               .arg(catalogue_.panels.size())
                               .arg(catalogue_.fins.size())
                               .arg(catalogue_.combinations());
    for (const DesignOption& option : found_.options) {
        // Points into found_.options, so found_ must not change while these rows are in use.
        rows_.push_back(&option);
    }
    if (found_.leastFailing) {
        rows_.push_back(&*found_.leastFailing);
    }
    if (found_.stop || found_.firstEntryStop) {
        // A stop of the whole search is told in preference to the first entry's.
        const InputStop& stop = found_.stop ? *found_.stop : *found_.firstEntryStop;
        summary_->setText(combinations + "无法选型:" + fromUtf8(stop.message.text));
    } else if (found_.options.empty()) {
        QString text = combinations + "没有满足全部验算的组合;下面是最接近的一种(不满足的"
                                      "验算项数最少、再控制比值最小),其控制验算不满足。";
        for (const FixedCheck& fixed : found_.fixedChecks) {
            text += "\n" + fromUtf8(fixed.advice);
        }
        summary_->setText(text);
    } else {
        QString text = combinations + QString("满足全部验算的(最轻的 %1 种)按每平方米幕墙的玻璃"
                                              "重量由轻到重排列(可按任一列排序)。")
                                          .arg(found_.options.size());
        for (const PassedOver& passed : found_.passedOver) {
            text += "\n" + fromUtf8(passedOverText(catalogue_, passed));
        }
        summary_->setText(text);
    }

    // The check columns come from the rows just collected, so their number can differ from one
    // search to the next; with no rows only the seven fixed columns remain.
    std::vector<CheckId> ids = checkColumns(rows_);
    QStringList headers{"排名",        "面板",     "玻璃肋",  "肋宽(mm)",
                        "重量(kN/m²)", "控制验算", "控制比值"};
    for (CheckId id : ids) {
        headers << fromUtf8(ratioSymbols(id));
    }
    table_->setColumnCount(static_cast<int>(headers.size()));
    table_->setHorizontalHeaderLabels(headers);
    table_->setRowCount(static_cast<int>(rows_.size()));
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const DesignOption& option = *rows_[r];
        int row = static_cast<int>(r);
        bool ranked = option.passes;
        // A passing first row sorts as 1 and reads "1". A failing one gets 1e9 added and reads
        // "—", which keeps it below the passing rows when ranks ascend.
        auto* rank = new NumberItem(static_cast<double>(r + 1) + (ranked ? 0 : 1e9),
                                    ranked ? QString::number(r + 1) : "—");
        // The index in rows_ travels with the cell when the table is sorted; the visual row number
        // would not identify the option.
        rank->setData(optionRole, static_cast<qulonglong>(r));
        table_->setItem(row, 0, rank);
        table_->setItem(
            row, 1, new QTableWidgetItem(fromUtf8(buildUpText(catalogue_.panels[option.panel]))));
        table_->setItem(row, 2,
                        new QTableWidgetItem(fromUtf8(buildUpText(catalogue_.fins[option.fin]))));
        table_->setItem(row, 3, new NumberItem(option.hr, fromUtf8(general(option.hr))));
        table_->setItem(row, 4, new NumberItem(option.weight, fixed(option.weight, 3)));
        const CheckRecord& governs = option.governingCheck();
        table_->setItem(row, 5, new QTableWidgetItem(fromUtf8(governs.what)));
        // The table takes ownership of the items it is given, hence release().
        table_->setItem(row, 6, ratioItem(governs).release());
        for (std::size_t c = 0; c < ids.size(); ++c) {
            const CheckRecord* check = findSameCheck(option.checks, ids[c]);
            // This option has no such check: the cell stays empty, unlike the "—" of a check that
            // has no ratio.
            if (!check) {
                continue;
            }
            auto* cell = ratioItem(*check).release();
            cell->setToolTip(QString::fromStdString(checkSummary(*check)));
            if (failsCase(*check)) {
                cell->setForeground(Qt::red);
            }
            // Offset by the seven fixed headers: the first check stands in column 7.
            table_->setItem(row, static_cast<int>(7 + c), cell);
        }
    }
    table_->setSortingEnabled(true);
    // Each search returns to rank order, whatever column the user had sorted by.
    table_->sortByColumn(0, Qt::AscendingOrder);
    table_->resizeColumnsToContents();
    if (!rows_.empty()) {
        // After the sort, so that the row selected is the one ranked first.
        table_->selectRow(0);
    }
}

// Maps the selected visual row back through the index kept in its rank cell. Null when nothing is
// selected or the index lies outside rows_.
const DesignOption* DesignDialog::selectedOption() const {
    auto selected = table_->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return nullptr;
    }
    QTableWidgetItem* first = table_->item(selected.front().row(), 0);
    auto index = first->data(optionRole).toULongLong();
    return index < rows_.size() ? rows_[index] : nullptr;
}

void DesignDialog::adoptSelected() {
    if (const DesignOption* option = selectedOption()) {
        // Takes keys and depth out of the option, so the result does not depend on found_, which
        // goes with the dialog.
        adopted_ = AdoptedDesign{optionKeys(catalogue_, *option), option->hr};
        accept();
    }
}

// With a depth of 400, a prompt offering "350" offers "400" instead, and one offering "450" keeps
// it. An offer that cannot be read as a number is replaced too. The depth is spent by the first
// prompt either way, so a later one shows its own answer unless offer() sets another.
std::optional<std::string> OfferedWidthDialogs::prompt(const Prompt& prompt) {
    Prompt offered = prompt;
    if (width_) {
        auto own = localeNumber(prompt.defaultAnswer, ".");
        if (!own || *width_ >= *own) {
            offered.defaultAnswer = general(*width_);
        }
        width_.reset();
    }
    return inner_->prompt(offered);
}

} // namespace glassfin::form
