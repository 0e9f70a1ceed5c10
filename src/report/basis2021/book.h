#pragma once
// The calculation book of a case checked to the 2021 basis: cover, 设计依据, 基本参数, every
// quantity with its clause, formula and values, every check with its verdict, and the 结论
// table. Every value and constant comes from the engine's results and named constants.

#include "calc/basis2021/calculation.h"
#include "report/book_document.h"
#include "report/package_metadata.h"

#include <optional>
#include <string>

namespace glassfin::book2021 {

// Where each site value came from: "城市气候表:上海", "设计人输入", or (the acceleration)
// "按抗震设防烈度"; empty when nobody said.
struct SiteOrigins {
    std::string W0;
    std::string intensity;
    std::string acceleration;
};

// The origins of the case's site values as `fields` hold them.
SiteOrigins siteOrigins(const FieldSource& fields);

// What the engine gave for one case that ran to its end.
struct Case {
    const DesignInput& input; // with its 2021 inputs
    const basis2021::Panel& panel;
    const basis2021::FinSizing& sizing;
    const basis2021::FinChecks& checks; // of the chosen fin depth, checks.strength.hr
    SiteOrigins origins = {};
};

book::Book bookOf(const Case& c);

// The codes the book is written to, "JGJ102-2003《玻璃幕墙工程技术规范》", in the order of
// 设计依据.
std::vector<std::string> codesUsed();

// Title, basis and case for the document's properties.
PackageMetadata bookMetadata(const DesignInput& input, std::optional<std::string> caseJson);

} // namespace glassfin::book2021
