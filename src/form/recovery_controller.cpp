#include "form/recovery_controller.h"

#include "calc/input/messages.h"
#include "form/case_io.h"
#include "form/utf8_text.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace glassfin::form {
namespace {

constexpr int recoveryInterval = 1000; // ms between two writes of the recovery copy
constexpr const char* toldCopiesKey = "unrestorableCopiesTold";

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The copies named in the message itself; all of them are in its details, which scroll.
constexpr int copiesNamed = 3;

// A line no wider than most of the screen, its middle left out when longer: a box sized to its
// longest line (a project name of thousands of characters, a deep path) would put its buttons
// off the screen.
QString fitLine(const QString& line, const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    int width = screen ? screen->availableGeometry().width() / 2 : 400;
    return QFontMetrics(QApplication::font("QMessageBox"))
        .elidedText(line, Qt::ElideMiddle, std::max(width, 200));
}

// Each line of `text` fitted.
QString fitLines(const QString& text, const QWidget* parent) {
    QStringList lines = text.split('\n');
    for (QString& line : lines) {
        line = fitLine(line, parent);
    }
    return lines.join('\n');
}

// A copy said once is not said again at every start, unless it changed since.
QString toldMark(const LeftCopy& copy) {
    return copy.casePath + "\t" + QString::number(copy.written.toMSecsSinceEpoch());
}

// The newest copy a crashed window left that can be restored (an older one is offered at a
// later start). Those that can't are never removed, since a newer glassfin may restore them
// and the engineer may open them: they are said once, with why and where they lie.
std::optional<LeftCase> restorableCopy(const RecoveryCopy& recovery, QWidget* parent) {
    std::optional<LeftCase> found;
    QStringList unrestorable;
    const QStringList toldBefore = QSettings().value(toldCopiesKey).toStringList();
    QStringList told;
    for (const LeftCopy& left : recovery.leftCopies()) {
        QString problem = left.problem;
        if (problem.isEmpty()) {
            auto read = readCaseFile(left.casePath);
            if (auto* restorable = std::get_if<CaseRead>(&read)) {
                if (!found) {
                    found = LeftCase{left, std::move(restorable->fields),
                                     std::move(restorable->schedule)};
                }
                continue;
            }
            problem = std::get<QString>(read);
        }
        told << toldMark(left);
        if (!toldBefore.contains(toldMark(left))) {
            unrestorable << QString("%1\n原因:%2").arg(native(left.casePath), problem);
        }
    }
    QSettings().setValue(toldCopiesKey, told);
    if (!unrestorable.isEmpty()) {
        QStringList named = unrestorable.mid(0, copiesNamed);
        for (QString& copy : named) {
            copy = fitLines(copy, parent);
        }
        QString more =
            unrestorable.size() > copiesNamed
                ? QString("\n\n……另有 %1 个,见详细信息。").arg(unrestorable.size() - copiesNamed)
                : QString();
        QMessageBox box(QMessageBox::Warning, "恢复案例",
                        QString("glassfin 上次没有正常关闭时留下的恢复副本无法恢复,已原样保留,"
                                "glassfin 不会删除它们:\n\n%1%2\n\n可以用 文件 → 打开… 查看它们,"
                                "或用写出它们的 glassfin 版本恢复。")
                            .arg(named.join("\n\n"), more),
                        QMessageBox::Ok, parent);
        box.setDetailedText(unrestorable.join("\n\n"));
        box.exec();
    }
    return found;
}

} // namespace

RecoveryController::RecoveryController(QWidget* window, Case source)
    : QObject(window), window_(window), case_(std::move(source)), timer_(new QTimer(this)) {
    // Edits come in bursts (every key typed): the copy follows at most once a second.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &RecoveryController::write);
}

RecoveryController::~RecoveryController() = default;

void RecoveryController::keep() {
    if (timer_->isActive()) {
        return; // the coming write takes this change too
    }
    qint64 since = sinceWrite_.isValid() ? sinceWrite_.elapsed() : recoveryInterval;
    timer_->start(static_cast<int>(std::max<qint64>(0, recoveryInterval - since)));
}

bool RecoveryController::write() {
    if (!case_.modified()) {
        return true; // saved meanwhile: the file holds the case
    }
    sinceWrite_.start();
    auto problem = copy_.write(case_.json(), case_.origin());
    if (!problem) {
        failureTold_ = false;
        return true;
    }
    // Said once, not at every keystroke; again only after it worked in between.
    if (!failureTold_) {
        failureTold_ = true;
        QMessageBox::warning(window_, warningTitle,
                             QString("恢复副本无法写入 %1:%2\n在再次写入成功之前,glassfin "
                                     "没有崩溃保护:程序意外退出时,未保存的修改会丢失。"
                                     "请尽快保存案例。")
                                 .arg(native(copy_.casePath()), *problem));
    }
    return false;
}

void RecoveryController::remove() {
    copy_.remove();
}

void RecoveryController::stop() {
    timer_->stop();
    copy_.remove();
}

std::optional<LeftCase> RecoveryController::offer() {
    auto found = restorableCopy(copy_, window_);
    if (!found) {
        return std::nullopt;
    }
    const LeftCopy& offered = found->copy;
    const auto& project = found->fields.text(Field::projectName);
    QString text =
        QString("glassfin 上次没有正常关闭,留下了未保存的案例:\n项目名称:%1\n案例文件:%2\n"
                "最后修改:%3\n\n是否恢复这个案例?")
            .arg(fitLine(project ? fromUtf8(*project) : QString(), window_),
                 offered.origin.isEmpty() ? QString("(未保存为文件)")
                                          : fitLine(native(offered.origin), window_),
                 offered.written.toString("yyyy-MM-dd HH:mm:ss"));
    QMessageBox box(QMessageBox::Question, "恢复案例", text, QMessageBox::NoButton, window_);
    QPushButton* restore = box.addButton("恢复", QMessageBox::AcceptRole);
    QPushButton* decline = box.addButton("放弃", QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(decline);
    box.exec();
    if (box.clickedButton() != restore) {
        RecoveryCopy::discard(offered);
        return std::nullopt;
    }
    return found;
}

void RecoveryController::notRestored(const LeftCase& left, const QString& problem) {
    QMessageBox::warning(
        window_, "恢复案例",
        QString("恢复副本 %1 无法恢复:%2\n它已原样保留,glassfin 不会删除它。")
            .arg(fitLine(native(left.copy.casePath), window_), fitLines(problem, window_)));
}

void RecoveryController::restored(const LeftCase& left) {
    if (write()) {
        RecoveryCopy::discard(left.copy);
    }
}

} // namespace glassfin::form
