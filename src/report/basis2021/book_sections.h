#pragma once
// The chapters of the 2021 book, each written by one function, in the book's order.

#include "report/basis2021/book.h"
#include "report/basis2021/book_writing.h"

namespace glassfin::book2021 {

book::Cover coverOf(const DesignInput& input);
void writeBasis(Chapters& chapters);
void writeParameters(Chapters& chapters, const Case& c);
void writeWind(Chapters& chapters, const Case& c);
void writeSeismic(Chapters& chapters, const Case& c);
void writePanelStrength(Chapters& chapters, const Case& c);
void writePanelDeflection(Chapters& chapters, const Case& c);
void writePanelMinimums(Chapters& chapters, const Case& c);
void writeFin(Chapters& chapters, const Case& c);
void writeSealant(Chapters& chapters, const Case& c);
void writeConclusion(Chapters& chapters, const Case& c);
// The chapters of the case itself, from 基本参数 to 结论: all but the cover and 设计依据. A
// schedule's row has them without 计算简图.
void writeCaseChapters(Chapters& chapters, const Case& c);
// From 风荷载 to 结论: what follows 基本参数 and 计算简图.
void writeCalculationChapters(Chapters& chapters, const Case& c);
void writePremises(Chapters& chapters, const Case& c);
void writeCombinationNote(book::Book& book, const Case& c);
// A pane's standard and design load of its governing combination, and the stress of each.
void writePaneLoads(book::Book& book, const Case& c, std::size_t pane, const std::string& j);
void writePaneCombinations(book::Book& book, const Case& c, std::size_t pane, const std::string& j);
void writeFinLoad(book::Book& book, const Case& c);
// 玻璃肋平面外稳定: whether 7.3.7 asks for it, and what is computed of it.
void writeFinStability(Chapters& chapters, const Case& c);
void writeSelfWeight(Chapters& chapters, const Case& c);
void writeSealantConditions(Chapters& chapters, const Case& c);
void writeMovement(Chapters& chapters, const Case& c);
void writeScope(Chapters& chapters, const Case& c);

// The record of `id` among the case's records; every check the sections write has one.
const CheckRecord& recordOf(const Case& c, CheckId id);

} // namespace glassfin::book2021
