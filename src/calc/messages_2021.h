#pragma once
// The stops of the 2021 basis beyond those it shares with the 2003 basis: an entry the
// rules have no values for is not guessed at.

#include "messages.h"

#include <optional>
#include <span>
#include <string_view>

namespace glassfin {

// "输入错误！<caption>须为<entry>、<entry>或<entry>,请重新选择!"
InputStop unknownEntryStop2021(std::string_view caption, std::span<const std::string_view> entries,
                               std::optional<Field> field);

InputStop unknownTerrainStop2021();
InputStop unknownAccelerationStop2021();
InputStop unknownPlyKindStop2021(Field field);
InputStop unknownFinTypeStop2021();
InputStop unknownFinStyleStop2021();
InputStop finWidthNotPositiveStop2021();

} // namespace glassfin
