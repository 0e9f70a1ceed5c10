// The window's results: shown as current only when they are those of a completed run of the
// case as it stands, grey with the reason otherwise; 输 出 follows them.

#include "calc/basis2021/support_height.h"
#include "calc/checks/case_verdict.h"
#include "calc/text/numbers.h"
#include "form/basis_mode.h"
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

} // namespace

QString stoppedVerdict(const std::string& reason) {
    return stoppedVerdictLead + QString::fromStdString(reason).replace('\r', ' ').simplified() +
           stoppedVerdictEnd;
}

namespace {

// The checks of an insulating panel with its seal and gas space given on a laminated fin, hung,
// in an impact zone, with every design condition given, without a scroll bar: 25 rows (the
// joint's width against twice its thickness among them), the most a case has, in rows tight
// enough that the window stays under 768 pixels.
constexpr int tableRows = 25;

// A clause the code only advises on, met: said apart, so that a pass of it is not read as
// one of the checks that decide the case.
bool isMetAdvice(const CheckRecord& r) {
    return checkKind(r.id).advisory && r.verdict == Verdict::passes && !r.forInformation;
}
constexpr const char* adviceMark = "(建议)";

QString withUnit(double value, const CheckRecord& record) {
    return fromUtf8(resultNumber(value)) + checkUnitText(checkUnit(record.id));
}

// The row of a check: item, clause, value, limit, ratio, verdict.
QStringList rowOf(const CheckRecord& r) {
    // A check left undone has no values of its own: the zeros it holds are no result.
    if (r.verdict == Verdict::notComputed) {
        return {fromUtf8(r.what),
                fromUtf8(r.clause),
                "—",
                "—",
                "—",
                fromUtf8(book2021::verdictText(r))};
    }
    QString verdict = fromUtf8(book2021::verdictText(r)) + (isMetAdvice(r) ? adviceMark : "");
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
            verdict};
}

// The governing check first, then the checks that decide the case by falling ratio, then the
// advice and the checks left undone.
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
        if (a->advisory() != b->advisory()) {
            return b->advisory();
        }
        return ratioOf(a) > ratioOf(b);
    });
    return order;
}

} // namespace

void Form1::buildResultsTable(QWidget* parent) {
    resultsPanel_ = new QWidget(parent);
    resultsPanel_->setObjectName("ResultsPanel");
    caseVerdict_ = new QLabel(resultsPanel_);
    caseVerdict_->setObjectName("CaseVerdict");
    caseVerdict_->setAccessibleName("CaseVerdict");
    QFont bold = caseVerdict_->font();
    bold.setBold(true);
    caseVerdict_->setFont(bold);
    // Rows as tight as the text allows: every row fits below the form on a 768-pixel screen.
    int lineHeight = caseVerdict_->fontMetrics().height() + 2;
    caseVerdict_->setGeometry(8, 2, client_->width() - 16, lineHeight + 1);
    resultsTable_ = new QTableWidget(0, 6, resultsPanel_);
    resultsTable_->setObjectName("ResultsTable");
    resultsTable_->setAccessibleName("ResultsTable");
    resultsTable_->setHorizontalHeaderLabels(
        {"验算项目", "条文", "计算值", "限值", "比值", "结论"});
    resultsTable_->verticalHeader()->setVisible(false);
    resultsTable_->verticalHeader()->setMinimumSectionSize(lineHeight);
    resultsTable_->verticalHeader()->setDefaultSectionSize(lineHeight);
    resultsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsTable_->setSelectionMode(QAbstractItemView::NoSelection);
    resultsTable_->setFocusPolicy(Qt::NoFocus);
    resultsTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resultsTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = client_->width() - 16;
    // The longest names and clauses (易受撞击部位玻璃肋厚度, JGJ113-2015 7.2.1-2) whole; the
    // verdict may say why.
    const int weights[] = {23, 20, 13, 12, 8, 24};
    int used = 0;
    for (int column = 0; column < 6; ++column) {
        int w = column == 5 ? width - 2 - used : width * weights[column] / 100;
        resultsTable_->setColumnWidth(column, w);
        used += w;
    }
    int headerHeight = resultsTable_->horizontalHeader()->sizeHint().height();
    resultsTable_->setGeometry(8, 3 + lineHeight, width, headerHeight + tableRows * lineHeight + 2);
    resultsPanel_->setGeometry(0, client_->height(), client_->width(),
                               resultsTable_->geometry().bottom() + 8);
    resultsPanel_->setVisible(false);
}

