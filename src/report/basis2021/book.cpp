/*
 * Assembles the calculation book of one finished case: cover, contents, premises, drawings,
 * calculation chapters and conclusion. One table of codes feeds the cover, the list from codesUsed
 * and the document properties, so a code added there reaches all three. The chapters are written
 * by functions that share a Chapters object bound to the book, and the order of the calls is the
 * order in the book.
 */
#include "report/basis2021/book.h"

#include "calc/program_info.h"
#include "report/basis2021/book_drawing.h"
#include "report/basis2021/book_sections.h"

#include <stdexcept>

namespace glassfin::book2021 {
namespace {

// Both views refer to string literals, which last for the whole program, so the table may be
// constexpr and owns nothing.
struct Code {
    std::string_view number;
    std::string_view title;
};

// The codes this book applies: JGJ113-2015 only for its 5.2.1, which sends curtain-wall
// glass back to JGJ102; GB50011 for the city's intensity and acceleration.
constexpr Code codes[] = {
    {"JGJ102-2003", "《玻璃幕墙工程技术规范》"},
    {"GB50009-2012", "《建筑结构荷载规范》"},
    {"GB55001-2021", "《工程结构通用规范》"},
    {"GB55002-2021", "《建筑与市政工程抗震通用规范》"},
    {"GB50011-2010(2016年版)", "《建筑抗震设计规范》"},
    {"JGJ113-2015", "《建筑玻璃应用技术规程》"},
};

} // namespace

std::vector<std::string> codesUsed() {
    std::vector<std::string> list;
    for (const Code& code : codes) {
        list.push_back(std::string(code.number) + std::string(code.title));
    }
    return list;
}

// The cover leaves here without a date; writeBook sets it on the finished book.
book::Cover coverOf(const DesignInput& input) {
    book::Cover cover;
    cover.project = input.projectName;
    cover.site = input.city;
    cover.designOrg = input.inputs2021.conditions.designOrg;
    cover.projectNumber = input.inputs2021.conditions.projectNumber;
    const DesignConditions2021& conditions = input.inputs2021.conditions;
    cover.revision = conditions.revision;
    cover.calculatedBy = conditions.calculatedBy;
    cover.checkedBy = conditions.checkedBy;
    cover.reviewedBy = conditions.reviewedBy;
    cover.approvedBy = conditions.approvedBy;
    cover.basis = "2021年规范";
    for (const Code& code : codes) {
        cover.codeEditions.emplace_back(code.number);
    }
    cover.programName = program::name;
    cover.programVersion = program::version;
    return cover;
}

// For checks the case is bound to hold. A missing record is a programming error, hence the
// logic_error that names its key. The reference is into the case's records and must not outlive
// them.
const CheckRecord& recordOf(const Case& c, CheckId id) {
    const CheckRecord* r = findRecord(c.checks.records, id);
    if (!r) {
        throw std::logic_error("the case has no record " + std::string(checkKey(id)));
    }
    return *r;
}

book::Book bookOf(const Case& c) {
    book::Book book;
    book.cover = coverOf(c.input);
    book.tableOfContents();
    book.pageBreak();
    // Created after the contents and the page break, so that the chapters follow the front matter.
    Chapters chapters(book);
    writeBasis(chapters);
    writePremises(chapters, c);
    writeParameters(chapters, c);
    writeDrawings(chapters, c);
    writeCalculationChapters(chapters, c);
    return book;
}

// Adds a case to chapters the caller has already begun: no cover, contents, basis or drawings,
// which bookOf writes itself.
void writeCaseChapters(Chapters& chapters, const Case& c) {
    writePremises(chapters, c);
    writeParameters(chapters, c);
    writeCalculationChapters(chapters, c);
}

void writeCalculationChapters(Chapters& chapters, const Case& c) {
    writeWind(chapters, c);
    writeSeismic(chapters, c);
    writePanelStrength(chapters, c);
    writePanelDeflection(chapters, c);
    writePanelMinimums(chapters, c);
    writeFin(chapters, c);
    writeSealant(chapters, c);
    writeSelfWeight(chapters, c);
    writeMovement(chapters, c);
    writeScope(chapters, c);
    writeConclusion(chapters, c);
}

PackageMetadata bookMetadata(const DesignInput& input, std::optional<std::string> caseJson) {
    std::string basisCodes;
    for (const Code& code : codes) {
        // The separator goes in front of every number but the first, giving "JGJ102-2003,
        // GB50009-2012" and so on, without titles.
        basisCodes += (basisCodes.empty() ? "" : ", ") + std::string(code.number);
    }
    return PackageMetadata{input.projectName + std::string(calculationBookTitle),
                           std::string(basis2021Text), basisCodes, std::move(caseJson)};
}

} // namespace glassfin::book2021
