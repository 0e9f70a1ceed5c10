#include "report/pdf/pdf_file.h"

#include "calc/program_info.h"

namespace glassfin::pdf {

DocumentInfo documentInfo(const PackageMetadata& metadata) {
    std::string program = std::string(program::name) + " " + program::version;
    return DocumentInfo{metadata.title, program, metadata.basisCodes, documentKeywords(metadata),
                        program};
}

} // namespace glassfin::pdf
