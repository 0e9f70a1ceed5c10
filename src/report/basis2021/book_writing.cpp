#include "report/basis2021/book_writing.h"

#include "calc/basis2021/clause_checks.h"
#include "calc/basis2021/glass_fin.h"
#include "calc/basis2021/support_height.h"
#include "report/book_number.h"

#include <array>

namespace glassfin::book2021 {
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
           id == CheckId::supportHeight || id == CheckId::sealantWidthThickness;
}

// "what (clause):", the line every quantity starts with, on the page of its value.
void writeWhat(book::Book& book, const book::RichText& what, const std::string& clause) {
    book.openingParagraph(book::RichText(what).text(" (" + clause + "):"));
}

book::RichText side(const book::RichText& symbolText, const book::RichText& value) {
    book::RichText t;
    if (!symbolText.empty()) {
        t.append(symbolText).text(" = ");
    }
    return t.append(value);
}

} // namespace

book::RichText valueWithUnit(double value, std::optional<book::Unit> unit) {
    book::RichText t = book::bookNumber(value);
    if (unit) {
        t.unit(*unit);
    }
    return t;
}

book::RichText symbol(std::string_view base, std::string_view subscript) {
    return book::RichText(base).sub(subscript);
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

void writeQuantity(book::Book& book, const Quantity& q, const book::RichText& after) {
    writeWhat(book, q.what, q.clause);
    book::RichText line = book::RichText("    ").append(q.symbol).text(" = ");
    if (!q.formula.empty()) {
        line.append(q.formula);
        if (!q.withValues.empty()) {
            book.openingParagraph(line);
            line = book::RichText("       = ").append(q.withValues);
        }
        line.text(" = ");
    }
    book.paragraph(line.append(valueWithUnit(q.value, q.unit)).append(after));
}

book::RichText richText(const WorkingText& runs) {
    book::RichText t;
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

void writeWorking(book::Book& book, const book::RichText& what, const Working& w,
                  std::optional<book::Unit> unit, const book::RichText& after) {
    book::RichText symbolText = symbol(w.symbol.base, w.symbol.sub).text(w.symbol.after);
    book::RichText formula = richText(w.formula);
    // A value looked up or taken as it stands has no formula to show.
    bool bare = formula == symbolText || formula == richText(resultText(w.value));
    writeQuantity(book,
                  {what, std::string(w.clause), symbolText, bare ? book::RichText() : formula,
                   bare ? book::RichText() : richText(w.withValues), w.value, unit},
                  after);
}

void writeGiven(book::Book& book, const book::RichText& what, const std::string& clause,
                const book::RichText& symbol, double value, book::Unit unit) {
    writeWhat(book, what, clause);
    book.paragraph(
        book::RichText("    ").append(symbol).text(" = ").append(given(value).unit(unit)));
}

void writeCoefficient(book::Book& book, const book::RichText& what, const std::string& clause,
                      const book::RichText& symbol, double value) {
    writeWhat(book, what, clause);
    book.paragraph(book::RichText("    ").append(symbol).text(" = ").append(k(value)));
}

std::optional<book::Unit> recordUnit(CheckId id) {
    switch (checkUnit(id)) {
    case CheckUnit::newtonPerSquareMillimetre:
        return book::Unit::NewtonPerSquareMillimetre;
    case CheckUnit::millimetre:
        return book::Unit::Millimetre;
    case CheckUnit::metre:
        return book::Unit::Metre;
    case CheckUnit::kiloNewtonMetre:
        return book::Unit::KiloNewtonMetre;
    case CheckUnit::kiloNewton:
        return book::Unit::KiloNewton;
    case CheckUnit::none:
        break;
    }
    return std::nullopt;
}

book::RichText recordValue(const CheckRecord& record, double value) {
    book::RichText t = comparesGivenValues(record.id) ? given(value) : n(value);
    if (std::optional<book::Unit> unit = recordUnit(record.id)) {
        t.unit(*unit);
    }
    return t;
}

book::RichText recordDemand(const CheckRecord& record) {
    // The bottom gap's demand is ΔT, worked out: written as its working wrote it.
    if (record.id == CheckId::bottomGap) {
        return n(record.demand).unit(book::Unit::Millimetre);
    }
    return recordValue(record, record.demand);
}

book::RichText recordCapacity(const CheckRecord& record) {
    // A clamp's Rd is the engineer's, as given.
    if (record.id == CheckId::clampPanel || record.id == CheckId::clampFin) {
        return given(record.capacity).unit(book::Unit::KiloNewton);
    }
    return recordValue(record, record.capacity);
}

std::string verdictText(const CheckRecord& record) {
    if (record.forInformation) {
        return std::string(forInformationWord);
    }
    return std::string(wordOf(conclusionWords, record));
}

book::RichText verdictSentence(const CheckRecord& record) {
    return book::RichText(std::string(record.what) + std::string(wordOf(sentenceWords, record)));
}

void writeCheck(book::Book& book, const CheckRecord& record, const book::RichText& demandSymbol,
                const book::RichText& capacitySymbol) {
    bool within = record.demand <= record.capacity;
    book::RichText demand = side(demandSymbol, recordDemand(record));
    book::RichText capacity = side(capacitySymbol, recordCapacity(record));
    book::RichText line("    ");
    if (isMinimumCheck(record.id)) {
        line.append(capacity).text(within ? " ≥ " : " < ").append(demand);
    } else {
        line.append(demand).text(within ? " ≤ " : " > ").append(capacity);
    }
    line.text(", 比值 ").append(book::bookNumber(record.ratio)).text(", ");
    line.append(verdictSentence(record));
    if (failsCase(record)) {
        line.red();
    }
    book.paragraph(line);
}

book::RichText n(double x) {
    return book::bookNumber(x);
}

book::RichText k(double constant) {
    return book::RichText(book::constantText(constant));
}

book::RichText given(double x) {
    std::string text = book::constantText(x);
    auto point = text.find('.');
    bool short_ = text.find_first_of("e") == std::string::npos &&
                  (point == std::string::npos || text.size() - point - 1 <= 3);
    return short_ ? book::RichText(text) : n(x);
}

book::RichText power(double x, int exponent) {
    return book::RichText("(").append(given(x)).text(")").sup(std::to_string(exponent));
}

book::RichText product(std::initializer_list<book::RichText> factors) {
    book::RichText result;
    bool first = true;
    for (const book::RichText& factor : factors) {
        if (!first) {
            result.text("×");
        }
        result.append(factor);
        first = false;
    }
    return result;
}

} // namespace glassfin::book2021
