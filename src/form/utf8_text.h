#pragma once
// The calculation holds its texts as UTF-8, in views that need not end in a NUL.

#include <QString>
#include <string_view>

namespace glassfin::form {

inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace glassfin::form
