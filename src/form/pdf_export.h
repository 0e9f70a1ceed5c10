#pragma once
// 文件 → 导出PDF…: the book of the case as a new PDF in a folder the engineer keeps, written
// whole before it takes its name, as a .docx for the word processor is.

#include "report/document_report_writer.h"

#include <QString>

namespace glassfin::form {

class PdfFileHandOver : public DocumentHandOver {
  public:
    // `folder` empty: glassfin/ in the engineer's documents folder.
    explicit PdfFileHandOver(QString folder = {}) : folder_(std::move(folder)) {}
    // Where the next PDFs are saved; empty: the default folder.
    void setFolder(QString folder) { folder_ = std::move(folder); }
    std::optional<Message> handOver(const ReportDocument& document,
                                    const PackageMetadata& metadata) override;
    std::optional<Message> handOverBook(const book::Book& book,
                                        const PackageMetadata& metadata) override;
    std::string location() const override { return location_; }
    bool opensDocument() const override { return false; }

  private:
    template <typename Make> std::optional<Message> save(Make make, const QString& title);
    QString folder_;
    std::string location_;
};

} // namespace glassfin::form
