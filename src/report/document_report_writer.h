#pragma once
// The ReportWriter over an in-memory document, handed over whole at release.

#include "report/report_document.h"
#include "report/report_writer.h"

namespace glassfin {

// Where a finished (or stopped) document goes: the word processor, a file, a test.
class DocumentHandOver {
  public:
    virtual ~DocumentHandOver() = default;
    virtual std::optional<Message> handOver(const ReportDocument& document,
                                            const PackageMetadata& metadata) = 0;
    virtual std::optional<Message> handOverBook(const book::Book& book,
                                                const PackageMetadata& metadata) = 0;
    // Where the last document handed over is (a file's path), when it is somewhere.
    virtual std::string location() const { return {}; }
    // Whether a program opens the document once it is handed over.
    virtual bool opensDocument() const { return true; }
};

class DocumentReportWriter : public ReportWriter {
  public:
    explicit DocumentReportWriter(DocumentHandOver& handOver) : handOver_(handOver) {}

    void open() override { document_ = ReportDocument{}; }
    void appendText(std::string_view text) override { document_.type(text); }
    void finish() override { document_.format(); }
    std::optional<Message> release(const PackageMetadata& metadata) override {
        return handOver_.handOver(document_, metadata);
    }
    std::optional<Message> releaseBook(const book::Book& book,
                                       const PackageMetadata& metadata) override {
        return handOver_.handOverBook(book, metadata);
    }
    std::string location() const override { return handOver_.location(); }
    bool opensDocument() const override { return handOver_.opensDocument(); }

    const ReportDocument& document() const { return document_; }

  private:
    DocumentHandOver& handOver_;
    ReportDocument document_;
};

} // namespace glassfin
