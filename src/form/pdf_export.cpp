#include "form/pdf_export.h"

#include "form/output_job.h"
#include "form/word_processor.h"
#include "report/pdf/book_pdf_export.h"
#include "report/pdf/report_pdf_export.h"

#include <QDir>
#include <QtGlobal>

namespace glassfin::form {

template <typename Make>
std::optional<Message> PdfFileHandOver::save(Make make, const QString& title) {
    location_.clear();
    QString folder = folder_.isEmpty() ? defaultDocumentFolder() : folder_;
    std::variant<QString, Message> saved;
    std::vector<std::string> notes;
    try {
        JobEnd end = runOutputJob("正在生成 PDF 计算书…", [&](OutputJobControl& job) {
            pdf::PdfFile file = make(job.progress());
            notes = std::move(file.notes);
            saved = saveReportBytes(file.bytes, title, folder, ".pdf", job.progress());
        });
        if (end == JobEnd::cancelled) {
            return Message{outputCancelledText, "系统提示", Icon::Information};
        }
    } catch (const std::exception& e) {
        return Message{
            QString("计算书无法生成:%1").arg(QString::fromLocal8Bit(e.what())).toStdString(),
            "运行提示", Icon::Warning};
    }
    // A glyph no font has shows as a box: the log says which, for whoever looks after the fonts.
    for (const std::string& note : notes) {
        qWarning("glassfin: PDF book: %s", note.c_str());
    }
    if (auto* message = std::get_if<Message>(&saved)) {
        return *message;
    }
    location_ = QDir::toNativeSeparators(std::get<QString>(saved)).toStdString();
    return std::nullopt;
}

std::optional<Message> PdfFileHandOver::handOver(const ReportDocument& document,
                                                 const PackageMetadata& metadata) {
    return save(
        [&](const WriteProgress& progress) { return reportPdf(document, metadata, progress); },
        QString::fromStdString(document.paragraphs().front()));
}

std::optional<Message> PdfFileHandOver::handOverBook(const book::Book& book,
                                                     const PackageMetadata& metadata) {
    return save(
        [&](const WriteProgress& progress) { return book::bookPdf(book, metadata, progress); },
        QString::fromStdString(book.cover.project + book.cover.title));
}

} // namespace glassfin::form
