#pragma once
// Hands the report to the engineer's word processor: a new .docx in a folder the engineer
// keeps (never a temporary one), opened with the desktop's default application.

#include "report/document_report_writer.h"
#include "report/write_progress.h"

#include <QString>
#include <functional>
#include <variant>

namespace glassfin::form {

// Opens a saved document with the desktop's program for it; false when no program did.
using DocumentOpener = std::function<bool(const QString& path)>;

// The desktop's opener, asked whether it found a program (xdg-open's exit status on Linux,
// where QDesktopServices says true whatever became of it).
bool openWithDesktop(const QString& path);

class WordProcessorHandOver : public DocumentHandOver {
  public:
    // `folder` empty: glassfin/ in the engineer's documents folder.
    explicit WordProcessorHandOver(QString folder = {}, DocumentOpener opener = openWithDesktop)
        : folder_(std::move(folder)), opener_(std::move(opener)) {}
    // Where the next documents are saved; empty: the default folder.
    void setFolder(QString folder) { folder_ = std::move(folder); }
    std::optional<Message> handOver(const ReportDocument& document,
                                    const PackageMetadata& metadata) override;
    std::optional<Message> handOverBook(const book::Book& book,
                                        const PackageMetadata& metadata) override;
    std::string location() const override { return location_; }

  private:
    // Makes the bytes and saves them as a new .docx off the GUI thread, then opens it.
    std::optional<Message> handOverMade(const std::function<std::string()>& make,
                                        const QString& title);
    QString folder_;
    DocumentOpener opener_;
    std::string location_;
};

// glassfin/ in the engineer's documents folder: where reports and cases go unless told.
QString defaultDocumentFolder();

// A file name from the report's title and the time, safe on every file system, without its
// extension: short enough for " (1000).docx" to follow.
QString reportBaseName(const QString& title);

// Writes the document as a new .docx in `folder` (created when missing): the file's path,
// or the message saying why it could not be written.
std::variant<QString, Message> saveReportDocument(const ReportDocument& document,
                                                  const QString& folder);
// The same for the bytes of a finished document, .docx unless `extension` says otherwise;
// `progress` is asked last before the file takes its name, and stops it with WriteCancelled.
std::variant<QString, Message> saveReportBytes(const std::string& bytes, const QString& title,
                                               const QString& folder,
                                               const QString& extension = QStringLiteral(".docx"),
                                               const WriteProgress& progress = {});

} // namespace glassfin::form
