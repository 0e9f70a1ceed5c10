#include "cli/report_file.h"

#include "cli/atomic_file.h"
#include "cli/cli_messages.h"
#include "cli/message_language.h"
#include "report/docx/book_docx_export.h"
#include "report/docx/docx_export.h"
#include "report/pdf/book_pdf_export.h"
#include "report/pdf/report_pdf_export.h"
#include "report/text/book_text.h"

#include <algorithm>
#include <cctype>

namespace glassfin::cli {

std::optional<ReportFormat> reportFormatNamed(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "docx")
        return ReportFormat::Docx;
    if (lower == "txt")
        return ReportFormat::Text;
    if (lower == "pdf")
        return ReportFormat::Pdf;
    return std::nullopt;
}

std::optional<ReportFormat> reportFormatOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    if (extension.size() < 2) {
        return std::nullopt;
    }
    return reportFormatNamed(std::string_view(extension).substr(1));
}

std::optional<Message> ReportFile::handOver(const ReportDocument& document,
                                            const PackageMetadata& metadata) {
    notes_.clear();
    try {
        switch (format_) {
        case ReportFormat::Docx:
            bytes_ = docxBytes(document, metadata);
            break;
        case ReportFormat::Text:
            bytes_ = document.plainText();
            break;
        case ReportFormat::Pdf: {
            pdf::PdfFile file = reportPdf(document, metadata);
            bytes_ = std::move(file.bytes);
            notes_ = std::move(file.notes);
            break;
        }
        }
    } catch (const std::exception& e) {
        bytes_.reset();
        return Message{
            std::string(inLanguage("无法生成计算书文档：", "the document could not be built: ")) +
                e.what(),
            "", Icon::Warning};
    }
    return std::nullopt;
}

std::optional<Message> ReportFile::handOverBook(const book::Book& book,
                                                const PackageMetadata& metadata) {
    notes_.clear();
    try {
        switch (format_) {
        case ReportFormat::Docx:
            bytes_ = book::bookDocxBytes(book, metadata);
            break;
        case ReportFormat::Text:
            bytes_ = book::bookPlainText(book);
            break;
        case ReportFormat::Pdf: {
            pdf::PdfFile file = book::bookPdf(book, metadata);
            bytes_ = std::move(file.bytes);
            notes_ = std::move(file.notes);
            break;
        }
        }
    } catch (const std::exception& e) {
        bytes_.reset();
        return Message{
            std::string(inLanguage("无法生成计算书：", "the book could not be built: ")) + e.what(),
            "", Icon::Warning};
    }
    return std::nullopt;
}

std::optional<Message> ReportFile::save() const {
    if (!bytes_) {
        return Message{notWritten(path_.string(), inLanguage("没有文档", "no document")), "",
                       Icon::Warning};
    }
    if (auto reason = writeOutput(path_, *bytes_)) {
        return Message{*reason, "", Icon::Warning};
    }
    return std::nullopt;
}

} // namespace glassfin::cli
