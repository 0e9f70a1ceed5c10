// The case a .docx carries, read from any bytes: a whole .docx when they start as a zip does,
// else the bytes as the case part of a report. Whatever they hold, the reader ends soon (no
// quadratic path, no inflating without end), says what kind of fault it found, and a case
// text it gives back is one the case-file reader can judge.

#include "report/docx/carried_case.h"

#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A Word document whose only custom XML part holds `item`, stored as it is.
std::string reportAround(std::string_view item) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    auto add = [archive](const char* name, std::string_view content) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_int64_t index = zip_file_add(archive, name, source, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    };
    add("word/document.xml", "<w:document/>");
    add("customXml/item1.xml", item);
    zip_close(archive);
    zip_stat_t stat;
    zip_source_stat(buffer, &stat);
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    zip_source_open(buffer);
    zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string docx = glassfin::looksLikeZip(bytes) ? std::string(bytes) : reportAround(bytes);
    glassfin::CarriedCase carried = glassfin::carriedCase(docx);
    bool found = carried.fault == glassfin::CarriedCaseFault::None;
    if (found != carried.json.has_value() ||
        (carried.fault == glassfin::CarriedCaseFault::Damaged && carried.detail.empty())) {
        std::abort();
    }
    if (carried.json) {
        glassfin::CaseEntry entry = glassfin::readSingleCase(*carried.json);
        if (entry.fields.has_value() == static_cast<bool>(entry.problem)) {
            std::abort();
        }
    }
    return 0;
}
