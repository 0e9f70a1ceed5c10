/*
 * Runs the report command in memory for tests and lets them look at what came out. The report
 * function passes field values, window state and prepared dialog answers to writeReport, with a
 * writer whose hand-over only records documents. The outcome, last document and dialogs come back
 * together in one ReportRun, from which section cuts out the paragraphs a test wants to compare.
 */
#pragma once

#include "../calc/test_support.h"
#include "report/command/output_command.h"
#include "report/document_report_writer.h"

#include <string>
#include <vector>

namespace glassfin::testing {

// Keeps every document handed over, in order, and says it is `where`.
class RecordedHandOver : public DocumentHandOver {
  public:
    std::vector<ReportDocument> documents;
    // Both hand-over methods return this after recording, so a document is kept even when a
    // failure is set.
    std::optional<Message> failWith;
    std::string where;
    std::optional<Message> handOver(const ReportDocument& document,
                                    const PackageMetadata&) override {
        documents.push_back(document);
        return failWith;
    }
    std::vector<book::Book> books;
    std::optional<Message> handOverBook(const book::Book& book, const PackageMetadata&) override {
        books.push_back(book);
        return failWith;
    }
    std::string location() const override { return where; }
};

struct ReportRun {
    OutputOutcome outcome;
    ReportDocument document;
    ScriptedDialogs dialogs;
    // Refers into this run, so the run must outlive the result.
    const std::vector<std::string>& paragraphs() const { return document.paragraphs(); }
};

inline ReportRun report(const FieldSource& fields, WindowState state = {250, true},
                        std::deque<std::optional<std::string>> answers = {}) {
    ReportRun run{{}, {}, ScriptedDialogs(std::move(answers))};
    RecordedHandOver handOver;
    DocumentReportWriter writer(handOver);
    run.outcome = writeReport(fields, run.dialogs, state, writer);
    // With nothing handed over, the document stays default-constructed; after several, the last
    // one wins.
    if (!handOver.documents.empty()) {
        run.document = handOver.documents.back();
    }
    return run;
}

// The paragraphs from the one equal to `first`, `count` of them.
inline std::vector<std::string> section(const ReportRun& run, const std::string& first,
                                        std::size_t count) {
    const auto& p = run.paragraphs();
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == first) {
            // The end is clipped to the list: with 10 paragraphs, a match at 8 and a count of 5
            // give only the last two.
            return std::vector<std::string>(p.begin() + static_cast<long>(i),
                                            p.begin() +
                                                static_cast<long>(std::min(p.size(), i + count)));
        }
    }
    // No match gives an empty list, not a failure.
    return {};
}

} // namespace glassfin::testing
