#pragma once
// The title every calculation book carries, the 2003 report and the 2021 book alike.

#include <string_view>

namespace glassfin {

// The document's title puts the project's name in front of it.
inline constexpr std::string_view calculationBookTitle = "全玻幕墙设计计算书";

} // namespace glassfin
