#include "report/command/schedule_book.h"

#include "calc/input/basis.h"
#include "calc/input/design_input.h"
#include "calc/program_info.h"
#include "calc/text/numbers.h"
#include "case/case_dialogs.h"
#include "case/case_field_source.h"
#include "case/case_json.h"
#include "report/basis2021/schedule_chapters.h"
#include "report/command/output_command.h"
#include "report/report_writer.h"

namespace glassfin {
namespace {

// Holds what the 2003 report types, paragraph by paragraph.
class TypedText : public ReportWriter {
  public:
    std::string text;
    void open() override { text.clear(); }
    void appendText(std::string_view piece) override { text += piece; }
    void finish() override {}
    std::optional<Message> release(const PackageMetadata&) override { return std::nullopt; }
    std::optional<Message> releaseBook(const book::Book&, const PackageMetadata&) override {
        return std::nullopt;
    }
};

Basis basisOf(const CaseFields& fields) {
    return basisFromText(CaseFieldSource(fields).text(Field::basis)).value_or(Basis::code2003);
}

std::string buildUp(const CaseFieldSource& source, Field kind, Field first, Field second,
                    bool twoPlies) {
    std::string text = std::string(source.text(kind)) + " " + std::string(source.text(first));
    if (twoPlies) {
        text += "+" + std::string(source.text(second));
    }
    return text + "mm";
}

std::optional<double> finWidth(const RowRun& run) {
    std::optional<double> width;
    if (run.outcome.steps) {
        run.outcome.steps->visitValues(run.outcome.input, run.outcome.lt,
                                       [&width](ValueKey key, double value) {
                                           if (key == ValueKey::Lbxz) {
                                               width = value;
                                           }
                                       });
    }
    return width;
}

book::TableRow summaryRow(const ScheduleRow& row, const CaseFields& fields, const RowRun& run) {
    CaseFieldSource source(fields);
    std::string panelKind(source.text(Field::panelKind));
    std::string finKind(source.text(Field::finKind));
    std::string fin =
        buildUp(source, Field::finKind, Field::finT1, Field::finT2, finKind == kinds::laminated);
    if (auto width = finWidth(run)) {
        fin += " × " + general(*width) + "mm";
    }
    std::optional<CaseVerdict> verdict = rowVerdict(run);
    const CheckRecord* governing = verdict && verdict->governing ? &*verdict->governing : nullptr;
    std::optional<double> ratio = verdict ? verdict->governingRatio() : std::nullopt;
    book::TableRow cells;
    cells.cells = {
        rowHeading(row),
        std::string(source.text(Field::a)) + " × " + std::string(source.text(Field::b)),
        std::string(source.text(Field::Z)),
        buildUp(source, Field::panelKind, Field::t1, Field::t2, !isSinglePaneKind(panelKind)),
        fin,
        governing ? std::string(governing->what) : std::string(),
        governing ? book::RichText(ratio ? format(*ratio) : "—") : book::RichText(),
        verdictText(run)};
    cells.red = !run.passes();
    return cells;
}

void writeRow2003(book::Book& book, const CaseFields& fields) {
    WindowState state;
    if (auto width = givenWidth(fields)) {
        state.hr = *width;
    }
    CaseDialogs dialogs(fields.hr);
    TypedText typed;
    writeReport(CaseFieldSource(fields), dialogs, state, typed);
    std::string_view text = typed.text;
    while (!text.empty()) {
        auto end = text.find('\r');
        book.paragraph(std::string(text.substr(0, end)));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

} // namespace

std::string rowHeading(const ScheduleRow& row) {
    if (row.label.empty()) {
        return "第 " + std::to_string(row.line) + " 行";
    }
    // A heading is one line: a label's line breaks become blanks.
    std::string heading;
    for (std::size_t i = 0; i < row.label.size(); ++i) {
        char c = row.label[i];
        if (c == '\r' || c == '\n') {
            heading += ' ';
            i += c == '\r' && i + 1 < row.label.size() && row.label[i + 1] == '\n';
        } else {
            heading += c;
        }
    }
    return heading;
}

book::Book scheduleBook(const CaseFields& base, const Schedule& schedule,
                        std::span<const CaseFields> rowCases, std::span<const RowRun> runs) {
    book::Book book;
    CaseFieldSource baseSource(base);
    std::string project(baseSource.text(Field::projectName));
    std::string city(baseSource.text(Field::city));
    if (basisOf(base) == Basis::code2021) {
        book2021::startScheduleBook(book, project, city);
    } else {
        book.cover.project = project;
        book.cover.site = city;
        book.cover.basis = "2003年规范";
        book.cover.codeEditions = {"JGJ102-2003", "JGJ113-2003", "GB50009-2001"};
        book.cover.programName = program::name;
        book.cover.programVersion = program::version;
    }
    std::size_t count = std::min({schedule.rows.size(), rowCases.size(), runs.size()});
    book.heading1("立面计算汇总");
    book::Table summary{
        {{"编号", "a × b (m)", "Z (m)", "面板", "玻璃肋", "控制验算", "比值", "结论"}},
        {},
        {3, 2, 1, 3, 3, 3, 1, 2}};
    for (std::size_t r = 0; r < count; ++r) {
        summary.rows.push_back(summaryRow(schedule.rows[r], rowCases[r], runs[r]));
    }
    book.table(std::move(summary));
    for (std::size_t r = 0; r < count; ++r) {
        book.pageBreak();
        book.heading1(rowHeading(schedule.rows[r]));
        const RowRun& run = runs[r];
        if (run.end != RowEnd::unusable && basisOf(rowCases[r]) == Basis::code2003) {
            writeRow2003(book, rowCases[r]);
        } else if (!book2021::writeRowChapters(book, run.outcome)) {
            book.paragraph(book::RichText(verdictText(run)).red());
        }
    }
    return book;
}

PackageMetadata scheduleBookMetadata(const CaseFields& base, const Schedule& schedule) {
    CaseFieldSource source(base);
    Basis basis = basisOf(base);
    std::optional<double> width;
    if (auto given = givenWidth(base)) {
        width = *given;
    }
    return PackageMetadata{std::string(calculationBookTitle), std::string(basisText(basis)),
                           std::string(basisEditions(basis)), caseJson(source, width, &schedule)};
}

} // namespace glassfin
