#include "report_file.h"

#include "report/book_docx_export.h"
#include "report/book_text.h"
#include "report/docx_export.h"

#include <algorithm>
#include <cctype>
#include <fstream>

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

std::optional<Message> ReportFile::handOver(const ReportDocument& document) {
    std::string bytes;
    try {
        bytes = format_ == ReportFormat::Docx ? docxBytes(document) : document.plainText();
    } catch (const std::exception& e) {
        return Message{std::string("the document could not be built: ") + e.what(), "",
                       Icon::Warning};
    }
    return write(bytes);
}

std::optional<Message> ReportFile::handOverBook(const book::Book& book,
                                                const PackageMetadata& metadata) {
    std::string bytes;
    try {
        bytes = format_ == ReportFormat::Docx ? book::bookDocxBytes(book, metadata)
                                              : book::bookPlainText(book);
    } catch (const std::exception& e) {
        return Message{std::string("the book could not be built: ") + e.what(), "", Icon::Warning};
    }
    return write(bytes);
}

std::optional<Message> ReportFile::write(const std::string& bytes) {
    std::ofstream file(path_, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        return Message{path_.string() + " could not be written", "", Icon::Warning};
    }
    return std::nullopt;
}

} // namespace glassfin::cli
