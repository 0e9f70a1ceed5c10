#include "report/docx/book_docx_export.h"

#include "report/docx/word_xml.h"
#include "report/docx/xml_text.h"

#include <algorithm>
#include <numeric>

namespace glassfin::book {
namespace {

constexpr std::string_view wordNamespaces =
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

constexpr std::string_view stylesId = "rId1";
constexpr std::string_view settingsId = "rId2";
constexpr std::string_view headerId = "rId3";
constexpr std::string_view footerId = "rId4";

// A4 with 25.4 mm margins all round; the text is 9026 twips wide.
constexpr int margin = a4TopAndBottomMargin;
constexpr int textWidth = a4Width - 2 * margin;
// The cover's lines stand indented; an em of the body's 12 pt is 240 twips.
constexpr int coverIndent = 2160;
constexpr double coverEm = 240;

struct RunOverride {
    bool bold = false;
    bool red = false;
};

void appendRun(std::string& xml, const TextRun& run, RunOverride override = {}) {
    bool bold = run.bold || override.bold;
    bool red = run.red || override.red;
    xml += "<w:r>";
    if (bold || red || run.baseline != Baseline::Normal) {
        // Child order as the schema has it: b, bCs, color, vertAlign.
        xml += "<w:rPr>";
        if (bold) {
            xml += "<w:b/><w:bCs/>";
        }
        if (red) {
            xml += R"(<w:color w:val="FF0000"/>)";
        }
        if (run.baseline == Baseline::Superscript) {
            xml += R"(<w:vertAlign w:val="superscript"/>)";
        } else if (run.baseline == Baseline::Subscript) {
            xml += R"(<w:vertAlign w:val="subscript"/>)";
        }
        xml += "</w:rPr>";
    }
    appendRunText(xml, run.text);
    xml += "</w:r>";
}

void appendRuns(std::string& xml, const RichText& text, RunOverride override = {}) {
    for (const TextRun& run : text.runs()) {
        appendRun(xml, run, override);
    }
}

std::string_view justification(Alignment alignment) {
    switch (alignment) {
    case Alignment::Centre:
        return "center";
    case Alignment::Left:
        break;
    }
    return "left";
}

void appendParagraph(std::string& xml, const Paragraph& paragraph) {
    xml += "<w:p>";
    bool aligned = paragraph.alignment != Alignment::Left;
    if (paragraph.keepWithNext || aligned) {
        xml += "<w:pPr>";
        if (paragraph.keepWithNext) {
            xml += "<w:keepNext/>";
        }
        if (aligned) {
            xml += R"(<w:jc w:val=")";
            xml += justification(paragraph.alignment);
            xml += R"("/>)";
        }
        xml += "</w:pPr>";
    }
    appendRuns(xml, paragraph.text);
    xml += "</w:p>";
}

void appendHeading(std::string& xml, const Heading& heading) {
    xml += heading.level == HeadingLevel::One
               ? R"(<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr>)"
               : R"(<w:p><w:pPr><w:pStyle w:val="Heading2"/></w:pPr>)";
    appendRuns(xml, heading.text);
    xml += "</w:p>";
}

void appendPageBreak(std::string& xml) {
    xml += R"(<w:p><w:r><w:br w:type="page"/></w:r></w:p>)";
}

std::vector<int> columnWidths(const Table& table) {
    std::size_t columns = table.header.cells.size();
    for (const TableRow& row : table.rows) {
        columns = std::max(columns, row.cells.size());
    }
    std::vector<int> weights(columns, 1);
    for (std::size_t i = 0; i < columns && i < table.columnWeights.size(); ++i) {
        weights[i] = std::max(table.columnWeights[i], 1);
    }
    int total = std::accumulate(weights.begin(), weights.end(), 0);
    std::vector<int> widths;
    int used = 0;
    for (std::size_t i = 0; i < columns; ++i) {
        int width = i + 1 == columns ? textWidth - used : textWidth * weights[i] / total;
        widths.push_back(width);
        used += width;
    }
    return widths;
}

