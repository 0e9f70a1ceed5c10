#pragma once
// The stops of the 2021 basis beyond those it shares with the 2003 basis.

#include "messages.h"

namespace glassfin {

InputStop finWidthNotPositiveStop2021();

} // namespace glassfin
