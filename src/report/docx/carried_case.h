#pragma once
// The case a report carries, read back out of the .docx, and the one case of any file the
// window opens: a case file, or a report that carries one. Nothing here trusts the file: the
// zip is read only where the case can be, each part read is checked against its CRC, the
// bytes inflated are capped, and the case part is read by an XML parser.

#include "case/case_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace glassfin {

// Far above any case file or report glassfin writes; a larger file is not read.
inline constexpr std::size_t caseOrReportSizeLimit = 256u << 20;

// The one limit on the case part a report carries, its XML as written: the writer refuses a
// case whose part would be larger, the reader any part that is. The case it holds is then
// within a case file's line too.
inline constexpr std::size_t carriedCaseLimit = caseLineLimit;

enum class CarriedCaseFault {
    None,
    NotDocx, // no zip archive, or one without a main document
    Damaged, // a Word document whose case can't be read out of it
    NoCase,  // a readable Word document without a case of glassfin's
};

struct CarriedCase {
    std::optional<std::string> json; // the case text exactly as the report carries it
    CarriedCaseFault fault = CarriedCaseFault::None;
    std::string detail; // Damaged: what was wrong, in a few English words
};

// Whether the bytes start as a zip archive does: such a file is taken for a report.
bool looksLikeZip(std::string_view bytes);

// Whether the bytes are a Word document: a zip archive with a main document part.
bool isDocx(std::string_view bytes);

// The case text a glassfin .docx carries, unread; or why there is none.
CarriedCase carriedCase(std::string_view docxBytes);

// The one case of a file's bytes, as the window opens it and glassfin-cli's `case` checks
// it: read by the case-file reader, from the file itself or from the report it is.
struct CaseOfFile {
    bool fromReport = false;
    CarriedCaseFault reportFault = CarriedCaseFault::None; // a report without a case text
    std::string reportDetail;
    CaseEntry entry;      // the fields, or the problem of the case text
    std::string caseText; // the text the case was read from: the file, or the report's part
};

CaseOfFile caseOfFile(std::string_view bytes);

} // namespace glassfin
