// The reader the window opens a file with, on any bytes (a case file, JSON Lines, a report):
// one case or one problem, never both, a located problem placed on a line of the file, and
// every English reason one line. Linear in the input, however it is laid out.

#include "report/docx/carried_case.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using glassfin::CaseFault;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    glassfin::CaseOfFile read = glassfin::caseOfFile(bytes);
    const glassfin::CaseProblem& problem = read.entry.problem;
    bool reportFault = read.reportFault != glassfin::CarriedCaseFault::None;
    if (reportFault && !read.fromReport) {
        std::abort();
    }
    if (read.entry.fields.has_value() == (reportFault || static_cast<bool>(problem))) {
        std::abort();
    }
    if (problem) {
        bool placed = problem.fault == CaseFault::NotJson || problem.fault == CaseFault::NulByte;
        std::string reason = glassfin::describe(problem);
        if (problem.line < 1 || (placed && problem.column < 1) || reason.empty() ||
            reason.find('\n') != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
