#include "calc/city_table/city_table_file.h"

#include "calc/text/text_encoding.h"
#include "calc/text/text_lines.h"

#include <cstdio>
#include <memory>

namespace glassfin {
namespace {

struct Place {
    int line = 1;
    int byte = 1;
};

// Line and byte of an offset into the raw bytes. LF and CR are themselves in GB18030 too
// (they are never part of a multi-byte character), so lines are counted on the raw bytes.
Place placeOf(std::string_view bytes, std::size_t offset) {
    Place place;
    std::string_view before = bytes.substr(0, offset);
    while (true) {
        LineEnd end = findLineEnd(before);
        if (end.end == std::string_view::npos) {
            place.byte = static_cast<int>(before.size()) + 1;
            return place;
        }
        before.remove_prefix(end.next);
        ++place.line;
    }
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, FileCloser> openForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return std::unique_ptr<std::FILE, FileCloser>(_wfopen(path.c_str(), L"rb"));
#else
    return std::unique_ptr<std::FILE, FileCloser>(std::fopen(path.c_str(), "rb"));
#endif
}

CityTableFileRead fault(CityTableFault kind, Place place = {0, 0}) {
    return {std::nullopt, CityTableProblem{kind, place.line, place.byte}};
}

} // namespace

CityTableFileRead readCityTableBytes(std::string bytes) {
    if (auto nul = bytes.find('\0'); nul != std::string::npos) {
        return fault(CityTableFault::NulByte, placeOf(bytes, nul));
    }
    // The places are counted on the raw bytes, so they are kept until decoding succeeds.
    DecodedText decoded = decodeUtf8OrGb18030(bytes);
    if (!decoded.utf8) {
        return fault(CityTableFault::Undecodable, placeOf(bytes, decoded.failedAt));
    }
    std::string_view text = *decoded.utf8;
    // A GB18030 file may start with its own byte-order mark, which decodes to U+FEFF.
    return {readCityTableText(withoutByteOrderMark(text)), {}};
}

CityTableFileRead readCityTableFile(const std::filesystem::path& path) {
    std::error_code error;
    auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return fault(CityTableFault::Missing);
    }
    if (error) {
        return fault(CityTableFault::Unreadable);
    }
    // Only a regular file: opening a FIFO would wait for a writer, a device may never end.
    if (status.type() != std::filesystem::file_type::regular) {
        return fault(CityTableFault::NotAFile);
    }
    auto size = std::filesystem::file_size(path, error);
    if (!error && size > cityTableSizeLimit) {
        return fault(CityTableFault::TooLarge);
    }
    auto file = openForReading(path);
    if (!file) {
        return fault(CityTableFault::Unreadable);
    }
    // The limit holds while reading too: the file may grow after it was measured.
    std::string bytes;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        if (bytes.size() + got > cityTableSizeLimit) {
            return fault(CityTableFault::TooLarge);
        }
        bytes.append(buffer, got);
    }
    if (std::ferror(file.get())) {
        return fault(CityTableFault::Unreadable);
    }
    return readCityTableBytes(std::move(bytes));
}

std::string describe(const CityTableProblem& problem) {
    auto at = [&] {
        return "line " + std::to_string(problem.line) + ", byte " + std::to_string(problem.byte) +
               ": ";
    };
    switch (problem.fault) {
    case CityTableFault::Missing:
        return "no such file";
    case CityTableFault::NotAFile:
        return "not a regular file";
    case CityTableFault::TooLarge:
        return "larger than 16 MB";
    case CityTableFault::Unreadable:
        return "it could not be opened or read";
    case CityTableFault::Undecodable:
        return at() + "neither UTF-8 nor GB18030 text";
    case CityTableFault::NulByte:
        return at() + "a NUL byte, which a text file cannot hold";
    }
    return "it could not be read";
}

} // namespace glassfin
