#include "calc/text/text_encoding.h"

#include "calc/text/utf8.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

namespace glassfin {
namespace {

#ifdef _WIN32
DecodedText fromGb18030(const std::string& bytes) {
    // Code page 54936 is GB18030. Windows does not say where decoding failed: the failure is
    // placed at the start.
    constexpr UINT gb18030 = 54936;
    int size = static_cast<int>(bytes.size());
    int wide = MultiByteToWideChar(gb18030, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (wide <= 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(gb18030, MB_ERR_INVALID_CHARS, bytes.data(), size, text.data(), wide);
    int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, out.data(), length, nullptr, nullptr);
    return {std::move(out), 0};
}
#else
DecodedText fromGb18030(std::string& bytes) {
    iconv_t converter = iconv_open("UTF-8", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    // A GB18030 character of n bytes never needs more than 2n bytes of UTF-8 (four bytes
    // give at most four), so one output buffer always suffices.
    std::string out(bytes.size() * 2 + 4, '\0');
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    if (result != static_cast<std::size_t>(-1)) {
        // Flush any state the converter still holds.
        result = iconv(converter, nullptr, nullptr, &outPtr, &outLeft);
    }
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft > 0) {
        return {std::nullopt, static_cast<std::size_t>(in - bytes.data())};
    }
    out.resize(out.size() - outLeft);
    return {std::move(out), 0};
}
#endif

} // namespace

DecodedText decodeUtf8OrGb18030(std::string bytes) {
    std::size_t utf8Failure = firstInvalidUtf8(bytes);
    if (utf8Failure == std::string_view::npos) {
        return {std::move(bytes), 0};
    }
    // A character of UTF-8 before the first failure tells a UTF-8 file (GB18030 text hardly
    // ever reads as UTF-8), whose own failure is then the one to report.
    std::string_view before(bytes.data(), utf8Failure);
    bool utf8File = std::any_of(before.begin(), before.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    DecodedText gb = fromGb18030(bytes);
    // The decoder's output is checked too: text that is not strict UTF-8 never leaves here.
    if (gb.utf8 && isValidUtf8(*gb.utf8)) {
        return {std::move(gb.utf8), 0};
    }
    return {std::nullopt, utf8File ? utf8Failure : std::max(utf8Failure, gb.failedAt)};
}

} // namespace glassfin
