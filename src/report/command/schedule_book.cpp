#include "report/command/schedule_book.h"

#include "calc/input/basis.h"
#include "calc/input/design_input.h"
#include "calc/program_info.h"
#include "calc/text/numbers.h"
#include "case/case_dialogs.h"
#include "case/case_field_source.h"
#include "case/case_json.h"
#include "report/basis2021/book_date.h"
#include "report/basis2021/schedule_chapters.h"
#include "report/command/output_command.h"
#include "report/report_writer.h"

#include <algorithm>
#include <numeric>
#include <vector>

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

// A row's verdict in the summary: the checks left undone counted, not named, so that the
// column stays a line or two; the note under the table names them.
std::string summaryVerdict(const RowRun& run) {
    std::optional<CaseVerdict> verdict = rowVerdict(run);
    if (!verdict || !verdict->passes() || verdict->undone.empty()) {
        return verdictText(run);
    }
    return "满足(" + std::to_string(verdict->undone.size()) + "项未验算)";
}

// The note under the summary naming the checks its rows left undone: once, when every row
// that has any left the same ones undone.
std::optional<std::string> undoneNote(std::span<const RowRun> runs) {
    std::optional<std::vector<std::string_view>> shared;
    bool same = true;
    for (const RowRun& run : runs) {
        std::optional<CaseVerdict> verdict = rowVerdict(run);
        if (!verdict || !verdict->passes() || verdict->undone.empty()) {
            continue;
        }
        if (!shared) {
            shared.emplace(verdict->undone.begin(), verdict->undone.end());
        } else if (!std::ranges::equal(*shared, verdict->undone)) {
            same = false;
        }
    }
    if (!shared) {
        return std::nullopt;
    }
    if (!same) {
        return "注:“满足(n项未验算)”的未验算项,见各行计算中注明“本项未验算”之处。";
    }
    std::string names;
    for (std::string_view name : *shared) {
        names += (names.empty() ? "" : "、") + std::string(name);
    }
    return "注:“满足(" + std::to_string(shared->size()) + "项未验算)”的未验算项为" + names +
           ",见各行计算中注明“本项未验算”之处。";
}

// Where a row's depth came from, in the summary by its first character, "300mm (计)", so
// that a narrow column breaks at the blank and never inside a word; the note under the table
// says what each means.
std::string_view depthSourceMark(DepthSource source) {
    return depthSourceText(source).substr(0, 3);
}

std::optional<std::string> depthSourceNote(std::span<const RowRun> runs) {
    std::string note;
    for (DepthSource source : {DepthSource::row, DepthSource::base, DepthSource::rounded}) {
        bool used = std::ranges::any_of(runs, [&](const RowRun& run) {
            return run.depthSource == source && finWidth(run).has_value();
        });
        if (used) {
            note += (note.empty() ? "“" : "、“") + std::string(depthSourceMark(source)) + "”为" +
                    std::string(depthSourceText(source));
        }
    }
    if (note.empty()) {
        return std::nullopt;
    }
    return "注:玻璃肋宽度后括号内注明其来源," + note + "。";
}

book::TableRow summaryRow(const ScheduleRow& row, const CaseFields& fields, const RowRun& run) {
    CaseFieldSource source(fields);
    std::string panelKind(source.text(Field::panelKind));
    std::string finKind(source.text(Field::finKind));
    std::string fin =
        buildUp(source, Field::finKind, Field::finT1, Field::finT2, finKind == kinds::laminated);
    if (auto width = finWidth(run)) {
        fin +=
            " × " + general(*width) + "mm (" + std::string(depthSourceMark(run.depthSource)) + ")";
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
        summaryVerdict(run)};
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

// How wide a text stands, in half-width characters: a Chinese character or full-width
// mark takes two, an ASCII one or a two-byte sign (×) one.
struct TextWidth {
    int whole = 0;
    // The widest word, which a line may not break inside: what stands between blanks
    // ("钢化玻璃", "1.030", "300mm"), a Chinese word taken whole unless longer than `word`
    // (a label of one long run breaks where it must).
    int unbroken = 0;
};
TextWidth widthOf(std::string_view text, int word) {
    TextWidth width;
    int run = 0;
    int chinese = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        bool wide = length >= 3;
        width.whole += wide ? 2 : 1;
        if (text[i] == ' ') {
            run = 0;
            chinese = 0;
        } else {
            run += wide ? 2 : 1;
            chinese = wide ? chinese + 2 : 0;
            // Past `word`, the run is broken at its Chinese characters.
            if (chinese > word) {
                run = 2;
                chinese = 2;
            }
            width.unbroken = std::max(width.unbroken, run);
        }
        i += length;
    }
    return width;
}

