#include "report/basis2021/book_writing.h"

#include "calc/basis2021/clause_checks.h"
#include "calc/basis2021/glass_fin.h"
#include "calc/basis2021/support_height.h"
#include "report/book_number.h"

#include <array>

namespace glassfin::book {
namespace {

constexpr std::array<std::string_view, 16> chineseOrdinals{
    "一", "二", "三",   "四",   "五",   "六",   "七",   "八",
    "九", "十", "十一", "十二", "十三", "十四", "十五", "十六"};

// The book's words. A check glassfin does not compute says whether the code asks for it.
struct BookWord {
    std::string_view computed;
    std::string_view notComputedHere;
};
// In the 结论 table.
constexpr VerdictWords<BookWord> conclusionWords{{{
    {"满足", "无需验算"},
    {"不满足", "未验算,不满足"},
    {"不满足(建议性条文)", "宜另行验算"},
    {"未验算", "未验算"},
    {"不满足(厚度小于10mm)", "不满足(厚度小于10mm)"},
}}};
// After the check's name at the end of a check's line.
constexpr VerdictWords<BookWord> sentenceWords{{{
    {"满足要求。", "无需验算。"},
    {"不满足要求!", "未验算, 不满足要求!"},
    {"不满足建议值(建议性条文, 不计入结论)。", "宜另行验算(建议性条文, 不计入结论)。"},
    {"未验算(设计人未给出所需参数)。", "未验算(设计人未给出所需参数)。"},
    {"不满足要求!", "不满足要求!"},
}}};

std::string_view wordOf(const VerdictWords<BookWord>& words, const CheckRecord& record) {
    const BookWord& word = words[record.verdict];
    return checkKind(record.id).computed ? word.computed : word.notComputedHere;
}

// A check of a dimension the engineer gave against a value of the code: a least thickness,
// depth, width or gap, or a height (the fin's, the wall's) against a limit.
bool comparesGivenValues(CheckId id) {
    return isMinimumCheck(id) || id == CheckId::finStability || id == CheckId::windTunnel ||
           id == CheckId::supportHeight;
}

// "what (clause):", the line every quantity starts with, on the page of its value.
void writeWhat(Book& book, const RichText& what, const std::string& clause) {
    book.openingParagraph(RichText(what).text(" (" + clause + "):"));
}

RichText side(const RichText& symbolText, const RichText& value) {
    RichText t;
    if (!symbolText.empty()) {
        t.append(symbolText).text(" = ");
    }
    return t.append(value);
}

} // namespace

RichText valueWithUnit(double value, std::optional<Unit> unit) {
    RichText t = bookNumber(value);
    if (unit) {
        t.unit(*unit);
    }
    return t;
}

RichText symbol(std::string_view base, std::string_view subscript) {
    return RichText(base).sub(subscript);
}

void Chapters::chapter(std::string_view title) {
    section_ = 0;
    std::string_view ordinal = static_cast<std::size_t>(chapter_) < chineseOrdinals.size()
                                   ? chineseOrdinals[static_cast<std::size_t>(chapter_)]
                                   : "";
    ++chapter_;
    book_.heading1(std::string(ordinal) + "、" + std::string(title));
}

void Chapters::section(std::string_view title) {
    ++section_;
    book_.heading2(std::to_string(section_) + ". " + std::string(title));
}

void writeQuantity(Book& book, const Quantity& q, const RichText& after) {
    writeWhat(book, q.what, q.clause);
    RichText line = RichText("    ").append(q.symbol).text(" = ");
    if (!q.formula.empty()) {
        line.append(q.formula);
        if (!q.withValues.empty()) {
            book.openingParagraph(line);
            line = RichText("       = ").append(q.withValues);
        }
        line.text(" = ");
    }
    book.paragraph(line.append(valueWithUnit(q.value, q.unit)).append(after));
}

RichText richText(const WorkingText& runs) {
    RichText t;
    for (const WorkingRun& run : runs) {
        switch (run.script) {
        case Script::normal:
            t.text(run.text);
            break;
        case Script::sub:
            t.sub(run.text);
            break;
        case Script::sup:
            t.sup(run.text);
            break;
        }
    }
    return t;
}

void writeWorking(Book& book, const RichText& what, const Working& w, std::optional<Unit> unit,
                  const RichText& after) {
    RichText symbolText = symbol(w.symbol.base, w.symbol.sub).text(w.symbol.after);
    RichText formula = richText(w.formula);
    // A value looked up or taken as it stands has no formula to show.
    bool bare = formula == symbolText || formula == richText(resultText(w.value));
    writeQuantity(book,
                  {what, std::string(w.clause), symbolText, bare ? RichText() : formula,
                   bare ? RichText() : richText(w.withValues), w.value, unit},
                  after);
}

void writeGiven(Book& book, const RichText& what, const std::string& clause, const RichText& symbol,
                double value, Unit unit) {
    writeWhat(book, what, clause);
    book.paragraph(RichText("    ").append(symbol).text(" = ").append(given(value).unit(unit)));
}

void writeCoefficient(Book& book, const RichText& what, const std::string& clause,
                      const RichText& symbol, double value) {
    writeWhat(book, what, clause);
    book.paragraph(RichText("    ").append(symbol).text(" = ").append(k(value)));
}

std::optional<Unit> recordUnit(CheckId id) {
    switch (checkUnit(id)) {
    case CheckUnit::newtonPerSquareMillimetre:
        return Unit::NewtonPerSquareMillimetre;
    case CheckUnit::millimetre:
        return Unit::Millimetre;
    case CheckUnit::metre:
        return Unit::Metre;
    case CheckUnit::kiloNewton: // the book has no unit of force: the clamps print bare values
    case CheckUnit::none:
        break;
    }
    return std::nullopt;
}

RichText recordValue(const CheckRecord& record, double value) {
    RichText t = comparesGivenValues(record.id) ? given(value) : n(value);
    if (std::optional<Unit> unit = recordUnit(record.id)) {
        t.unit(*unit);
    }
    return t;
}

std::string verdictText(const CheckRecord& record) {
    return std::string(wordOf(conclusionWords, record));
}

RichText verdictSentence(const CheckRecord& record) {
    return RichText(std::string(record.what) + std::string(wordOf(sentenceWords, record)));
}

void writeCheck(Book& book, const CheckRecord& record, const RichText& demandSymbol,
                const RichText& capacitySymbol) {
    bool within = record.demand <= record.capacity;
    RichText demand = side(demandSymbol, recordValue(record, record.demand));
    RichText capacity = side(capacitySymbol, recordValue(record, record.capacity));
    RichText line("    ");
    if (isMinimumCheck(record.id)) {
        line.append(capacity).text(within ? " ≥ " : " < ").append(demand);
    } else {
        line.append(demand).text(within ? " ≤ " : " > ").append(capacity);
    }
    line.text(", 比值 ").append(bookNumber(record.ratio)).text(", ");
    line.append(verdictSentence(record));
    if (failsCase(record)) {
        line.red();
    }
    book.paragraph(line);
}

RichText n(double x) {
    return bookNumber(x);
}

RichText k(double constant) {
    return RichText(constantText(constant));
}

RichText given(double x) {
    std::string text = constantText(x);
    auto point = text.find('.');
    bool short_ = text.find_first_of("e") == std::string::npos &&
                  (point == std::string::npos || text.size() - point - 1 <= 3);
    return short_ ? RichText(text) : n(x);
}

RichText power(double x, int exponent) {
    return RichText("(").append(given(x)).text(")").sup(std::to_string(exponent));
}

RichText product(std::initializer_list<RichText> factors) {
    RichText result;
    bool first = true;
    for (const RichText& factor : factors) {
        if (!first) {
            result.text("×");
        }
        result.append(factor);
        first = false;
    }
    return result;
}

} // namespace glassfin::book
