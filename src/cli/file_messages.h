#pragma once
// Why glassfin-cli can't take a file, as one line of standard error in the user's language:
// "<file>: <reason>".

#include "calc/files/bounded_file.h"

#include <string>
#include <string_view>

namespace glassfin::cli {

// The reason a file could not be opened, from its errno (0: unknown).
std::string unreadableReason(int error, bool caseFile);
std::string folderReason(bool caseFile);
// Why a file read through the bounded reader could not be read; `what` names its kind in
// English ("schedule") and in Chinese ("立面计算表").
std::string fileReadReason(const FileRead& read, std::string_view what,
                           std::string_view whatChinese, std::size_t limit);
// A report given where a case file is read: the command that reads its case instead.
std::string reportGivenForCaseReason(const std::string& name);

// The first bytes of a file, which a .docx (a zip package) starts with.
bool startsAsZip(const std::string& firstBytes);
// The first bytes of a file that may be JSON text: after blanks (and a UTF-8 BOM) an object or
// an array, or nothing yet. A picture renamed .gfcase is not, and is named once as no case
// file rather than once for each of its lines.
bool startsAsJsonText(const std::string& firstBytes);
std::string notACaseFileReason();

} // namespace glassfin::cli
