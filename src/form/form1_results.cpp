// The window's results: shown as current only when they are those of a completed run of the
// case as it stands, grey with the reason otherwise; 输 出 follows them.

#include "calc/basis2021/support_height.h"
#include "calc/checks/case_verdict.h"
#include "calc/text/numbers.h"
#include "form/form1.h"
#include "form/result_tips.h"
#include "form/utf8_text.h"
#include "report/basis2021/book_writing.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>

#include <algorithm>

namespace glassfin::form {
namespace {

void colour(QLabel* label, const char* name) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(name));
    label->setPalette(palette);
}

// Why a run that did not reach its end left no current result.
QString unfinishedReason(const CalculateOutcome& outcome) {
    if (!outcome.stop) {
        return cancelledTip;
    }
    return stoppedTipLead + QString::fromStdString(outcome.stop->message.text).replace('\r', ' ');
}

constexpr int tableRows = 12; // every check of a case, without a scroll bar

QString withUnit(double value, const CheckRecord& record) {
    return fromUtf8(resultNumber(value)) + checkUnitText(checkUnit(record.id));
}

// The row of a check: item, clause, value, limit, ratio, verdict.
QStringList rowOf(const CheckRecord& r) {
    // A check left undone has no values of its own: the zeros it holds are no result.
    if (r.verdict == Verdict::notComputed) {
        return {
            fromUtf8(r.what), fromUtf8(r.clause), "—", "—", "—", fromUtf8(book::verdictText(r))};
    }
    bool minimum = isMinimumCheck(r.id);
    bool noLimit = r.verdict == Verdict::notCovered;
    std::optional<double> ratio = shownRatio(r);
    QString value = withUnit(minimum ? r.capacity : r.demand, r);
    QString limit = noLimit   ? QString("—")
                    : minimum ? "≥" + withUnit(r.demand, r)
                              : withUnit(r.capacity, r);
    return {fromUtf8(r.what),
            fromUtf8(r.clause),
            value,
            limit,
            ratio && !noLimit ? fromUtf8(resultNumber(*ratio)) : QString("—"),
            fromUtf8(book::verdictText(r))};
}

// The governing check first, the others by falling ratio.
std::vector<const CheckRecord*> tableOrder(std::span<const CheckRecord> records,
                                           const glassfin::CaseVerdict& verdict) {
    std::vector<const CheckRecord*> order;
    for (const CheckRecord& r : records) {
        order.push_back(&r);
    }
    // A check without a ratio shown goes below every one with.
    auto ratioOf = [](const CheckRecord* r) { return shownRatio(*r).value_or(-1); };
    std::stable_sort(order.begin(), order.end(), [&](const CheckRecord* a, const CheckRecord* b) {
        bool aFirst = verdict.governs(records, *a);
        bool bFirst = verdict.governs(records, *b);
        if (aFirst != bFirst) {
            return aFirst;
        }
        return ratioOf(a) > ratioOf(b);
    });
    return order;
}

} // namespace

void Form1::buildResultsTable(QWidget* parent) {
    ResultsPanel = new QWidget(parent);
    ResultsPanel->setObjectName("ResultsPanel");
    CaseVerdict = new QLabel(ResultsPanel);
    CaseVerdict->setObjectName("CaseVerdict");
    CaseVerdict->setAccessibleName("CaseVerdict");
    QFont bold = CaseVerdict->font();
    bold.setBold(true);
    CaseVerdict->setFont(bold);
    int lineHeight = CaseVerdict->fontMetrics().height() + 6;
    CaseVerdict->setGeometry(8, 2, client_->width() - 16, lineHeight);
    ResultsTable = new QTableWidget(0, 6, ResultsPanel);
    ResultsTable->setObjectName("ResultsTable");
    ResultsTable->setAccessibleName("ResultsTable");
    ResultsTable->setHorizontalHeaderLabels({"验算项目", "条文", "计算值", "限值", "比值", "结论"});
    ResultsTable->verticalHeader()->setVisible(false);
    ResultsTable->verticalHeader()->setDefaultSectionSize(lineHeight);
    ResultsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultsTable->setSelectionMode(QAbstractItemView::NoSelection);
    ResultsTable->setFocusPolicy(Qt::NoFocus);
    ResultsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ResultsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = client_->width() - 16;
    const int weights[] = {19, 17, 14, 13, 8, 29}; // the verdict may say why
    int used = 0;
    for (int column = 0; column < 6; ++column) {
        int w = column == 5 ? width - 2 - used : width * weights[column] / 100;
        ResultsTable->setColumnWidth(column, w);
        used += w;
    }
    int headerHeight = ResultsTable->horizontalHeader()->sizeHint().height();
    ResultsTable->setGeometry(8, 2 + lineHeight, width, headerHeight + tableRows * lineHeight + 2);
    ResultsPanel->setGeometry(0, client_->height(), client_->width(),
                              ResultsTable->geometry().bottom() + 8);
    ResultsPanel->setVisible(false);
}

