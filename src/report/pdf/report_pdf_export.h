#pragma once
// The 2003 report as a PDF: its typed paragraphs on A4 with the margins of its .docx, in 宋体
// 11 pt (Noto Serif CJK SC) once formatted, as the .docx has them.

#include "report/package_metadata.h"
#include "report/pdf/pdf_file.h"
#include "report/report_document.h"
#include "report/write_progress.h"

namespace glassfin {

// Throws std::runtime_error when the PDF can't be made, WriteCancelled when `progress` stops it.
pdf::PdfFile reportPdf(const ReportDocument& document, const PackageMetadata& metadata,
                       const WriteProgress& progress = {});

} // namespace glassfin
