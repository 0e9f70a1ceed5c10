#include "report/docx/docx_package.h"

#include "report/docx/carried_case.h"

#include "calc/program_info.h"
#include "report/docx/word_xml.h"
#include "report/docx/xml_text.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace glassfin {
namespace {

constexpr std::string_view caseItemId = "{6B1C2F0E-5A4D-4C1B-9E3F-2A7D8C0B1E64}";

// 1980-01-01, the earliest time a zip entry can hold: the same document gives the same bytes.
constexpr time_t fixedTimeStamp = 315532800;

// The type of a relationship defined by the office document format: styles, header, ….
std::string officeRelationship(std::string_view kind) {
    std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    type += kind;
    return type;
}

struct Relationship {
    std::string_view id;
    std::string type;
    std::string_view target;
};

std::string relationshipsXml(std::span<const Relationship> relationships) {
    std::string xml(xmlDeclaration);
    if (relationships.empty()) {
        xml +=
            R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)";
        return xml;
    }
    xml +=
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    for (const Relationship& r : relationships) {
        xml += R"(<Relationship Id=")";
        appendXmlText(xml, r.id);
        xml += R"(" Type=")";
        xml += r.type;
        xml += R"(" Target=")";
        appendXmlText(xml, r.target);
        xml += R"("/>)";
    }
    xml += "</Relationships>";
    return xml;
}

// The media types of the pictures a book embeds, by their files' extensions.
constexpr std::pair<std::string_view, std::string_view> mediaTypes[] = {
    {"png", "image/png"},
    {"svg", "image/svg+xml"},
};

std::string contentTypesXml(std::span<const WordPart> parts, bool withCase,
                            std::span<const MediaPart> media) {
    std::string xml(xmlDeclaration);
    xml +=
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)";
    for (const auto& [extension, type] : mediaTypes) {
        std::string suffix = "." + std::string(extension);
        if (std::any_of(media.begin(), media.end(),
                        [&](const MediaPart& part) { return part.name.ends_with(suffix); })) {
            xml += R"(<Default Extension=")";
            xml += extension;
            xml += R"(" ContentType=")";
            xml += type;
            xml += R"("/>)";
        }
    }
    xml +=
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)";
    for (const WordPart& part : parts) {
        xml += R"(<Override PartName="/word/)";
        appendXmlText(xml, part.name);
        xml += R"(" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.)";
        xml += part.kind;
        xml += R"(+xml"/>)";
    }
    xml +=
        R"(<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>)"
        R"(<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>)"
        R"(<Override PartName="/docProps/custom.xml" ContentType="application/vnd.openxmlformats-officedocument.custom-properties+xml"/>)";
    if (withCase) {
        xml +=
            R"(<Override PartName="/customXml/itemProps1.xml" ContentType="application/vnd.openxmlformats-officedocument.customXmlProperties+xml"/>)";
    }
    xml += "</Types>";
    return xml;
}

std::string corePropertiesXml(const PackageMetadata& metadata) {
    std::string xml(xmlDeclaration);
    xml +=
        R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" )"
        R"(xmlns:dc="http://purl.org/dc/elements/1.1/">)";
    xml += "<dc:title>" + xmlText(metadata.title) + "</dc:title>";
    xml += "<dc:creator>" + std::string(program::name) + "</dc:creator>";
    xml += "<cp:keywords>" + xmlText(documentKeywords(metadata)) + "</cp:keywords>";
    xml += "<dc:description>" + xmlText(metadata.basisCodes) + "</dc:description>";
    xml += "<cp:lastModifiedBy>" + std::string(program::name) + "</cp:lastModifiedBy>";
    xml += "</cp:coreProperties>";
    return xml;
}

// The application version as the extended properties hold it: major.minor, the minor
// number in four digits ("1.0000").
std::string appVersion() {
    std::string_view version = program::version;
    auto point = version.find('.');
    std::string_view major = version.substr(0, point);
    std::string minor(point == std::string_view::npos ? "0" : version.substr(point + 1));
    minor = minor.substr(0, minor.find('.'));
    if (minor.size() < 4) {
        minor.insert(0, 4 - minor.size(), '0');
    }
    return std::string(major) + "." + minor;
}

std::string appPropertiesXml() {
    std::string xml(xmlDeclaration);
    xml +=
        R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">)";
    xml += "<Application>" + std::string(program::name) + "</Application>";
    xml += "<AppVersion>" + appVersion() + "</AppVersion>";
    xml += "</Properties>";
    return xml;
}

std::string customPropertiesXml(const PackageMetadata& metadata,
                                const std::optional<std::string>& hash) {
    std::string xml(xmlDeclaration);
    xml +=
        R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" )"
        R"(xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">)";
    int pid = 2; // identifiers of custom properties start at 2
    auto property = [&](std::string_view name, std::string_view value) {
        xml += R"(<property fmtid="{D5CDD505-2E9C-101B-9397-08002B2CF9AE}" pid=")" +
               std::to_string(pid++) + R"(" name=")";
        xml += name;
        xml += R"("><vt:lpwstr>)" + xmlText(value) + "</vt:lpwstr></property>";
    };
    property("glassfinVersion", program::version);
    property("glassfinBasis", metadata.basis);
    if (hash) {
        property("glassfinCaseHash", *hash);
    }
    xml += "</Properties>";
    return xml;
}

