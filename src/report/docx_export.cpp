#include "docx_export.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace glassfin {
namespace {

constexpr std::string_view contentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>)"
    R"(</Types>)";

constexpr std::string_view packageRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>)"
    R"(</Relationships>)";

constexpr std::string_view documentRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)";

constexpr std::string_view coreProperties =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" )"
    R"(xmlns:dc="http://purl.org/dc/elements/1.1/">)"
    R"(<dc:title>全玻幕墙设计计算书</dc:title><dc:creator>glassfin</dc:creator>)"
    R"(</cp:coreProperties>)";

// The formatting of the final step: 宋体 for Latin and Chinese text alike, 11 pt.
constexpr std::string_view formattedRun =
    R"(<w:rPr><w:rFonts w:ascii="宋体" w:hAnsi="宋体" w:eastAsia="宋体" w:cs="宋体"/>)"
    R"(<w:sz w:val="22"/><w:szCs w:val="22"/></w:rPr>)";

void appendEscaped(std::string& xml, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&':
            xml += "&amp;";
            break;
        case '<':
            xml += "&lt;";
            break;
        case '>':
            xml += "&gt;";
            break;
        case '"':
            xml += "&quot;";
            break;
        case '\'':
            xml += "&apos;";
            break;
        default:
            xml += c;
        }
    }
}

void appendRunText(std::string& xml, std::string_view text) {
    // A tab is an element of its own; everything between tabs is one text element.
    std::size_t start = 0;
    while (start <= text.size()) {
        auto tab = text.find('\t', start);
        auto piece = text.substr(start, tab == std::string_view::npos ? std::string_view::npos
                                                                      : tab - start);
        if (!piece.empty()) {
            xml += R"(<w:t xml:space="preserve">)";
            appendEscaped(xml, piece);
            xml += "</w:t>";
        }
        if (tab == std::string_view::npos) {
            break;
        }
        xml += "<w:tab/>";
        start = tab + 1;
    }
}

struct ZipDeleter {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

void add(zip_t* archive, const char* name, std::string_view content) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    if (!source) {
        throw std::runtime_error(zip_strerror(archive));
    }
    zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw std::runtime_error(zip_strerror(archive));
    }
    // A fixed time stamp: the same report gives the same bytes.
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 315532800, 0);
}

} // namespace

std::string documentXml(const ReportDocument& document) {
    std::string xml;
    xml.reserve(64 * 1024);
    xml +=
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        "\n"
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
            appendRunText(xml, paragraph);
            xml += "</w:r>";
        }
        xml += "</w:p>";
    }
    // A4 with the margins Chinese engineering reports use.
    xml +=
        R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>)"
        R"(<w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800" w:header="851" w:footer="992" w:gutter="0"/>)"
        R"(</w:sectPr></w:body></w:document>)";
    return xml;
}

std::string docxBytes(const ReportDocument& document) {
    std::string mainPart = documentXml(document);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        throw std::runtime_error(zip_error_strerror(&error));
    }
    zip_source_keep(buffer);
    std::unique_ptr<zip_t, ZipDeleter> archive(zip_open_from_source(buffer, ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_source_free(buffer);
        throw std::runtime_error(zip_error_strerror(&error));
    }
    add(archive.get(), "[Content_Types].xml", contentTypes);
    add(archive.get(), "_rels/.rels", packageRelationships);
    add(archive.get(), "docProps/core.xml", coreProperties);
    add(archive.get(), "word/document.xml", mainPart);
    add(archive.get(), "word/_rels/document.xml.rels", documentRelationships);
    if (zip_close(archive.get()) < 0) {
        std::string reason = zip_strerror(archive.get());
        zip_source_free(buffer);
        throw std::runtime_error(reason);
    }
    archive.release();

    std::string bytes;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) < 0 || zip_source_open(buffer) < 0) {
        zip_source_free(buffer);
        throw std::runtime_error("the document could not be read back");
    }
    bytes.resize(static_cast<std::size_t>(stat.size));
    zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    if (read != static_cast<zip_int64_t>(stat.size)) {
        throw std::runtime_error("the document could not be read back");
    }
    return bytes;
}

} // namespace glassfin
