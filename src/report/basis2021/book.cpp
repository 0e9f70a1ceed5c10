/*
 * Assembles the calculation book of one case and the texts that go with it: cover, code list and
 * package metadata. The cover is filled from the input first; then the chapter writers append to
 * the same Book through one Chapters object, so the order of the calls is the order of the printed
 * chapters. One table of codes feeds the cover, the list and the metadata, so an edition edited
 * there changes in all three.
 */
#include "report/basis2021/book.h"

#include "calc/program_info.h"
#include "report/basis2021/book_sections.h"

#include <stdexcept>

namespace glassfin::book {
namespace {

// Both views point at string literals, which lets the table be constexpr without any ownership to
// manage.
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

std::vector<std::string> codesUsed2021() {
    std::vector<std::string> list;
    for (const Code& code : codes) {
        list.push_back(std::string(code.number) + std::string(code.title));
    }
    return list;
}

Cover cover2021(const DesignInput& input) {
    Cover cover;
    cover.project = input.projectName;
    cover.site = input.city;
    cover.designOrg = input.inputs2021.conditions.designOrg;
    cover.projectNumber = input.inputs2021.conditions.projectNumber;
    cover.basis = "2021年规范";
    for (const Code& code : codes) {
        cover.codeEditions.emplace_back(code.number);
    }
    cover.programName = program::name;
    cover.programVersion = program::version;
    return cover;
}

// For records the book cannot do without: absence is a programming error and throws. Where a
// record may rightly be missing, call findRecord and test the pointer, as the support_height check
// does.
const CheckRecord& record2021(const Case2021& c, CheckId id) {
    const CheckRecord* r = findRecord(c.checks.records, id);
    if (!r) {
        throw std::logic_error("the case has no record " + std::string(checkKey(id)));
    }
    return *r;
}

Book book2021(const Case2021& c) {
    Book book;
    book.cover = cover2021(c.input);
    Chapters chapters(book);
    writeBasis2021(chapters);
    writeCaseChapters2021(chapters, c);
    return book;
}

void writeCaseChapters2021(Chapters& chapters, const Case2021& c) {
    writePremises2021(chapters, c);
    writeParameters2021(chapters, c);
    writeWind2021(chapters, c);
    writeSeismic2021(chapters, c);
    writePanelStrength2021(chapters, c);
    writePanelDeflection2021(chapters, c);
    writePanelMinimums2021(chapters, c);
    writeFin2021(chapters, c);
    writeSealant2021(chapters, c);
    writeSelfWeight2021(chapters, c);
    writeMovement2021(chapters, c);
    writeScope2021(chapters, c);
    writeConclusion2021(chapters, c);
}

PackageMetadata bookMetadata2021(const DesignInput& input, std::optional<std::string> caseJson) {
    std::string basisCodes;
    for (const Code& code : codes) {
        // The separator depends on the text so far being empty, so the list starts "JGJ102-2003,
        // GB50009-2012" with no leading comma.
        basisCodes += (basisCodes.empty() ? "" : ", ") + std::string(code.number);
    }
    return PackageMetadata{input.projectName + std::string(calculationBookTitle),
                           std::string(basis2021Text), basisCodes, std::move(caseJson)};
}

} // namespace glassfin::book
