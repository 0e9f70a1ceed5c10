// A fin style read from a case is held as its list's entry or as its own copy: either way
// it reads back as given, in the input and in every copy of it, after the fields are gone.

#include "calc/input/design_input.h"
#include "calc/input/entry_text.h"
#include "calc/input/glass_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace glassfin {
namespace {

TEST(EntryText, ReadsBackAsGivenInEveryCopy) {
    const std::string texts[] = {std::string(kinds::fixedStyle), std::string(kinds::flushStyle),
                                 "骑缝", "", "一个远长于短字符串所容纳的玻璃肋样式"};
    for (const std::string& given : texts) {
        auto fields = std::make_unique<std::string>(given);
        DesignInput input;
        input.finStyle.assign(*fields, {kinds::fixedStyle, kinds::flushStyle});
        fields.reset(); // the field's text gone, as a case file's is after reading
        DesignInput copied = input;
        DesignInput assigned;
        assigned.finStyle.assign(kinds::flushStyle, {kinds::fixedStyle, kinds::flushStyle});
        assigned = copied;
        DesignInput moved = std::move(copied);
        input = DesignInput{}; // the first holder emptied: the copies keep their own texts
        for (const DesignInput* held : {&assigned, &moved}) {
            EXPECT_EQ(held->finStyle.view(), given);
            EXPECT_EQ(held->finStyle == kinds::fixedStyle, given == kinds::fixedStyle);
            EXPECT_EQ("肋样式:" + held->finStyle, "肋样式:" + given);
        }
    }
}

} // namespace
} // namespace glassfin