// One cell `width` twips wide, running across `span` columns of the grid.
void appendCell(std::string& xml, const RichText* text, int width, std::size_t span, bool isHeader,
                bool red) {
    xml += R"(<w:tc><w:tcPr><w:tcW w:w=")" + std::to_string(width) + R"(" w:type="dxa"/>)";
    if (span > 1) {
        xml += R"(<w:gridSpan w:val=")" + std::to_string(span) + R"("/>)";
    }
    xml += R"(<w:vAlign w:val="center"/></w:tcPr><w:p>)";
    if (isHeader) {
        xml += R"(<w:pPr><w:jc w:val="center"/></w:pPr>)";
    }
    if (text) {
        appendRuns(xml, *text, RunOverride{isHeader, red});
    }
    xml += "</w:p></w:tc>";
}

void appendTableRow(std::string& xml, const TableRow& row, const std::vector<int>& widths,
                    bool isHeader) {
    xml += "<w:tr>";
    xml += isHeader ? "<w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>"
                    : "<w:trPr><w:cantSplit/></w:trPr>";
    if (row.spansTable) {
        appendCell(xml, row.cells.empty() ? nullptr : &row.cells.front(),
                   std::accumulate(widths.begin(), widths.end(), 0), widths.size(), isHeader,
                   row.red);
    } else {
        for (std::size_t i = 0; i < widths.size(); ++i) {
            appendCell(xml, i < row.cells.size() ? &row.cells[i] : nullptr, widths[i], 1, isHeader,
                       row.red);
        }
    }
    xml += "</w:tr>";
}

void appendTable(std::string& xml, const Table& table) {
    std::vector<int> widths = columnWidths(table);
    if (widths.empty()) {
        return;
    }
    xml +=
        R"(<w:tbl><w:tblPr><w:tblStyle w:val="BookTable"/><w:tblW w:w=")" +
        std::to_string(textWidth) +
        R"(" w:type="dxa"/><w:tblLayout w:type="fixed"/>)"
        R"(<w:tblLook w:val="04A0" w:firstRow="1" w:lastRow="0" w:firstColumn="1" w:lastColumn="0" w:noHBand="0" w:noVBand="1"/>)"
        R"(</w:tblPr><w:tblGrid>)";
    for (int width : widths) {
        xml += R"(<w:gridCol w:w=")" + std::to_string(width) + R"("/>)";
    }
    xml += "</w:tblGrid>";
    appendTableRow(xml, table.header, widths, true);
    for (const TableRow& row : table.rows) {
        appendTableRow(xml, row, widths, false);
    }
    // Word needs a paragraph between a table and whatever follows it.
    xml += "</w:tbl><w:p/>";
}

// A value of the cover broken only after an enumeration comma, so that no code number is split
// at the end of a line ("GB55001-" / "2021"): LibreOffice breaks after a hyphen next to Chinese
// text even when it is Word's non-breaking one (w:noBreakHyphen, U+2011). Widths are estimated
// (a Chinese character one em, any other half of one, as a code number takes in Latin type)
// and lines filled to 92 % of the room.
void appendCoverValue(std::string& xml, std::string_view label, std::string_view value) {
    auto ems = [](std::string_view text) {
        double width = 0;
        for (unsigned char c : text) {
            if (c < 0x80) {
                width += 0.5;
            } else if (c >= 0xC0) {
                width += 1;
            }
        }
        return width;
    };
    constexpr double room = 0.92 * (textWidth - coverIndent) / coverEm;
    double used = ems(label);
    std::string_view comma = "、";
    std::size_t start = 0;
    while (start < value.size()) {
        std::size_t end = value.find(comma, start);
        end = end == std::string_view::npos ? value.size() : end + comma.size();
        std::string_view piece = value.substr(start, end - start);
        if (start > 0 && used + ems(piece) > room) {
            xml += "<w:br/>";
            used = 0;
        }
        appendRunText(xml, piece);
        used += ems(piece);
        start = end;
    }
}

void appendCover(std::string& xml, const Cover& cover) {
    for (int i = 0; i < 4; ++i) {
        xml += "<w:p/>";
    }
    if (!cover.project.empty()) {
        xml +=
            R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:rPr><w:b/><w:bCs/><w:sz w:val="36"/><w:szCs w:val="36"/></w:rPr>)";
        appendRunText(xml, cover.project);
        xml += "</w:r></w:p>";
    }
    xml += R"(<w:p><w:pPr><w:pStyle w:val="Title"/></w:pPr><w:r>)";
    appendRunText(xml, cover.title);
    xml += "</w:r></w:p>";
    for (int i = 0; i < 4; ++i) {
        xml += "<w:p/>";
    }
    for (const auto& [label, value] : coverLines(cover)) {
        xml += R"(<w:p><w:pPr><w:spacing w:line="480" w:lineRule="auto"/><w:ind w:left=")" +
               std::to_string(coverIndent) + R"("/></w:pPr><w:r>)";
        appendRunText(xml, label + "：");
        xml += "</w:r><w:r>";
        // A blank line to sign on.
        appendCoverValue(xml, label + "：", value.empty() ? "____________________" : value);
        xml += "</w:r></w:p>";
    }
    appendPageBreak(xml);
}

