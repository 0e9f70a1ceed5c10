#pragma once
// What the window shows and does differently for each calculation basis, asked of one object
// so the window itself never branches on the basis.

#include "calc/input/basis.h"
#include "calc/input/field.h"

#include <QString>
#include <memory>

namespace glassfin::form {

class BasisMode {
  public:
    virtual ~BasisMode() = default;
    virtual Basis basis() const = 0;
    // Its entry under 计算依据, and that entry's object name.
    virtual QString menuText() const = 0;
    virtual const char* actionName() const = 0;
    // The caption of the basic wind pressure beside the city.
    virtual QString windPressureCaption() const = 0;
    // The codes 关于 names.
    virtual QString aboutCodes() const = 0;
    // The form exactly as first built: 关 于 as a button beside 关 闭, and the fin's "mm"
    // where it stood, touching its list. Otherwise 关于 is only in the 帮助 menu and the "mm"
    // stands clear.
    virtual bool keepsOriginalForm() const = 0;
    // The fields the basis reads: the others are hidden while it is chosen.
    virtual bool readsField(Field field) const = 0;
    // W0, the intensity and the acceleration are the site's own, typed in fields of their own
    // (the engineer is asked for those a city outside the table lacks); otherwise they come
    // with the city chosen and are only shown.
    virtual bool typesSiteValues() const = 0;
    // The results area shows every verdict line by line, with the table of checks below the
    // form; otherwise the two result labels.
    virtual bool showsVerdictLines() const = 0;
    // 输 出 only for the results of the case as it stands; otherwise it follows the last 计 算
    // of any case, as the program first did.
    virtual bool outputNeedsCurrentResults() const = 0;

    // 设计条件… and its dialog, for the design conditions only some bases read.
    bool hasDesignConditions() const { return readsField(Field::safetyGrade); }
};

class Mode2003 final : public BasisMode {
  public:
    Basis basis() const override { return Basis::code2003; }
    QString menuText() const override;
    const char* actionName() const override { return "Basis2003"; }
    QString windPressureCaption() const override;
    QString aboutCodes() const override;
    bool keepsOriginalForm() const override { return true; }
    bool readsField(Field field) const override;
    bool typesSiteValues() const override { return false; }
    bool showsVerdictLines() const override { return false; }
    bool outputNeedsCurrentResults() const override { return false; }
};

class Mode2021 final : public BasisMode {
  public:
    Basis basis() const override { return Basis::code2021; }
    QString menuText() const override;
    const char* actionName() const override { return "Basis2021"; }
    QString windPressureCaption() const override;
    QString aboutCodes() const override;
    bool keepsOriginalForm() const override { return false; }
    bool readsField(Field) const override { return true; }
    bool typesSiteValues() const override { return true; }
    bool showsVerdictLines() const override { return true; }
    bool outputNeedsCurrentResults() const override { return true; }
};

std::unique_ptr<BasisMode> basisMode(Basis basis);

} // namespace glassfin::form
