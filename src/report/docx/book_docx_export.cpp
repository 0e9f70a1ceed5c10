#include "report/docx/book_docx_export.h"

#include "report/docx/word_xml.h"
#include "report/docx/xml_text.h"
#include "report/drawing/sketch_render.h"
#include "report/pdf/book_pdf_export.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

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

// The bookmark 目录 links each heading by: "_Toc" and its place among the headings, as Word
// names its own.
std::string headingBookmark(std::size_t index) {
    return "_Toc" + std::to_string(100000 + index);
}

void appendHeading(std::string& xml, const Heading& heading, std::size_t index) {
    xml += heading.level == HeadingLevel::One
               ? R"(<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr>)"
               : R"(<w:p><w:pPr><w:pStyle w:val="Heading2"/></w:pPr>)";
    std::string id = std::to_string(index + 1);
    xml += R"(<w:bookmarkStart w:id=")" + id + R"(" w:name=")" + headingBookmark(index) + R"("/>)";
    appendRuns(xml, heading.text);
    xml += R"(<w:bookmarkEnd w:id=")" + id + R"("/></w:p>)";
}

// 目录 as Word makes it: a TOC field over the headings' outline levels, its result written
// out entry by entry, each a link to its heading with a PAGEREF for its page. Word and
// LibreOffice rebuild it on opening (settings.xml asks them to); a reader that never updates
// fields still shows every entry.
void appendContents(std::string& xml, const std::vector<const Heading*>& headings,
                    std::span<const int> pages) {
    xml += R"(<w:p><w:pPr><w:spacing w:after="240"/><w:jc w:val="center"/></w:pPr>)"
           R"(<w:r><w:rPr><w:b/><w:bCs/><w:sz w:val="32"/><w:szCs w:val="32"/></w:rPr>)"
           R"(<w:t>目　录</w:t></w:r></w:p>)";
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const Heading& heading = *headings[i];
        xml += heading.level == HeadingLevel::One ? R"(<w:p><w:pPr><w:pStyle w:val="TOC1"/>)"
                                                  : R"(<w:p><w:pPr><w:pStyle w:val="TOC2"/>)";
        xml += R"(<w:tabs><w:tab w:val="right" w:leader="dot" w:pos=")" +
               std::to_string(textWidth) + R"("/></w:tabs></w:pPr>)";
        if (i == 0) {
            xml +=
                R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
                R"(<w:r><w:instrText xml:space="preserve"> TOC \o "1-3" \h \z \u </w:instrText></w:r>)"
                R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r>)";
        }
        std::string bookmark = headingBookmark(i);
        xml += R"(<w:hyperlink w:anchor=")" + bookmark + R"(" w:history="1">)";
        appendRuns(xml, heading.text);
        xml += R"(<w:r><w:tab/></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
               R"(<w:r><w:instrText xml:space="preserve"> PAGEREF )" +
               bookmark +
               R"( \h </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r>)";
        if (i < pages.size()) {
            xml += "<w:r><w:t>" + std::to_string(pages[i]) + "</w:t></w:r>";
        }
        xml += R"(<w:r><w:fldChar w:fldCharType="end"/></w:r></w:hyperlink></w:p>)";
    }
    if (headings.empty()) {
        xml +=
            R"(<w:p><w:r><w:fldChar w:fldCharType="begin"/></w:r>)"
            R"(<w:r><w:instrText xml:space="preserve"> TOC \o "1-3" \h \z \u </w:instrText></w:r>)"
            R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r></w:p>)";
    }
    xml += R"(<w:p><w:r><w:fldChar w:fldCharType="end"/></w:r></w:p>)";
}

// Where each figure's pictures are: its PNG and the SVG beside it.
std::string figureMedia(std::size_t index, std::string_view extension) {
    return "media/figure" + std::to_string(index + 1) + "." + std::string(extension);
}
std::string figureRelationship(std::size_t index, std::string_view extension) {
    return "rIdFigure" + std::to_string(index + 1) + std::string(extension);
}

constexpr double figureDpi = 300;
constexpr long emuPerPoint = 12700;

