#pragma once
// Text files as engineers edit them: UTF-8, or the Chinese Windows code page (GB18030, a
// superset of GBK and GB2312).

#include <cstddef>
#include <optional>
#include <string>

namespace glassfin {

struct DecodedText {
    std::optional<std::string> utf8; // the text, when it could be decoded
    // Else the byte offset where decoding failed in the file's own encoding: UTF-8 when
    // UTF-8 characters stand before its first failure, else GB18030.
    std::size_t failedAt = 0;
};

// The bytes unchanged when they are strict UTF-8, else decoded from GB18030.
DecodedText decodeUtf8OrGb18030(std::string bytes);

} // namespace glassfin