std::string caseItemXml(std::string_view caseJson, std::string_view hash) {
    std::string xml(xmlDeclaration);
    xml += "<" + std::string(caseElement) + R"( xmlns=")" + std::string(caseNamespace) +
           R"(" hash=")" + std::string(hash) + R"(">)";
    // The case must read back byte for byte: its line breaks (and any tab) go in as
    // character references, which XML keeps where it would normalise the characters.
    std::size_t start = 0;
    while (start < caseJson.size()) {
        auto control = caseJson.find_first_of("\n\r\t", start);
        appendXmlText(xml, caseJson.substr(start, control - start), LegalControls::Keep);
        if (control == std::string_view::npos) {
            break;
        }
        xml += caseJson[control] == '\n' ? "&#10;" : caseJson[control] == '\r' ? "&#13;" : "&#9;";
        start = control + 1;
    }
    xml += "</" + std::string(caseElement) + ">";
    return xml;
}

std::string caseItemPropertiesXml() {
    std::string xml(xmlDeclaration);
    xml += R"(<ds:datastoreItem ds:itemID=")" + std::string(caseItemId) +
           R"(" xmlns:ds="http://schemas.openxmlformats.org/officeDocument/2006/customXml">)"
           R"(<ds:schemaRefs><ds:schemaRef ds:uri=")" +
           std::string(caseNamespace) + R"("/></ds:schemaRefs></ds:datastoreItem>)";
    return xml;
}

struct ZipDeleter {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

struct ZipEntry {
    std::string name;
    std::string content;
};

void add(zip_t* archive, const ZipEntry& entry) {
    zip_source_t* source =
        zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    if (!source) {
        throw std::runtime_error(zip_strerror(archive));
    }
    zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw std::runtime_error(zip_strerror(archive));
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), fixedTimeStamp, 0);
    // zlib's middle level: a few percent more bytes than the highest, made twice as fast.
    constexpr zip_uint32_t deflateLevel = 6;
    if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                 deflateLevel) < 0) {
        throw std::runtime_error(zip_strerror(archive));
    }
}

std::string zipBytes(const std::vector<ZipEntry>& entries) {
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
    try {
        for (const ZipEntry& entry : entries) {
            add(archive.get(), entry);
        }
    } catch (...) {
        archive.reset();
        zip_source_free(buffer);
        throw;
    }
    if (zip_close(archive.get()) < 0) {
        std::string reason = zip_strerror(archive.get());
        archive.reset();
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

} // namespace

std::string docxPackage(std::string_view documentXml, std::span<const WordPart> parts,
                        const PackageMetadata& metadata, std::span<const MediaPart> media) {
    bool withCase = metadata.caseJson.has_value();
    std::optional<std::string> hash;
    if (withCase) {
        hash = caseHash(*metadata.caseJson);
    }
    const Relationship packageRelationships[] = {
        {"rId1", officeRelationship("officeDocument"), "word/document.xml"},
        {"rId2",
         "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
         "docProps/core.xml"},
        {"rId3", officeRelationship("extended-properties"), "docProps/app.xml"},
        {"rId4", officeRelationship("custom-properties"), "docProps/custom.xml"},
    };
    std::vector<Relationship> documentRelationships;
    for (const WordPart& part : parts) {
        documentRelationships.push_back(
            {part.relationshipId, officeRelationship(part.kind), part.name});
    }
    for (const MediaPart& part : media) {
        documentRelationships.push_back(
            {part.relationshipId, officeRelationship("image"), part.name});
    }
    if (withCase) {
        documentRelationships.push_back(
            {"rIdCase", officeRelationship("customXml"), "../customXml/item1.xml"});
    }

    std::vector<ZipEntry> entries;
    entries.push_back({"[Content_Types].xml", contentTypesXml(parts, withCase, media)});
    entries.push_back({"_rels/.rels", relationshipsXml(packageRelationships)});
    entries.push_back({"docProps/core.xml", corePropertiesXml(metadata)});
    entries.push_back({"docProps/app.xml", appPropertiesXml()});
    entries.push_back({"docProps/custom.xml", customPropertiesXml(metadata, hash)});
    entries.push_back({"word/document.xml", std::string(documentXml)});
    for (const WordPart& part : parts) {
        entries.push_back({"word/" + part.name, part.xml});
    }
    for (const MediaPart& part : media) {
        entries.push_back({"word/" + part.name, part.bytes});
    }
    entries.push_back({"word/_rels/document.xml.rels", relationshipsXml(documentRelationships)});
    if (withCase) {
        const Relationship itemRelationships[] = {
            {"rId1", officeRelationship("customXmlProps"), "itemProps1.xml"}};
        std::string item = caseItemXml(*metadata.caseJson, *hash);
        // A report whose case can't be read back would not make itself again.
        if (item.size() > carriedCaseLimit) {
            throw std::runtime_error("the case it carries is larger than " +
                                     std::to_string(carriedCaseLimit >> 20) +
                                     " MB as XML; shorten the case's texts");
        }
        entries.push_back({"customXml/item1.xml", std::move(item)});
        entries.push_back({"customXml/itemProps1.xml", caseItemPropertiesXml()});
        entries.push_back({"customXml/_rels/item1.xml.rels", relationshipsXml(itemRelationships)});
    }
    return zipBytes(entries);
}

} // namespace glassfin