void Form1::showResultsTable() {
    bool stale = !staleReason_.isEmpty();
    // The checks of the verdict lines shown; a basis of two result labels has no table.
    std::span<const CheckRecord> records = checks_;
    if (!mode_->showsVerdictLines() || (panelLines_.empty() && finLines_.empty())) {
        records = {};
    }
    auto colourOf = [stale](bool fails) {
        return stale ? QColor("gray") : fails ? QColor("red") : QColor(Qt::black);
    };
    // A verdict naming many checks left undone is cut to the line with "…"; the whole of it
    // stands in the tooltip, and every check has its row below.
    glassfin::CaseVerdict caseResult = caseVerdict(records);
    // Only a basis with the verdict line says it; the 2003 labels go grey with the reason.
    bool unfinished = !unfinishedVerdict_.isEmpty() && mode_->showsVerdictLines();
    QString verdict = unfinished        ? unfinishedVerdict_
                      : records.empty() ? QString()
                                        : fromUtf8(caseResult.line());
    QString shown = caseVerdict_->fontMetrics().elidedText(verdict, Qt::ElideRight,
                                                           caseVerdict_->contentsRect().width());
    caseVerdict_->setText(shown);
    QPalette palette = caseVerdict_->palette();
    // An unfinished run is no verdict on the case: said in black, whatever the rows below.
    palette.setColor(QPalette::WindowText,
                     unfinished ? QColor(Qt::black) : colourOf(!caseResult.passes()));
    caseVerdict_->setPalette(palette);
    QString whole = shown == verdict ? QString() : verdict;
    caseVerdict_->setToolTip(stale ? staleReason_ + (whole.isEmpty() ? "" : "\n" + whole) : whole);
    resultsTable_->setRowCount(0);
    for (const CheckRecord* r : tableOrder(records, caseResult)) {
        int row = resultsTable_->rowCount();
        resultsTable_->insertRow(row);
        QStringList cells = rowOf(*r);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setForeground(colourOf(failsCase(*r)));
            item->setToolTip(stale ? staleReason_ : cells[column]);
            resultsTable_->setItem(row, column, item);
        }
    }
    resultsTable_->setToolTip(stale ? staleReason_ : QString());
}

void Form1::markResultsStale(const QString& reason) {
    staleReason_ = reason;
    resultsCurrent_ = false;
    showResultLines();
    for (QLabel* result : {panelResults_, finResults_}) {
        if (result->text().isEmpty()) {
            continue;
        }
        colour(result, "gray");
        result->setToolTip(reason);
    }
    showOutputState();
}

void Form1::showResults(const CalculateOutcome& outcome, bool panelWritten, bool finWritten) {
    bool completed = outcome.end == CommandEnd::Completed;
    if (mode_->showsVerdictLines()) {
        if (completed) {
            panelLines_ = std::move(pendingPanelLines_);
            finLines_ = std::move(pendingFinLines_);
            checks_.assign(outcome.checks().begin(), outcome.checks().end());
        }
        pendingPanelLines_.clear();
        pendingFinLines_.clear();
    } else if (!outcome.checks().empty()) {
        checks_.assign(outcome.checks().begin(), outcome.checks().end());
        // The 2021 lines were of an earlier case: the checks now held are this run's.
        panelLines_.clear();
        finLines_.clear();
    }
    unfinishedVerdict_ = completed      ? QString()
                         : outcome.stop ? stoppedVerdict(outcome.stop->message.text)
                                        : QString(cancelledVerdict);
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
    for (auto [result, written] :
         {std::pair{panelResults_, panelWritten}, {finResults_, finWritten}}) {
        if (written) {
            colour(result, "red");
            result->setToolTip(tip);
        }
    }
}

void Form1::showOutputState() {
    outputButton_->setEnabled(mode_->outputNeedsCurrentResults() ? resultsCurrent_
                                                                 : state_.outputEnabled);
}

QString Form1::checksToolTip() const {
    QStringList lines;
    for (const CheckRecord& check : checks_) {
        lines << QString::fromStdString(checkSummary(check)) +
                     (isMetAdvice(check) ? adviceMark : "");
    }
    return lines.join('\n');
}

void Form1::showResultLines() {
    bool stale = !staleReason_.isEmpty();
    QString html;
    for (const auto* lines : {&panelLines_, &finLines_}) {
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
    verdictLines_->setHtml(html);
    bool any = !panelLines_.empty() || !finLines_.empty();
    verdictLines_->setToolTip(!any ? QString() : stale ? staleReason_ : checksToolTip());
    showResultsTable();
}

} // namespace glassfin::form
