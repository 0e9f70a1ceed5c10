#pragma once
// A PDF made by glassfin: its bytes, and what the log should say about it.

#include "report/package_metadata.h"
#include "report/pdf/page_flow.h"

#include <string>
#include <vector>

namespace glassfin::pdf {

struct PdfFile {
    std::string bytes;
    // Faces that stood in for missing ones, characters no installed face could show.
    std::vector<std::string> notes;
};

// The document's properties as a PDF holds them: the title, "glassfin <version>" as author
// and creator, the codes as subject and the keywords every glassfin document carries.
DocumentInfo documentInfo(const PackageMetadata& metadata);

} // namespace glassfin::pdf
