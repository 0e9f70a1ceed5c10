#pragma once
// One case of a case file, read as the window's fields: a key the case leaves out takes the
// window's start value.

#include "calc/input/field_source.h"
#include "case/case_file.h"

namespace glassfin {

class CaseFieldSource : public FieldSource {
  public:
    explicit CaseFieldSource(CaseFields fields) : fields_(std::move(fields)) {}
    std::string_view text(Field field) const override;
    std::optional<std::string> siteTableCity(Field field) const override;
    const CaseFields& fields() const { return fields_; }

  private:
    CaseFields fields_;
};

} // namespace glassfin
