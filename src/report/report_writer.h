#pragma once
// The report is typed into a new document, piece by piece: "\r" ends a paragraph, a piece
// without it is continued by the next one.

#include "calc/input/messages.h"
#include "report/book_document.h"
#include "report/package_metadata.h"

#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

class ReportWriter {
  public:
    virtual ~ReportWriter() = default;
    // Starts a new, empty document.
    virtual void open() = 0;
    // Types `text` at the end of the document.
    virtual void appendText(std::string_view text) = 0;
    // Left alignment and 宋体 11 pt on the whole document.
    virtual void finish() = 0;
    // Hands the document to the engineer, with the properties a .docx carries (the case
    // that made it among them). A message when that failed, saying what happened and where
    // the document is.
    virtual std::optional<Message> release(const PackageMetadata& metadata) = 0;
    // Hands a finished book over instead of the typed document (the 2021 basis writes its
    // book whole). A message when that failed.
    virtual std::optional<Message> releaseBook(const book::Book& book,
                                               const PackageMetadata& metadata) = 0;
    // Where the released document is, for the engineer; empty when there is no such place.
    virtual std::string location() const { return {}; }
    // Whether a program was asked to open the released document (the word processor).
    virtual bool opensDocument() const { return true; }
};

} // namespace glassfin