void Form1::showResultsTable() {
    bool stale = !staleReason_.isEmpty();
    // The checks of the 2021 lines shown, which a 2003 run leaves none of.
    std::span<const CheckRecord> records = checks_;
    if (basis_ != Basis::code2021 || (lines33_.empty() && lines34_.empty())) {
        records = {};
    }
    auto colourOf = [stale](bool fails) {
        return stale ? QColor("gray") : fails ? QColor("red") : QColor(Qt::black);
    };
    // A verdict naming many checks left undone is cut to the line with "…"; the whole of it
    // stands in the tooltip, and every check has its row below.
    glassfin::CaseVerdict caseResult = caseVerdict(records);
    QString verdict = records.empty() ? QString() : fromUtf8(caseResult.line());
    QString shown = CaseVerdict->fontMetrics().elidedText(verdict, Qt::ElideRight,
                                                          CaseVerdict->contentsRect().width());
    CaseVerdict->setText(shown);
    QPalette palette = CaseVerdict->palette();
    palette.setColor(QPalette::WindowText, colourOf(!caseResult.passes()));
    CaseVerdict->setPalette(palette);
    QString whole = shown == verdict ? QString() : verdict;
    CaseVerdict->setToolTip(stale ? staleReason_ + (whole.isEmpty() ? "" : "\n" + whole) : whole);
    ResultsTable->setRowCount(0);
    for (const CheckRecord* r : tableOrder(records, caseResult)) {
        int row = ResultsTable->rowCount();
        ResultsTable->insertRow(row);
        QStringList cells = rowOf(*r);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setForeground(colourOf(failsCase(*r)));
            item->setToolTip(stale ? staleReason_ : cells[column]);
            ResultsTable->setItem(row, column, item);
        }
    }
    ResultsTable->setToolTip(stale ? staleReason_ : QString());
}

void Form1::markResultsStale(const QString& reason) {
    staleReason_ = reason;
    resultsCurrent_ = false;
    showResultLines();
    for (QLabel* result : {Label33, Label34}) {
        if (result->text().isEmpty()) {
            continue;
        }
        colour(result, "gray");
        result->setToolTip(reason);
    }
    showOutputState();
}

void Form1::showResults(const CalculateOutcome& outcome, bool label33Written, bool label34Written) {
    bool completed = outcome.end == CommandEnd::Completed;
    if (basis_ == Basis::code2021) {
        if (completed) {
            lines33_ = std::move(pending33_);
            lines34_ = std::move(pending34_);
            checks_.assign(outcome.checks().begin(), outcome.checks().end());
        }
        pending33_.clear();
        pending34_.clear();
    } else if (!outcome.checks().empty()) {
        checks_.assign(outcome.checks().begin(), outcome.checks().end());
        // The 2021 lines were of an earlier case: the checks now held are this run's.
        lines33_.clear();
        lines34_.clear();
    }
    if (completed) {
        staleReason_.clear();
        resultsCurrent_ = true;
        showResultLines();
        showOutputState();
    } else {
        markResultsStale(unfinishedReason(outcome));
    }
    // The 2003 labels: what this run wrote is its own; the rest stays grey and says why.
    QString tip = checksToolTip();
    for (auto [result, written] : {std::pair{Label33, label33Written}, {Label34, label34Written}}) {
        if (written) {
            colour(result, "red");
            result->setToolTip(tip);
        }
    }
}

void Form1::showOutputState() {
    Command2->setEnabled(basis_ == Basis::code2021 ? resultsCurrent_ : state_.outputEnabled);
}

QString Form1::checksToolTip() const {
    QStringList lines;
    for (const CheckRecord& check : checks_) {
        lines << QString::fromStdString(checkSummary(check));
    }
    return lines.join('\n');
}

void Form1::showResultLines() {
    bool stale = !staleReason_.isEmpty();
    QString html;
    for (const auto* lines : {&lines33_, &lines34_}) {
        for (const ResultLines::Line& line : *lines) {
            QString text = fromUtf8(lines->textOf(line)).toHtmlEscaped();
            // Failing checks in red; passing ones in the panel's own colour; all grey while
            // they are not the result of the case as it stands.
            if (stale) {
                html += "<div style=\"color:gray\">" + text + "</div>";
            } else if (line.fails) {
                html += "<div style=\"color:red\">" + text + "</div>";
            } else {
                html += "<div>" + text + "</div>";
            }
        }
    }
    Results2021->setHtml(html);
    bool any = !lines33_.empty() || !lines34_.empty();
    Results2021->setToolTip(!any ? QString() : stale ? staleReason_ : checksToolTip());
    showResultsTable();
}

} // namespace glassfin::form