// The summary's columns in proportion to what they hold: each at least as wide as its
// heading (kept on one line) and its widest number, what is left of the page shared by the
// columns whose texts may wrap, in proportion to what they lack.
std::vector<int> summaryWeights(const book::Table& table) {
    // The page's text width in half-width characters of the table's type, less each cell's
    // margins (two characters).
    constexpr int page = 86;
    constexpr int margins = 2;
    constexpr int longest = 24;
    constexpr int shortVerdict = 16;
    constexpr int label = 11;
    std::size_t columns = table.header.cells.size();
    std::vector<int> least(columns, 0);
    std::vector<int> whole(columns, 0);
    for (std::size_t c = 0; c < columns; ++c) {
        // A label stands on one line up to six characters, as a line filled from its start
        // would break it inside a Chinese word; the checks' names and a stopped row's message
        // break anywhere: the page holds no more beside the build-ups and the depth, which
        // never break inside a word.
        int word = c == 0 ? label : c == 5 || c + 1 == columns ? 2 : page;
        TextWidth heading = widthOf(table.header.cells[c].plain(), page);
        least[c] = heading.whole + margins;
        whole[c] = least[c];
        for (const book::TableRow& row : table.rows) {
            if (c < row.cells.size()) {
                TextWidth cell = widthOf(row.cells[c].plain(), word);
                least[c] = std::max(least[c], cell.unbroken + margins);
                if (c == 0) {
                    least[c] = std::max(least[c], std::min(cell.whole, label) + margins);
                }
                // A verdict as short as "满足(7项未验算)" stands on one line, and a longer
                // one (what stopped the row) wraps to that width.
                bool verdict = c + 1 == columns;
                if (verdict) {
                    least[c] = std::max(least[c], std::min(cell.whole, shortVerdict) + margins);
                }
                // A long message shares the page as a column of ordinary texts would.
                whole[c] = std::max(
                    whole[c], std::min(cell.whole, verdict ? shortVerdict : longest) + margins);
            }
        }
    }
    int used = std::accumulate(least.begin(), least.end(), 0);
    int wanted = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        wanted += whole[c] - least[c];
    }
    std::vector<int> weights = least;
    if (used < page && wanted > 0) {
        for (std::size_t c = 0; c < columns; ++c) {
            weights[c] += (page - used) * (whole[c] - least[c]) / wanted;
        }
    }
    return weights;
}

} // namespace

std::string rowHeading(const ScheduleRow& row) {
    const std::string label = row.label();
    if (label.empty()) {
        return "第 " + std::to_string(row.line) + " 行";
    }
    // A heading is one line: a label's line breaks become blanks.
    std::string heading;
    for (std::size_t i = 0; i < label.size(); ++i) {
        char c = label[i];
        if (c == '\r' || c == '\n') {
            heading += ' ';
            i += c == '\r' && i + 1 < label.size() && label[i + 1] == '\n';
        } else {
            heading += c;
        }
    }
    return heading;
}

std::optional<std::size_t> governingRow(std::span<const RowRun> runs) {
    // The rows' governing checks judged as the checks of one case are: a failing one first,
    // then the largest ratio.
    std::vector<CheckRecord> governing;
    std::vector<std::size_t> rows;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (std::optional<CaseVerdict> verdict = rowVerdict(runs[r]);
            verdict && verdict->governing) {
            governing.push_back(*verdict->governing);
            rows.push_back(r);
        }
    }
    CaseVerdict verdict = caseVerdict(governing);
    if (!verdict.governing) {
        return std::nullopt;
    }
    return rows[verdict.governingAt];
}

FacadeBook defaultFacadeBook(std::size_t rows) {
    return rows > fullBookRowLimit ? FacadeBook::summary : FacadeBook::full;
}

