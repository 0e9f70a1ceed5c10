#pragma once
// The case the benchmarks run: an insulating panel of 10 + 8 mm at 30 m in category B, on a
// laminated double fin, with the dialogs answered at once.

#include "calc/input/field_source.h"
#include "calc/interfaces/command_interfaces.h"

#include <array>

namespace glassfin::bench {

class TypicalCase : public FieldSource {
  public:
    explicit TypicalCase(std::string_view basis = "2003") : basis_(basis) {}
    std::string_view text(Field field) const override {
        // The design conditions at their start values, as a window that never opened them.
        if (isDesignCondition(field)) {
            return startValue(field);
        }
        static constexpr std::array<std::string_view, fieldCount> texts{
            "某工程",   "北京",     "0.45",   "8",    "B类地区", "30",
            "中空玻璃", "钢化玻璃", "10",     "8",    "1.5",     "2.4",
            "夹层玻璃", "钢化玻璃", "10",     "10",   "双肋",    "平齐或突出式",
            "2003",     "墙面区",   "吊挂式", "0.20g"};
        return field == Field::basis ? basis_ : texts[static_cast<std::size_t>(field)];
    }

  private:
    std::string_view basis_;
};

class AnsweringDialogs : public Dialogs {
  public:
    void showMessage(const Message&) override {}
    std::optional<std::string> prompt(const Prompt&) override { return "250"; }
};

} // namespace glassfin::bench
