#pragma once
// A ReportDocument as a Word document (WordprocessingML in a zip container).

#include "report/docx/docx_package.h"
#include "report/report_document.h"

#include <optional>
#include <string>

namespace glassfin {

// The bytes of the .docx file. Every text is XML-escaped and keeps its blanks.
std::string docxBytes(const ReportDocument& document,
                      const PackageMetadata& metadata = reportMetadata());

// The main part, word/document.xml.
std::string documentXml(const ReportDocument& document);

} // namespace glassfin
