#pragma once
// The message boxes a command can end with.

#include "calc/input/field.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace glassfin {

enum class Icon { Warning, Information };

struct Message {
    std::string text;
    std::string title;
    Icon icon = Icon::Warning;
    // A folder the message offers to open (where a document was saved); empty for none.
    std::string folder = {};
    // What a warning is, for glassfin-cli's JSON ("working_life_100"); several joined by ",".
    std::string code = {};
};

// A one-line input prompt.
struct Prompt {
    std::string text;       // "\r" breaks the line
    std::string_view title; // always one of the program's own texts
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
    // What kind of stop it is, for scripts, in any language: "edge_rule", "not_a_number", …
    std::string_view code;
};

inline constexpr const char* warningTitle = "运行提示";

// An intensity other than 6, 7 and 8 lies outside the curtain-wall code: the case is computed
// without seismic action, and the engineer is told so.
// Below 6 the wall is designed without earthquake, which the code covers as well.
std::string intensityScopeText(double intensity, std::string_view intensityText);
Message intensityScopeMessage(double intensity, std::string_view intensityText);

// An acceleration that GB50011 does not give for the intensity (8度 with 0.40g).
InputStop accelerationMismatchStop(std::string_view accelerationText,
                                   std::string_view intensityText);

// An opened case whose city is not in the table: the case's own values are kept.
Message caseCityNotInTableMessage(std::string_view city, std::string_view W0,
                                  std::string_view intensity);

// A typed city that is not in the table: the values of the city last looked up are used.
Message cityNotInTableMessage(std::string_view typedCity, std::string_view usedCity,
                              std::string_view W0, std::string_view intensity);

// A typed city that is not in the table, with the site values the engineer typed.
Message typedSiteValuesMessage(std::string_view typedCity, std::string_view W0,
                               std::string_view intensity);

// 2021: a city the table does not hold, whose `missing` site values the engineer has not
// given; the first of them is where the engineer is taken.
InputStop siteValuesNeededStop(std::string_view city, std::span<const Field> missing);

// The field named is where the engineer is taken back to; the rule's text stays as it is.
InputStop edgeRuleStop(Field edge);
InputStop finThicknessStop(Field thickness);
InputStop notANumberStop(Field field);
// A number written with the other decimal mark; `wanted` is the one the field is read with.
InputStop decimalMarkStop(Field field, std::string_view wanted);
InputStop notPositiveStop(Field field);
// A number beyond what a double holds ("1e400").
InputStop fieldOutOfRangeStop(Field field);
// A result that no double (or no four-decimal value) can hold, named by its symbol.
InputStop outOfRangeStop(std::string_view symbol);
// A chosen fin depth of 0 or less (2021 basis).
InputStop finWidthNotPositiveStop2021();

} // namespace glassfin
