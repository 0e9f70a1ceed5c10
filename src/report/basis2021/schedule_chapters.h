#pragma once
// A schedule's book in the 2021 basis: the cover and 设计依据 once, then each row's case
// as a chapter of its own, its chapters one heading level down.

#include "calc/calculate_command.h"
#include "report/basis2021/book.h"
#include "report/book_document.h"

#include <string>

namespace glassfin::book2021 {

// What the façade's cover names, from its base case.
struct FacadeCover {
    std::string project;
    std::string city;
    std::string designOrg;     // 设计单位
    std::string projectNumber; // 工程编号
    std::string revision;      // 版次
    // The signature lines, 计算, 校对, 审核 and 审定.
    std::string calculatedBy;
    std::string checkedBy;
    std::string reviewedBy;
    std::string approvedBy;
};

// The cover as a case's book has it, signatures and 版次 included, dated the day it is written, and
// 设计依据.
void startScheduleBook(book::Book& book, const FacadeCover& facade);

// The case's chapters, 基本参数 to 结论, under a Heading 1 the caller wrote; false (and
// nothing written) when the outcome is no 2021 case that ran to its end. A calculation reads
// no project name: the row's is given, and where its site values came from.
bool writeRowChapters(book::Book& book, const CalculateOutcome& outcome, const std::string& project,
                      SiteOrigins origins);

} // namespace glassfin::book2021
