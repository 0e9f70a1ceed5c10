#pragma once
// The stops of the 2021 design conditions: a number outside its bounds, an input a topography
// needs, and the mandatory rules on sealant and glass the conditions bring.

#include "calc/input/messages.h"

#include <string_view>

namespace glassfin {

// "输入错误！风向影响系数须在0.8~2.0之间,请重新输入!"
InputStop notWithinStop(Field field, std::string_view bounds);
// "输入错误！每块面板吊夹数须为不小于1的整数,请重新输入!"
InputStop notWholeCountStop(Field field);
// "输入错误！地形修正系数不应小于0.75(GB55001-2021 4.6.6),请重新输入!"
InputStop belowFloorStop(Field field, std::string_view floor, std::string_view clause);
// "输入错误！山坡地形须给出山体高度,请重新输入!"
InputStop requiredByStop(Field field, std::string_view by);
// A gap of 0 or less: the glass would touch the finish or the structure (JGJ102-2003 7.1.6).
InputStop gapStop(Field field);
// JGJ102-2003 3.1.4, mandatory.
InputStop acidSealantOnCoatedGlassStop();
// JGJ102-2003 4.4.4, mandatory: `field` is the panel's or the fin's glass kind.
InputStop safetyGlassStop(Field field);
// JGJ113-2015 7.2.1-2: laminated glass of float plies is safety glass, but not tempered.
InputStop impactTemperedStop(Field field);

} // namespace glassfin