// A figure in its own paragraph, kept with its caption under it. Word shows the SVG (the
// Office 2016 extension) and any other reader the PNG.
void appendFigure(std::string& xml, const Figure& figure, std::size_t index) {
    std::string cx = std::to_string(std::lround(figure.sketch.width * emuPerPoint));
    std::string cy = std::to_string(std::lround(figure.sketch.height * emuPerPoint));
    std::string id = std::to_string(index + 1);
    // The caption as the picture's description, for a reader that can't see it.
    std::string description = xmlText(figure.caption.plain());
    xml +=
        R"(<w:p><w:pPr><w:keepNext/><w:spacing w:before="120" w:line="240" w:lineRule="auto"/>)"
        R"(<w:jc w:val="center"/></w:pPr><w:r><w:drawing>)"
        R"(<wp:inline distT="0" distB="0" distL="0" distR="0" xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing">)"
        R"(<wp:extent cx=")" +
        cx + R"(" cy=")" + cy + R"("/><wp:docPr id=")" + id + R"(" name="图)" + id +
        R"(" descr=")" + description +
        R"("/><wp:cNvGraphicFramePr><a:graphicFrameLocks xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" noChangeAspect="1"/></wp:cNvGraphicFramePr>)"
        R"(<a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">)"
        R"(<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
        R"(<pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture">)"
        R"(<pic:nvPicPr><pic:cNvPr id=")" +
        id + R"(" name="figure)" + id +
        R"(.png"/><pic:cNvPicPr/></pic:nvPicPr>)"
        R"(<pic:blipFill><a:blip r:embed=")" +
        figureRelationship(index, "png") +
        R"("><a:extLst><a:ext uri="{96DAC541-7B7A-43D3-8B79-37D633B846F1}">)"
        R"(<asvg:svgBlip xmlns:asvg="http://schemas.microsoft.com/office/drawing/2016/SVG/main" r:embed=")" +
        figureRelationship(index, "svg") +
        R"("/></a:ext></a:extLst></a:blip><a:stretch><a:fillRect/></a:stretch></pic:blipFill>)"
        R"(<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx=")" +
        cx + R"(" cy=")" + cy +
        R"("/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>)"
        R"(</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>)";
    xml += R"(<w:p><w:pPr><w:spacing w:after="120"/><w:jc w:val="center"/></w:pPr>)";
    appendRuns(xml, figure.caption);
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
    // Two lines above the title: the cover's twelve lines, the codes on three, stay one page.
    for (int i = 0; i < 2; ++i) {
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
    // Two lines, not four: the signature block and the revision keep the cover one page.
    for (int i = 0; i < 2; ++i) {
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

bool hasContents(const Book& book) {
    return std::any_of(book.blocks().begin(), book.blocks().end(), [](const Block& block) {
        return std::holds_alternative<TableOfContents>(block);
    });
}

std::string settingsXml(bool updateFields) {
    std::string xml(xmlDeclaration);
    xml += "<w:settings ";
    xml += wordNamespaces;
    xml +=
        R"(><w:defaultTabStop w:val="420"/><w:characterSpacingControl w:val="compressPunctuation"/>)";
    if (updateFields) {
        // 目录's page numbers are the reader's to fill in.
        xml += R"(<w:updateFields w:val="true"/>)";
    }
    xml +=
        R"(<w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>)"
        R"(</w:settings>)";
    return xml;
}

} // namespace

std::string bookDocumentXml(const Book& book, std::span<const int> headingPages) {
    std::string xml(xmlDeclaration);
    xml.reserve(256 * 1024);
    xml += "<w:document ";
    xml += wordNamespaces;
    xml += "><w:body>";
    appendCover(xml, book.cover);
    std::vector<const Heading*> headings;
    for (const Block& block : book.blocks()) {
        if (const auto* heading = std::get_if<Heading>(&block)) {
            headings.push_back(heading);
        }
    }
    std::size_t headingIndex = 0;
    std::size_t figureIndex = 0;
    for (const Block& block : book.blocks()) {
        if (const auto* heading = std::get_if<Heading>(&block)) {
            appendHeading(xml, *heading, headingIndex++);
        } else if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
            appendParagraph(xml, *paragraph);
        } else if (const auto* table = std::get_if<Table>(&block)) {
            appendTable(xml, *table);
        } else if (const auto* figure = std::get_if<Figure>(&block)) {
            appendFigure(xml, *figure, figureIndex++);
        } else if (std::holds_alternative<TableOfContents>(block)) {
            appendContents(xml, headings, headingPages);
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
        // 目录's entries: Word's built-in "toc 1" and "toc 2", so that its TOC field keeps them.
        R"(<w:style w:type="paragraph" w:styleId="TOC1"><w:name w:val="toc 1"/><w:basedOn w:val="Normal"/>)"
        R"(<w:next w:val="Normal"/><w:uiPriority w:val="39"/><w:unhideWhenUsed/></w:style>)"
        R"(<w:style w:type="paragraph" w:styleId="TOC2"><w:name w:val="toc 2"/><w:basedOn w:val="Normal"/>)"
        R"(<w:next w:val="Normal"/><w:uiPriority w:val="39"/><w:unhideWhenUsed/><w:pPr><w:ind w:left="420"/></w:pPr></w:style>)"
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
        {"settings.xml", "settings", std::string(settingsId), settingsXml(hasContents(book))},
        {"header1.xml", "header", std::string(headerId), bookHeaderXml(book)},
        {"footer1.xml", "footer", std::string(footerId), bookFooterXml()},
    };
    std::vector<MediaPart> media;
    for (const Block& block : book.blocks()) {
        if (const auto* figure = std::get_if<Figure>(&block)) {
            std::size_t index = media.size() / 2;
            media.push_back({figureMedia(index, "png"), figureRelationship(index, "png"),
                             drawing::pngBytes(figure->sketch, figureDpi)});
            media.push_back({figureMedia(index, "svg"), figureRelationship(index, "svg"),
                             drawing::svgText(figure->sketch)});
        }
    }
    // The pages of glassfin's own page flow, as its PDF numbers them: LibreOffice shows a TOC
    // field's result as written, Word writes it anew.
    std::vector<int> pages;
    if (hasContents(book)) {
        try {
            pages = bookHeadingPages(book);
        } catch (const std::runtime_error&) {
            // A machine without fonts lays out no pages; Word still numbers the entries.
        }
    }
    return docxPackage(bookDocumentXml(book, pages), parts, metadata, media);
}

} // namespace glassfin::book
