#include "report/docx/docx_export.h"

#include "report/docx/word_xml.h"
#include "report/docx/xml_text.h"

namespace glassfin {
namespace {

// The formatting of the final step: 宋体 for Latin and Chinese text alike, 11 pt.
constexpr std::string_view formattedRun =
    R"(<w:rPr><w:rFonts w:ascii="宋体" w:hAnsi="宋体" w:eastAsia="宋体" w:cs="宋体"/>)"
    R"(<w:sz w:val="22"/><w:szCs w:val="22"/></w:rPr>)";

} // namespace

std::string documentXml(const ReportDocument& document) {
    std::string xml;
    xml.reserve(64 * 1024);
    xml += xmlDeclaration;
    xml +=
        R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
    for (const std::string& paragraph : document.paragraphs()) {
        xml += "<w:p>";
        if (document.formatted()) {
            xml += R"(<w:pPr><w:jc w:val="left"/>)";
            xml += formattedRun; // the paragraph mark takes the font too
            xml += "</w:pPr>";
        }
        if (!paragraph.empty()) {
            xml += "<w:r>";
            if (document.formatted()) {
                xml += formattedRun;
            }
            appendRunText(xml, paragraph, LegalControls::Keep);
            xml += "</w:r>";
        }
        xml += "</w:p>";
    }
    // A4 with the margins Chinese engineering reports use.
    xml += "<w:sectPr>";
    appendA4PageSetup(xml, 1800);
    xml += "</w:sectPr></w:body></w:document>";
    return xml;
}

std::string docxBytes(const ReportDocument& document, const PackageMetadata& metadata) {
    return docxPackage(documentXml(document), {}, metadata);
}

} // namespace glassfin
