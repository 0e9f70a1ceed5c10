#pragma once
// Reads the parts of a .docx held in memory, so a test can look at one of them, finds texts
// in a part, and makes a zip of parts as another writer (or someone breaking the reader)
// would.

#include <zip.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glassfin::testing {

// Every entry of the zip archive by name; empty when the bytes are not a zip archive.
inline std::map<std::string, std::string> zipEntries(std::string_view bytes) {
    std::map<std::string, std::string> entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_index(archive, index, 0, &stat);
        std::string content(static_cast<std::size_t>(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        entries[stat.name] = content;
    }
    zip_discard(archive);
    return entries;
}

struct ZipPart {
    std::string name;
    std::string content;
    zip_int32_t method = ZIP_CM_DEFLATE;
};

// A zip archive of the parts, in their order, each compressed by its method.
inline std::string zipOf(const std::vector<ZipPart>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const ZipPart& part : parts) {
        zip_source_t* source =
            zip_source_buffer(archive, part.content.data(), part.content.size(), 0);
        zip_int64_t index = zip_file_add(archive, part.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), part.method, 0);
    }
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

// The zip with the part `name` holding `content`, compressed by `method`.
inline std::string withPart(std::string_view zip, const std::string& name,
                            const std::string& content, zip_int32_t method = ZIP_CM_DEFLATE) {
    std::vector<ZipPart> parts;
    for (auto& [entry, old] : zipEntries(zip)) {
        parts.push_back(entry == name ? ZipPart{entry, content, method} : ZipPart{entry, old});
    }
    return zipOf(parts);
}

inline bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Overlapping occurrences count too.
inline std::size_t count(const std::string& text, std::string_view part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

} // namespace glassfin::testing
