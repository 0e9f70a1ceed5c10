#pragma once
// Values no glass wall has: an edge typed in millimetres into a metre field, a ply as thick
// as a whole build-up, a panel whose short edge is the longer one. Nothing here stops a case;
// the window asks before computing and glassfin-cli warns, so that an unusual wall can still
// be computed on purpose.

#include "calc/input/field.h"
#include "calc/input/field_source.h"

#include <string>
#include <string_view>
#include <vector>

namespace glassfin {

// The range a field's value lies in on every glass wall, in the field's own unit.
struct PlausibleRange {
    Field field;
    double least;
    double most;
    std::string_view unit;
    // What is said past each end, in either language.
    std::string_view overHint;
    std::string_view overHintEn;
    std::string_view underHint;
    std::string_view underHintEn;
};

inline constexpr std::string_view metreHint = "是否按毫米输入？本字段单位为米";
inline constexpr std::string_view metreHintEn = "typed in millimetres? This field is in metres";
inline constexpr std::string_view smallMetreHint = "本字段单位为米";
inline constexpr std::string_view smallMetreHintEn = "this field is in metres";
inline constexpr std::string_view plyHint = "本字段为单片玻璃厚度，单位为毫米";
inline constexpr std::string_view plyHintEn = "this field is one ply's thickness, in millimetres";

inline constexpr PlausibleRange plausibleRanges[] = {
    {Field::a, 0.2, 10, "m", metreHint, metreHintEn, smallMetreHint, smallMetreHintEn},
    {Field::b, 0.2, 10, "m", metreHint, metreHintEn, smallMetreHint, smallMetreHintEn},
    {Field::t1, 4, 25, "mm", plyHint, plyHintEn, plyHint, plyHintEn},
    {Field::t2, 4, 25, "mm", plyHint, plyHintEn, plyHint, plyHintEn},
    {Field::finT1, 4, 25, "mm", plyHint, plyHintEn, plyHint, plyHintEn},
    {Field::finT2, 4, 25, "mm", plyHint, plyHintEn, plyHint, plyHintEn},
    // No least height: a wall at ground level stands at 0, and Z must be positive anyway.
    {Field::Z, 0, 600, "m", smallMetreHint, smallMetreHintEn, "", ""},
};

enum class DoubtKind {
    outOfRange,   // a value past its plausible range
    edgesSwapped, // 短边 longer than 长边: offered to swap
};

struct Doubt {
    DoubtKind kind = DoubtKind::outOfRange;
    Field field = Field::a;    // the field the engineer is taken to
    std::string question = {}; // the window's 是 / 否 question; 是 goes on
    std::string warning = {};  // glassfin-cli's line, in Chinese
    std::string warningEn = {};
};

// The doubts about the case's values, edges first, in the order the window asks them. A field
// that holds no number raises none: reading the case stops on it with its own message. The
// short edge longer than the long one is doubted only while both edges are in range, where it
// is not a unit typed wrong.
std::vector<Doubt> implausibleInputs(const FieldSource& fields);

} // namespace glassfin
