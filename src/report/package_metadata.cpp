#include "report/package_metadata.h"

#include "calc/input/basis.h"
#include "calc/program_info.h"
#include "report/book_title.h"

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

PackageMetadata reportMetadata(std::optional<std::string> caseJson) {
    return PackageMetadata{std::string(calculationBookTitle), std::string(basis2003Text),
                           "JGJ102-2003, JGJ113-2003, GB50009-2001", std::move(caseJson)};
}

std::string documentKeywords(const PackageMetadata& metadata) {
    std::string text = std::string(program::name) + "; basis " + metadata.basis;
    if (metadata.caseJson) {
        text += "; case " + caseHash(*metadata.caseJson);
    }
    return text;
}

} // namespace glassfin
