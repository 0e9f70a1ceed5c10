#pragma once
// The chapters of the 2021 book, each written by one function, in the book's order.

#include "report/basis2021/book.h"
#include "report/basis2021/book_writing.h"

namespace glassfin::book {

Cover cover2021(const DesignInput& input);
void writeBasis2021(Chapters& chapters);
void writeParameters2021(Chapters& chapters, const Case2021& c);
void writeWind2021(Chapters& chapters, const Case2021& c);
void writeSeismic2021(Chapters& chapters, const Case2021& c);
void writePanelStrength2021(Chapters& chapters, const Case2021& c);
void writePanelDeflection2021(Chapters& chapters, const Case2021& c);
void writePanelMinimums2021(Chapters& chapters, const Case2021& c);
void writeFin2021(Chapters& chapters, const Case2021& c);
void writeSealant2021(Chapters& chapters, const Case2021& c);
void writeConclusion2021(Chapters& chapters, const Case2021& c);
// The chapters of the case itself, from 基本参数 to 结论: all but the cover and 设计依据.
void writeCaseChapters2021(Chapters& chapters, const Case2021& c);
void writePremises2021(Chapters& chapters, const Case2021& c);
void writeCombinationNote2021(Book& book, const Case2021& c);
// A pane's standard and design load of its governing combination, and the stress of each.
void writePaneLoads2021(Book& book, const Case2021& c, std::size_t pane, const std::string& j);
void writePaneCombinations2021(Book& book, const Case2021& c, std::size_t pane,
                               const std::string& j);
void writeFinLoad2021(Book& book, const Case2021& c);
void writeSelfWeight2021(Chapters& chapters, const Case2021& c);
void writeSealantConditions2021(Chapters& chapters, const Case2021& c);
void writeMovement2021(Chapters& chapters, const Case2021& c);
void writeScope2021(Chapters& chapters, const Case2021& c);

// The record of `id` among the case's records; every check the sections write has one.
const CheckRecord& record2021(const Case2021& c, CheckId id);

} // namespace glassfin::book
