#pragma once
// Reading a design case from its fields, part by part, in the window's order.

#include "calc/input/design_input.h"
#include "calc/input/field_source.h"
#include "calc/input/messages.h"

#include <optional>

namespace glassfin {

// Every closed list of the case (a ply kind only where the kind reads it) holds one of its
// entries. The panel reader runs this first, so that a refused list changes nothing.
std::optional<InputStop> checkListFields(const FieldSource& fields);

// Reads the panel part in the window's order and applies the edge rule. The output
// command also reads the project name first. Nothing is read past the first problem.
std::optional<InputStop> readPanelPart(const FieldSource& fields, bool withProjectName,
                                       DesignInput& input);
// The same for fields whose lists checkListFields has passed already.
std::optional<InputStop> readPanelPartOfCheckedLists(const FieldSource& fields,
                                                     bool withProjectName, DesignInput& input);

// Reads the fin part, applies the fin thickness rule, then reads fin type and style.
std::optional<InputStop> readFinPart(const FieldSource& fields, DesignInput& input);

} // namespace glassfin
