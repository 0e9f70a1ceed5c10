#include "calc/city_table/city_table_file.h"

#include "calc/files/bounded_file.h"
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
    // Only a regular file, within the limit while reading too: a FIFO would wait for a writer,
    // a device may never end, and the file may grow after it was measured.
    FileRead read = readBoundedFile(path, cityTableSizeLimit);
    switch (read.fault) {
    case FileFault::None:
        break;
    case FileFault::Missing:
        return fault(CityTableFault::Missing);
    case FileFault::NotAFile:
        return fault(CityTableFault::NotAFile);
    case FileFault::TooLarge:
        return fault(CityTableFault::TooLarge);
    case FileFault::Unreadable:
        return fault(CityTableFault::Unreadable);
    }
    return readCityTableBytes(std::move(*read.bytes));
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
