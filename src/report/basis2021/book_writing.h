#pragma once
// The shapes every section of the 2021 book is written in: numbered chapters and sections,
// a quantity (what it is, its clause, its formula, the formula with the values, the result)
// and a check (demand against capacity, ratio, verdict).

#include "calc/checks/check_record.h"
#include "calc/text/working.h"
#include "report/book_document.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace glassfin::book2021 {

// A symbol with its subscript, "β" + "gz".
book::RichText symbol(std::string_view base, std::string_view subscript = {});

// A value as the book writes it (three decimals, or three significant digits when small).
book::RichText n(double x);
// A value with its unit, "18.123N/mm²".
book::RichText valueWithUnit(double value, std::optional<book::Unit> unit);
// An input as the engineer gave it (1200, 1.5, 8): its shortest exact form while that has no
// more than three decimals; a value worked from inputs (a cube root) with three decimals.
book::RichText given(double x);
// An engine constant in its shortest exact form (1.4, 0.125, 72000).
book::RichText k(double constant);
// (1000a)⁴ and the like: a value raised to a power, the power a real superscript.
book::RichText power(double x, int exponent);
// Factors with × between them: "1.700×1.2×1.000×0.550".
book::RichText product(std::initializer_list<book::RichText> factors);

// Numbers the chapters 一、二、… and their sections 1. 2. … afresh in each chapter.
class Chapters {
  public:
    explicit Chapters(book::Book& book) : book_(book) {}
    void chapter(std::string_view title);
    void section(std::string_view title);
    book::Book& book() { return book_; }

  private:
    book::Book& book_;
    int chapter_ = 0;
    int section_ = 0;
};

struct Quantity {
    book::RichText what; // "阵风系数"
    std::string clause;  // "GB50009-2012 8.6.1"
    book::RichText symbol;
    book::RichText formula;    // empty for a value looked up or given
    book::RichText withValues; // empty when the formula has no values to put in
    double value = 0;
    std::optional<book::Unit> unit;
};

// "阵风系数 (GB50009-2012 8.6.1):" then "βgz = formula" then "= values = 1.700", and after
// the value what it is compared with, such as the table's value beside a formula's.
void writeQuantity(book::Book& book, const Quantity& q, const book::RichText& after = {});
// The engine's working of a quantity, as writeQuantity writes it: "what (clause):", then
// "symbol = formula", "= values = result".
void writeWorking(book::Book& book, const book::RichText& what, const Working& w,
                  std::optional<book::Unit> unit, const book::RichText& after = {});
// Runs of a working as the book's rich text.
book::RichText richText(const WorkingText& runs);

// A value given by the engineer or taken whole from what was given, written as given:
// "选用玻璃肋截面高度 (…):" then "hr = 250mm".
void writeGiven(book::Book& book, const book::RichText& what, const std::string& clause,
                const book::RichText& symbol, double value, book::Unit unit);

// A coefficient of the code, written exactly as the engine holds it ("c = 0.3125").
void writeCoefficient(book::Book& book, const book::RichText& what, const std::string& clause,
                      const book::RichText& symbol, double value);

// The unit a record's demand and capacity are in.
std::optional<book::Unit> recordUnit(CheckId id);
// A record's value or limit with its unit. A check of a dimension the engineer gave against
// a value of the code (a least thickness, a height limit) writes both as given: 12mm, not
// 12.000mm.
book::RichText recordValue(const CheckRecord& record, double value);
// A record's demand and capacity, each as its kind is written: a dimension the engineer gave as
// given, a worked value with the book's decimals.
book::RichText recordDemand(const CheckRecord& record);
book::RichText recordCapacity(const CheckRecord& record);

// The verdict word of a record in the 结论 table: 满足, 不满足, 不满足(建议性条文), 宜另行验算, …
std::string verdictText(const CheckRecord& record);
// What a check's line ends with: "大片玻璃强度满足要求。", "玻璃肋平面外稳定宜另行验算(…)。"
book::RichText verdictSentence(const CheckRecord& record);

// "σ = 18.123N/mm² ≤ fg = 84.000N/mm², 比值 0.216, 大片玻璃强度满足要求。" A failing
// check is red. A minimum reads the other way round, the dimension given first and both as
// given: "hr = 250mm ≥ 100mm".
void writeCheck(book::Book& book, const CheckRecord& record, const book::RichText& demandSymbol,
                const book::RichText& capacitySymbol);

} // namespace glassfin::book2021
