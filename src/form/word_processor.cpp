#include "form/word_processor.h"

#include "form/file_names.h"
#include "form/output_job.h"
#include "form/problem_texts.h"
#include "form/utf8_text.h"
#include "report/book_title.h"
#include "report/docx/book_docx_export.h"
#include "report/docx/docx_export.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <cerrno>
#include <memory>

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
#include <spawn.h>
#include <sys/wait.h>
// POSIX leaves this declaration to the program; the spawned opener inherits the environment
// through it.
extern char** environ;
#endif

namespace glassfin::form {
namespace {

Message problem(const QString& text) {
    return Message{text.toStdString(), "运行提示", Icon::Warning};
}

Message notMade(const std::exception& e) {
    return problem(QString("计算书无法生成:%1").arg(QString::fromLocal8Bit(e.what())));
}

Message notSaved(const QFile& file, const QString& reason) {
    return problem(
        QString("计算书无法保存到 %1:%2").arg(QDir::toNativeSeparators(file.fileName()), reason));
}

} // namespace

QString defaultDocumentFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        documents = QDir::homePath();
    }
    return QDir(documents).filePath("glassfin");
}

// The time is written with dots because Windows allows no colon in a file name. Room is kept for
// the 12 characters of the longest ending, which is then cut off again, so the caller can add a
// shorter one such as " (2).docx".
QString reportBaseName(const QString& title) {
    QString safe = fileSafeText(title);
    if (safe.isEmpty()) {
        safe = fromUtf8(calculationBookTitle);
    }
    QString time = " " + QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
    QString longestEnd = " (1000).docx"; // of a name saveReportBytes makes
    QString fitted = fittedFileName(safe, time + longestEnd);
    return fitted.left(fitted.size() - longestEnd.size());
}

std::variant<QString, Message> saveReportDocument(const ReportDocument& document,
                                                  const QString& folder) {
    std::string bytes;
    try {
        bytes = docxBytes(document);
    } catch (const std::exception& e) {
        return notMade(e);
    }
    // The first paragraph serves as the title, so the document needs at least one.
    return saveReportBytes(bytes, QString::fromStdString(document.paragraphs().front()), folder);
}

std::variant<QString, Message> saveReportBytes(const std::string& bytes, const QString& title,
                                               const QString& folderPath, const QString& extension,
                                               const WriteProgress& progress) {
    QDir folder(folderPath);
    if (!folder.mkpath(".")) {
        return problem(QString("计算书无法保存:无法创建文件夹 %1。")
                           .arg(QDir::toNativeSeparators(folder.absolutePath())));
    }
    // Written whole beside its place first, and named only then: a write that fails or is
    // cancelled leaves no part of a document behind, and no other document is touched.
    QString base = reportBaseName(title);
    // Created new, as the book itself would be, so that it takes the permissions the
    // engineer's umask gives.
    QFile whole;
    for (int attempt = 0;; ++attempt) {
        whole.setFileName(folder.filePath(
            QString(".glassfin-%1.part")
                .arg(QRandomGenerator::global()->generate64(), 16, 16, QChar('0'))));
        errno = 0;
        if (whole.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            break;
        }
        if (!whole.exists() || attempt == 100) {
            QFile first(folder.filePath(base + extension));
            return notSaved(first, writeProblem(whole, errno));
        }
    }
    // Removed on every way out but its naming, a cancel and a failed write among them.
    QString part = whole.fileName();
    std::unique_ptr<QString, void (*)(QString*)> unnamed(&part,
                                                         [](QString* p) { QFile::remove(*p); });
    errno = 0;
    if (whole.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !whole.flush()) {
        QString reason = writeProblem(whole, errno);
        whole.close();
        return notSaved(QFile(folder.filePath(base + extension)), reason);
    }
    whole.close();
    reportProgress(progress, 1.0); // the last moment 取消 still leaves nothing
    // A new name for every report: no report overwrites another.
    for (int n = 1;; ++n) {
        QString name = n == 1 ? base + extension
                              : QString("%1 (%2)%3").arg(base, QString::number(n), extension);
        QFile target(folder.filePath(name));
        if (QFile(part).rename(target.fileName())) {
            unnamed.release();
            return target.fileName();
        }
        if (!target.exists() || n == 1000) {
            return notSaved(target, writeProblem(target, errno));
        }
    }
}

std::optional<Message> WordProcessorHandOver::handOver(const ReportDocument& document,
                                                       const PackageMetadata& metadata) {
    return handOverMade([&] { return docxBytes(document, metadata); },
                        QString::fromStdString(document.paragraphs().front()));
}

std::optional<Message> WordProcessorHandOver::handOverBook(const book::Book& book,
                                                           const PackageMetadata& metadata) {
    return handOverMade([&] { return book::bookDocxBytes(book, metadata); },
                        QString::fromStdString(book.cover.project + book.cover.title));
}

std::optional<Message> WordProcessorHandOver::handOverMade(const std::function<std::string()>& make,
                                                           const QString& title) {
    location_.clear();
    QString folder = folder_.isEmpty() ? defaultDocumentFolder() : folder_;
    std::variant<QString, Message> saved;
    try {
        JobEnd end = runOutputJob("正在生成计算书…", [&](OutputJobControl& job) {
            std::string bytes = make();
            job.stopIfCancelled();
            saved = saveReportBytes(bytes, title, folder, QStringLiteral(".docx"), job.progress());
        });
        if (end == JobEnd::cancelled) {
            return Message{outputCancelledText, "系统提示", Icon::Information};
        }
    } catch (const std::exception& e) {
        return notMade(e);
    }
    if (auto* message = std::get_if<Message>(&saved)) {
        return *message;
    }
    const QString& path = std::get<QString>(saved);
    location_ = QDir::toNativeSeparators(path).toStdString();
    if (!opener_(path)) {
        Message notOpened =
            problem(QString("计算书已保存为 %1,但没有程序打开它。\r请安装 Word、WPS 或 LibreOffice "
                            "等文字处理软件,或从所在文件夹手动打开该文件。")
                        .arg(QDir::toNativeSeparators(path)));
        notOpened.folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath()).toStdString();
        return notOpened;
    }
    return std::nullopt;
}

// On the spawn path this can block the calling thread for about three seconds: 150 polls, 20 ms
// apart.
bool openWithDesktop(const QString& path) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#else
    // xdg-open with the path as its one argument, never through a shell. A desktop's opener
    // returns at once with its verdict; the generic one runs the program in the foreground,
    // which is left running, as the document it shows: no QProcess owns it, so that closing
    // glassfin never closes the engineer's document with it.
    QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    char program[] = "xdg-open";
    char* argv[] = {program, file.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        return false; // no xdg-open at all
    }
    for (int waited = 0; waited < 3000; waited += 20) {
        int status = 0;
        pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            // A nonzero exit status, or an end by signal, counts as not opened.
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (ended < 0) {
            return false;
        }
        QThread::msleep(20);
    }
    return true; // a program has the document
#endif
}

} // namespace glassfin::form
