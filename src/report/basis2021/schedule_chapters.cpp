#include "report/basis2021/schedule_chapters.h"

#include "calc/basis2021/steps.h"
#include "report/basis2021/book_date.h"
#include "report/basis2021/book_sections.h"

namespace glassfin::book2021 {

void startScheduleBook(book::Book& book, const FacadeCover& facade) {
    DesignInput input;
    input.projectName = facade.project;
    input.city = facade.city;
    DesignConditions2021& conditions = input.inputs2021.conditions;
    conditions.designOrg = facade.designOrg;
    conditions.projectNumber = facade.projectNumber;
    conditions.revision = facade.revision;
    conditions.calculatedBy = facade.calculatedBy;
    conditions.checkedBy = facade.checkedBy;
    conditions.reviewedBy = facade.reviewedBy;
    conditions.approvedBy = facade.approvedBy;
    book.cover = coverOf(input);
    book.cover.date = bookDate();
    Chapters chapters(book);
    writeBasis(chapters);
}

bool writeRowChapters(book::Book& book, const CalculateOutcome& outcome, const std::string& project,
                      SiteOrigins origins) {
    const auto* steps = dynamic_cast<const basis2021::Steps*>(outcome.steps.get());
    if (outcome.end != CommandEnd::Completed || !steps || !steps->panel() || !steps->sizing() ||
        !steps->finChecks()) {
        return false;
    }
    DesignInput in = outcome.input;
    in.projectName = project;
    book::Book row;
    Chapters chapters(row);
    writeCaseChapters(chapters, Case{in, *steps->panel(), *steps->sizing(), *steps->finChecks(),
                                     std::move(origins)});
    // Under the row's own Heading 1 its chapters are sections, and their sections bold lines.
    for (const book::Block& block : row.blocks()) {
        if (const auto* heading = std::get_if<book::Heading>(&block)) {
            if (heading->level == book::HeadingLevel::One) {
                book.heading2(heading->text);
            } else {
                book::RichText bold;
                bold.bold(heading->text.plain());
                book.paragraph(bold);
            }
        } else if (const auto* paragraph = std::get_if<book::Paragraph>(&block)) {
            book.paragraph(paragraph->text, paragraph->alignment);
        } else if (const auto* table = std::get_if<book::Table>(&block)) {
            book.table(*table);
        } else {
            book.pageBreak();
        }
    }
    return true;
}

} // namespace glassfin::book2021
