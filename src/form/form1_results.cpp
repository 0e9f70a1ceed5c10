// The window's results: shown as current only when they are those of a completed run of the
// case as it stands, grey with the reason otherwise; 输 出 follows them.

#include "form/form1.h"
#include "form/result_tips.h"
#include "form/utf8_text.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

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
}

} // namespace glassfin::form
