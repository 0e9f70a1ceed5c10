#include "cli/report_file.h"

#include "cli/atomic_file.h"
#include "report/docx/book_docx_export.h"
#include "report/docx/docx_export.h"
#include "report/text/book_text.h"

#include <algorithm>
#include <cctype>

namespace glassfin::cli {

std::optional<ReportFormat> reportFormatOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".docx")
        return ReportFormat::Docx;
    if (extension == ".txt")
        return ReportFormat::Text;
    return std::nullopt;
}

std::optional<Message> ReportFile::handOver(const ReportDocument& document,
                                            const PackageMetadata& metadata) {
    try {
        bytes_ =
            format_ == ReportFormat::Docx ? docxBytes(document, metadata) : document.plainText();
    } catch (const std::exception& e) {
        bytes_.reset();
        return Message{std::string("the document could not be built: ") + e.what(), "",
                       Icon::Warning};
    }
    return std::nullopt;
}

std::optional<Message> ReportFile::handOverBook(const book::Book& book,
                                                const PackageMetadata& metadata) {
    try {
        bytes_ = format_ == ReportFormat::Docx ? book::bookDocxBytes(book, metadata)
                                               : book::bookPlainText(book);
    } catch (const std::exception& e) {
        bytes_.reset();
        return Message{std::string("the book could not be built: ") + e.what(), "", Icon::Warning};
    }
    return std::nullopt;
}

std::optional<Message> ReportFile::save() const {
    if (!bytes_) {
        return Message{path_.string() + " could not be written: no document", "", Icon::Warning};
    }
    if (auto reason = replaceFile(path_, *bytes_)) {
        return Message{*reason, "", Icon::Warning};
    }
    return std::nullopt;
}

} // namespace glassfin::cli
