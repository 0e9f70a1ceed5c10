// Any texts typed into a report: the .docx reads back as a zip, and each of its XML parts
// is well-formed.

#include "report/docx/docx_export.h"
#include "report/report_document.h"

#include <libxml/parser.h>
#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void requireWellFormedParts(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        std::abort();
    }
    zip_int64_t entries = zip_get_num_entries(archive, 0);
    if (entries <= 0) {
        std::abort();
    }
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !file) {
            std::abort();
        }
        std::string part(static_cast<std::size_t>(stat.size), '\0');
        if (zip_fread(file, part.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
            std::abort();
        }
        zip_fclose(file);
        std::string_view name(stat.name);
        if (name.ends_with(".xml") || name.ends_with(".rels")) {
            xmlDocPtr doc =
                xmlReadMemory(part.data(), static_cast<int>(part.size()), stat.name, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
            if (!doc) {
                std::abort();
            }
            xmlFreeDoc(doc);
        }
    }
    zip_close(archive);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte says whether the report was finished; the rest is typed in pieces cut
    // at every 0xFF byte.
    glassfin::ReportDocument document;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    while (!rest.empty()) {
        auto cut = rest.find('\xFF');
        document.type(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    }
    if (data[0] & 1) {
        document.format();
    }
    requireWellFormedParts(glassfin::docxBytes(document));
    return 0;
}
