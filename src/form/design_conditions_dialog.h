#pragma once
// 计算 → 设计条件…: the design conditions of the 2021 basis in five groups, each input with
// its unit and the clause it serves. The dialog edits a copy of the case's texts; the window
// takes them back only when the engineer confirms.

#include "calc/input/field_source.h"

#include <QDialog>
#include <array>
#include <optional>
#include <string>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QShowEvent;

namespace glassfin {

// The texts of a case by field; only the design conditions' places are written here. The
// support, panel kind and fin type are read to disable the inputs the case does not use.
using ConditionTexts = std::array<std::string, fieldCount>;

class DesignConditionsDialog : public QDialog {
    Q_OBJECT
  public:
    // Opened at `startAt` (a stop named it), its text selected; else at the first input.
    explicit DesignConditionsDialog(const ConditionTexts& texts,
                                    std::optional<Field> startAt = std::nullopt,
                                    QWidget* parent = nullptr);
    // The texts as the dialog holds them now.
    ConditionTexts texts() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void addGroup(QBoxLayout* column, const char* title, std::initializer_list<Field> fields);
    void disableUnused();
    ConditionTexts texts_;
    std::array<QComboBox*, fieldCount> lists_{};
    std::array<QLineEdit*, fieldCount> boxes_{};
    std::optional<Field> startAt_;
};

} // namespace glassfin
