#pragma once
// `report`: the document written to a file, as the window hands it to the word processor.

#include "report/document_report_writer.h"

#include <filesystem>
#include <string>

namespace glassfin::cli {

enum class ReportFormat { Docx, Text };

// The format named by the file's extension; no value for any other.
std::optional<ReportFormat> reportFormatOf(const std::filesystem::path& path);

class ReportFile : public DocumentHandOver {
  public:
    ReportFile(std::filesystem::path path, ReportFormat format)
        : path_(std::move(path)), format_(format) {}
    std::optional<Message> handOver(const ReportDocument& document) override;
    std::optional<Message> handOverBook(const book::Book& book,
                                        const PackageMetadata& metadata) override;
    std::string location() const override { return path_.string(); }

  private:
    std::optional<Message> write(const std::string& bytes);
    std::filesystem::path path_;
    ReportFormat format_;
};

} // namespace glassfin::cli