// A complex field ("PAGE", "NUMPAGES"): Word, WPS and LibreOffice all keep its instruction
// and show the number they compute in place of the "1" written here.
void appendField(std::string& xml, std::string_view instruction) {
    xml +=
        R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> )";
    xml += instruction;
    xml += R"( </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r>)"
           R"(<w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)";
}

std::string settingsXml() {
    std::string xml(xmlDeclaration);
    xml += "<w:settings ";
    xml += wordNamespaces;
    xml +=
        R"(><w:defaultTabStop w:val="420"/><w:characterSpacingControl w:val="compressPunctuation"/>)"
        R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>)"
        R"(</w:settings>)";
    return xml;
}

} // namespace

std::string bookDocumentXml(const Book& book) {
    std::string xml(xmlDeclaration);
    xml.reserve(256 * 1024);
    xml += "<w:document ";
    xml += wordNamespaces;
    xml += "><w:body>";
    appendCover(xml, book.cover);
    for (const Block& block : book.blocks()) {
        if (const auto* heading = std::get_if<Heading>(&block)) {
            appendHeading(xml, *heading);
        } else if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            appendParagraph(xml, *paragraph);
        } else if (const auto* table = std::get_if<Table>(&block)) {
            appendTable(xml, *table);
        } else {
            appendPageBreak(xml);
        }
    }
    xml += R"(<w:sectPr><w:headerReference w:type="default" r:id=")";
    xml += headerId;
    xml += R"("/><w:footerReference w:type="default" r:id=")";
    xml += footerId;
    xml += R"("/>)";
    appendA4PageSetup(xml, margin);
    xml += "</w:sectPr></w:body></w:document>";
    return xml;
}

