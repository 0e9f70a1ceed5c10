#pragma once
// Why glassfin-cli can't take a file, as one line of standard error in the user's language:
// "<file>: <reason>".

#include <string>

namespace glassfin::cli {

// The reason a file could not be opened, from its errno (0: unknown).
std::string unreadableReason(int error, bool caseFile);
std::string folderReason(bool caseFile);
// A report given where a case file is read: the command that reads its case instead.
std::string reportGivenForCaseReason(const std::string& name);

// The first bytes of a file, which a .docx (a zip package) starts with.
bool startsAsZip(const std::string& firstBytes);

} // namespace glassfin::cli
