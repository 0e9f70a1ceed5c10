#pragma once
// The message boxes a command can end with.

#include "field_source.h"

#include <optional>
#include <string>

namespace glassfin {

enum class Icon { Warning, Information };

struct Message {
    std::string text;
    std::string title;
    Icon icon = Icon::Warning;
};

// A one-line input prompt.
struct Prompt {
    std::string text; // "\r" breaks the line
    std::string title;
    std::string defaultAnswer;
};

enum class StopKind {
    Rule,     // one of the program's two design rules (edge, fin thickness)
    BadInput, // a field the formulas cannot use, or a result beyond the number range
};

struct InputStop {
    Message message;
    StopKind kind = StopKind::Rule;
    std::optional<Field> field; // the field at fault, where one is
};

inline constexpr const char* warningTitle = "运行提示";

InputStop edgeRuleStop();
InputStop finThicknessStop();
InputStop notANumberStop(Field field);
InputStop notPositiveStop(Field field);
InputStop unknownPanelKindStop();
// A result that no double (or no four-decimal value) can hold, named by its symbol.
InputStop outOfRangeStop(std::string_view symbol);

} // namespace glassfin
