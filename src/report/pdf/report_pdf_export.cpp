#include "report/pdf/report_pdf_export.h"

#include "report/pdf/pdf_font_map.h"

namespace glassfin {
namespace {

// 宋体 for Latin and Chinese text alike, as the formatted .docx asks.
constexpr const char* songTi = pdf::songTiFace;
// Before the final formatting the text stands in a word processor's default face and size,
// Times New Roman and 宋体 for Chinese.
const std::string unformatted = std::string(pdf::latinFace) + "," + pdf::songTiFace;

} // namespace

pdf::PdfFile reportPdf(const ReportDocument& document, const PackageMetadata& metadata,
                       const WriteProgress& progress) {
    pdf::Typesetter typesetter;
    pdf::TextStyle style{document.formatted() ? std::string(songTi) : unformatted,
                         document.formatted() ? 11.0 : 10.0};
    style.songTiFace = songTi;
    typesetter.checkFaces(style.families);
    // A4 with 31.75 mm left and right and 25.4 mm above and below, as the .docx.
    pdf::PageFrame frame;
    frame.left = frame.right = 90;
    frame.families = style.families;
    frame.songTiFace = songTi;
    auto layOut = [&](pdf::PageFlow& flow, const WriteProgress& told) {
        const auto& paragraphs = document.paragraphs();
        double laidOut = 0;
        for (const std::string& paragraph : paragraphs) {
            reportProgress(told, laidOut++ / static_cast<double>(paragraphs.size()));
            flow.add(pdf::FlowParagraph{typesetter.layout(paragraph, style, frame.textWidth())});
        }
    };
    std::string bytes =
        pdf::pdfOf(typesetter, frame, pdf::documentInfo(metadata), layOut, progress);
    return pdf::PdfFile{std::move(bytes), typesetter.notes()};
}

} // namespace glassfin
