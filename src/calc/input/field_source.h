#pragma once
// Where a command reads the case from: the window's fields, or a case file.

#include "calc/input/field.h"
#include "calc/input/messages.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glassfin {

// The entries of a field's list in the window; empty for a field that is no list.
std::span<const std::string_view> listEntries(Field field);
bool isListEntry(Field field, std::string_view text);

// A closed list's text that is none of its entries.
InputStop notAnEntryStop(Field field);

// The text a field holds when the window opens (the city comes from the city table).
std::string_view startValue(Field field);

class FieldSource {
  public:
    virtual ~FieldSource() = default;
    // The field's text, valid until the same field is read again or the source is gone.
    virtual std::string_view text(Field field) const = 0;
    // The decimal point of the user's locale; numbers the engineer types (isTypedNumber, and
    // the fin width answered at the prompt) are read with it.
    virtual std::string decimalPoint() const { return "."; }
    // The city whose line of the city table gives a site value (W0, intensity, acceleration)
    // as it stands; no value when the engineer gave it.
    virtual std::optional<std::string> siteTableCity(Field field) const {
        (void)field;
        return std::nullopt;
    }
};

} // namespace glassfin