BookPages estimatedPages(const CaseFields& base, std::span<const RowRun> runs) {
    // Measured through LibreOffice: the cover and 设计依据 take two pages, the summary eleven
    // rows a page, a row's chapter of the 2021 basis thirteen pages and a report text of the
    // 2003 basis eight; a row that stopped takes one.
    bool basis2021 = basisOf(base) == Basis::code2021;
    int chapter = basis2021 ? 13 : 8;
    int front = 2 + static_cast<int>((runs.size() + 10) / 11);
    int full = front;
    for (const RowRun& run : runs) {
        full += run.end == RowEnd::completed ? chapter : 1;
    }
    return {full, front + 1 + (governingRow(runs) ? chapter : 0)};
}

book::Book scheduleBook(const CaseFields& base, const Schedule& schedule,
                        std::span<const CaseFields> rowCases, std::span<const RowRun> runs,
                        FacadeBook kind) {
    book::Book book;
    CaseFieldSource baseSource(base);
    std::string project(baseSource.text(Field::projectName));
    std::string city(baseSource.text(Field::city));
    auto text = [&](Field field) { return std::string(baseSource.text(field)); };
    book2021::FacadeCover facade{project,
                                 city,
                                 text(Field::designOrg),
                                 text(Field::projectNumber),
                                 text(Field::revision),
                                 text(Field::calculatedBy),
                                 text(Field::checkedBy),
                                 text(Field::reviewedBy),
                                 text(Field::approvedBy)};
    if (basisOf(base) == Basis::code2021) {
        book2021::startScheduleBook(book, facade);
    } else {
        book.cover.project = project;
        book.cover.site = city;
        book.cover.designOrg = facade.designOrg;
        book.cover.projectNumber = facade.projectNumber;
        book.cover.revision = facade.revision;
        book.cover.calculatedBy = facade.calculatedBy;
        book.cover.checkedBy = facade.checkedBy;
        book.cover.reviewedBy = facade.reviewedBy;
        book.cover.approvedBy = facade.approvedBy;
        book.cover.date = book2021::bookDate();
        book.cover.basis = "2003年规范";
        book.cover.codeEditions = {"JGJ102-2003", "JGJ113-2003", "GB50009-2001"};
        book.cover.programName = program::name;
        book.cover.programVersion = program::version;
    }
    std::size_t count = std::min({schedule.rows.size(), rowCases.size(), runs.size()});
    book.heading1("立面计算汇总");
    std::vector<std::size_t> chapters(count);
    std::iota(chapters.begin(), chapters.end(), std::size_t{0});
    if (kind == FacadeBook::summary) {
        // The governing row stands for the façade: its chapter in full, the others' verdicts
        // in the summary, which says so before its table.
        std::optional<std::size_t> governing = governingRow(runs.first(count));
        chapters.clear();
        std::string said = "本计算书为汇总本:下表列出全部" + std::to_string(count) + "行的验算结果";
        if (governing) {
            chapters.push_back(*governing);
            said += ",表后给出控制行(" + rowHeading(schedule.rows[*governing]) +
                    ")的完整计算;其余各行的完整计算见完整计算书。";
        } else {
            said += ";没有算完的行,不给出单行计算。";
        }
        book.paragraph(said);
    }
    book::Table summary{
        {{"编号", "a × b (m)", "Z (m)", "面板", "玻璃肋", "控制验算", "比值", "结论"}}, {}, {}};
    for (std::size_t r = 0; r < count; ++r) {
        summary.rows.push_back(summaryRow(schedule.rows[r], rowCases[r], runs[r]));
    }
    summary.columnWeights = summaryWeights(summary);
    book.table(std::move(summary));
    if (auto note = depthSourceNote(runs.first(count))) {
        book.paragraph(*note);
    }
    if (auto note = undoneNote(runs.first(count))) {
        book.paragraph(*note);
    }
    for (std::size_t r : chapters) {
        book.pageBreak();
        book.heading1(rowHeading(schedule.rows[r]));
        const RowRun& run = runs[r];
        if (run.end != RowEnd::unusable && basisOf(rowCases[r]) == Basis::code2003) {
            writeRow2003(book, rowCases[r]);
        } else if (!book2021::writeRowChapters(
                       book, run.outcome,
                       std::string(CaseFieldSource(rowCases[r]).text(Field::projectName)),
                       book2021::siteOrigins(CaseFieldSource(rowCases[r])))) {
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