std::string bookStylesXml() {
    std::string xml(xmlDeclaration);
    xml += "<w:styles ";
    xml += wordNamespaces;
    xml += ">";
    xml +=
        // 宋体 for Chinese, Times New Roman for Latin letters and figures, 小四 (12 pt).
        R"(<w:docDefaults><w:rPrDefault><w:rPr>)"
        R"(<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体" w:cs="Times New Roman"/>)"
        R"(<w:kern w:val="2"/><w:sz w:val="24"/><w:szCs w:val="24"/><w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/>)"
        R"(</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after="0" w:line="360" w:lineRule="auto"/></w:pPr></w:pPrDefault></w:docDefaults>)"
        R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/>)"
        R"(<w:pPr><w:widowControl w:val="0"/></w:pPr></w:style>)"
        R"(<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/>)"
        R"(<w:uiPriority w:val="1"/><w:semiHidden/><w:unhideWhenUsed/></w:style>)"
        // The outline levels make the navigation pane and a table of contents find the headings.
        R"(<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/>)"
        R"(<w:next w:val="Normal"/><w:uiPriority w:val="9"/><w:qFormat/>)"
        R"(<w:pPr><w:keepNext/><w:keepLines/><w:spacing w:before="340" w:after="330" w:line="240" w:lineRule="auto"/><w:outlineLvl w:val="0"/></w:pPr>)"
        R"(<w:rPr><w:b/><w:bCs/><w:kern w:val="44"/><w:sz w:val="32"/><w:szCs w:val="32"/></w:rPr></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Heading2"><w:name w:val="heading 2"/><w:basedOn w:val="Normal"/>)"
        R"(<w:next w:val="Normal"/><w:uiPriority w:val="9"/><w:unhideWhenUsed/><w:qFormat/>)"
        R"(<w:pPr><w:keepNext/><w:keepLines/><w:spacing w:before="260" w:after="260" w:line="240" w:lineRule="auto"/><w:outlineLvl w:val="1"/></w:pPr>)"
        R"(<w:rPr><w:b/><w:bCs/><w:sz w:val="28"/><w:szCs w:val="28"/></w:rPr></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:basedOn w:val="Normal"/>)"
        R"(<w:next w:val="Normal"/><w:uiPriority w:val="10"/><w:qFormat/>)"
        R"(<w:pPr><w:spacing w:before="240" w:after="60" w:line="240" w:lineRule="auto"/><w:jc w:val="center"/></w:pPr>)"
        R"(<w:rPr><w:b/><w:bCs/><w:sz w:val="52"/><w:szCs w:val="52"/></w:rPr></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Header"><w:name w:val="header"/><w:basedOn w:val="Normal"/>)"
        R"(<w:uiPriority w:val="99"/><w:unhideWhenUsed/>)"
        R"(<w:pPr><w:pBdr><w:bottom w:val="single" w:sz="6" w:space="1" w:color="auto"/></w:pBdr><w:spacing w:line="240" w:lineRule="auto"/><w:jc w:val="center"/></w:pPr>)"
        R"(<w:rPr><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="Footer"><w:name w:val="footer"/><w:basedOn w:val="Normal"/>)"
        R"(<w:uiPriority w:val="99"/><w:unhideWhenUsed/>)"
        R"(<w:pPr><w:spacing w:line="240" w:lineRule="auto"/><w:jc w:val="center"/></w:pPr>)"
        R"(<w:rPr><w:sz w:val="18"/><w:szCs w:val="18"/></w:rPr></w:style>)"
        R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/>)"
        R"(<w:uiPriority w:val="99"/><w:semiHidden/><w:unhideWhenUsed/><w:tblPr><w:tblInd w:w="0" w:type="dxa"/>)"
        R"(<w:tblCellMar><w:top w:w="0" w:type="dxa"/><w:left w:w="108" w:type="dxa"/><w:bottom w:w="0" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar>)"
        R"(</w:tblPr></w:style>)"
        R"(<w:style w:type="table" w:styleId="BookTable"><w:name w:val="Book Table"/><w:basedOn w:val="TableNormal"/>)"
        R"(<w:uiPriority w:val="59"/><w:pPr><w:spacing w:line="240" w:lineRule="auto"/></w:pPr>)"
        R"(<w:rPr><w:sz w:val="21"/><w:szCs w:val="21"/></w:rPr><w:tblPr><w:tblBorders>)";
    for (std::string_view side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        xml += "<w:";
        xml += side;
        xml += R"( w:val="single" w:sz="4" w:space="0" w:color="000000"/>)";
    }
    xml +=
        R"(</w:tblBorders><w:tblCellMar><w:top w:w="28" w:type="dxa"/><w:left w:w="85" w:type="dxa"/>)"
        R"(<w:bottom w:w="28" w:type="dxa"/><w:right w:w="85" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>)"
        R"(</w:styles>)";
    return xml;
}

std::string bookHeaderXml(const Book& book) {
    std::string xml(xmlDeclaration);
    xml += "<w:hdr ";
    xml += wordNamespaces;
    xml += R"(><w:p><w:pPr><w:pStyle w:val="Header"/></w:pPr><w:r>)";
    appendRunText(xml, book.cover.project.empty() ? book.cover.title : book.cover.project);
    xml += "</w:r></w:p></w:hdr>";
    return xml;
}

std::string bookFooterXml() {
    std::string xml(xmlDeclaration);
    xml += "<w:ftr ";
    xml += wordNamespaces;
    xml += R"(><w:p><w:pPr><w:pStyle w:val="Footer"/></w:pPr>)";
    xml += R"(<w:r><w:t xml:space="preserve">第 </w:t></w:r>)";
    appendField(xml, "PAGE");
    xml += R"(<w:r><w:t xml:space="preserve"> 页 共 </w:t></w:r>)";
    appendField(xml, "NUMPAGES");
    xml += R"(<w:r><w:t xml:space="preserve"> 页</w:t></w:r></w:p></w:ftr>)";
    return xml;
}

std::string bookDocxBytes(const Book& book, const PackageMetadata& metadata) {
    const WordPart parts[] = {
        {"styles.xml", "styles", std::string(stylesId), bookStylesXml()},
        {"settings.xml", "settings", std::string(settingsId), settingsXml()},
        {"header1.xml", "header", std::string(headerId), bookHeaderXml(book)},
        {"footer1.xml", "footer", std::string(footerId), bookFooterXml()},
    };
    return docxPackage(bookDocumentXml(book), parts, metadata);
}

} // namespace glassfin::book
