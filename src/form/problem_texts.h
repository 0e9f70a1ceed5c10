#pragma once
// Why a file could not be read or written, in the window's words: the readers below the
// window say it in parts, and the window never quotes a parser's or the system's English.

#include "calc/files/bounded_file.h"
#include "case/case_file.h"
#include "report/docx/carried_case.h"

#include <QFileDevice>
#include <QString>

namespace glassfin::form {

// The system's error number as the window says it ("磁盘已满").
QString systemReason(int error);

// Why writing `file` failed: the system's error number `error` taken right after the
// failing call, or when there is none, the kind of error the file holds.
QString writeProblem(const QFileDevice& file, int error);

// Why a file could not be read at all: missing, no regular file, too large, unreadable.
QString fileReadProblem(const FileRead& read);

// Why a case text is no case the window can open, with the line and column where it has them.
QString caseProblemText(const CaseProblem& problem);

// Why a file's bytes hold no case the window can open, from a case file or from a report.
QString caseOfFileProblem(const CaseOfFile& read);

} // namespace glassfin::form
