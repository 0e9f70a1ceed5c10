#pragma once
// `report`: the document written to a file, as the window hands it to the word processor.

#include "report/document_report_writer.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin::cli {

enum class ReportFormat { Docx, Text, Pdf };

// The format named by the file's extension; no value for any other.
std::optional<ReportFormat> reportFormatOf(const std::filesystem::path& path);
// The format named by `--format` ("docx", "txt" or "pdf", in any case); no value for any other.
std::optional<ReportFormat> reportFormatNamed(std::string_view name);

// Takes the document as the word processor would, but writes the file only on save(): a
// run that turns out unusable after the hand-over leaves the target as it was.
class ReportFile : public DocumentHandOver {
  public:
    ReportFile(std::filesystem::path path, ReportFormat format)
        : path_(std::move(path)), format_(format) {}
    // Builds the file's bytes; a problem when the document can't be built.
    std::optional<Message> handOver(const ReportDocument& document,
                                    const PackageMetadata& metadata) override;
    std::optional<Message> handOverBook(const book::Book& book,
                                        const PackageMetadata& metadata) override;
    std::string location() const override { return path_.string(); }
    bool holdsDocument() const { return bytes_.has_value(); }
    // Replaces the target by the bytes, atomically; a problem when that fails.
    std::optional<Message> save() const;
    // What the log should say about the document made (a PDF's missing glyphs).
    const std::vector<std::string>& notes() const { return notes_; }

  private:
    std::filesystem::path path_;
    ReportFormat format_;
    std::optional<std::string> bytes_;
    std::vector<std::string> notes_;
};

} // namespace glassfin::cli
