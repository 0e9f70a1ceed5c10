#include "report/package_metadata.h"

#include "calc/program_info.h"

#include <cstdint>

namespace glassfin {

std::string caseHash(std::string_view caseJson) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : caseJson) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = digits[hash & 0xF];
        hash >>= 4;
    }
    return text;
}

std::string documentKeywords(const PackageMetadata& metadata) {
    std::string text = std::string(program::name) + "; basis " + metadata.basis;
    if (metadata.caseJson) {
        text += "; case " + caseHash(*metadata.caseJson);
    }
    return text;
}

} // namespace glassfin
