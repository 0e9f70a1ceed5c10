#pragma once
// Text as it may go into an XML part of a Word document: valid UTF-8 only, no control
// characters, the five XML specials escaped.

#include <string>
#include <string_view>

namespace glassfin {

// What becomes of DEL and the C1 controls (U+0080 to U+009F), which XML can hold but no
// reader shows. The 2003 report keeps them, so its main part stays as it always was.
enum class LegalControls { Drop, Keep };

// Appends `text` escaped for element content or an attribute value. An invalid UTF-8
// sequence becomes U+FFFD; the C0 control characters (the tab included: callers that keep
// tabs split on them first) and the non-characters U+FFFE and U+FFFF are left out.
void appendXmlText(std::string& xml, std::string_view text,
                   LegalControls legalControls = LegalControls::Drop);

std::string xmlText(std::string_view text);

// The text of one WordprocessingML run: <w:t> elements (blanks kept), a <w:tab/> for each tab.
void appendRunText(std::string& xml, std::string_view text,
                   LegalControls legalControls = LegalControls::Drop);

} // namespace glassfin
