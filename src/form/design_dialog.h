#pragma once
// 自动选型: the build-ups of the catalogue that pass every check of the form's case, lightest
// first, in a table sortable by each column; 采用 hands the chosen one back to the form.

#include "calc/design/catalogue.h"
#include "calc/design/design_search.h"
#include "calc/input/field_source.h"
#include "calc/interfaces/command_interfaces.h"

#include <QDialog>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace glassfin::form {

// The case as it stood when the dialog opened: read once, not at every combination.
class CaseSnapshotHolder : public FieldSource {
  public:
    explicit CaseSnapshotHolder(const FieldSource& fields);
    std::string_view text(Field field) const override {
        return texts_[static_cast<std::size_t>(field)];
    }
    std::string decimalPoint() const override { return decimalPoint_; }

  private:
    std::array<std::string, fieldCount> texts_;
    std::string decimalPoint_;
};

struct AdoptedDesign {
    std::vector<BuildUpKey> keys; // the panel's and the fin's, as a case holds them
    double hr = 0;                // mm
};

class DesignDialog : public QDialog {
    Q_OBJECT

  public:
    // The case is read once, as it stands when the dialog opens.
    DesignDialog(const FieldSource& caseFields, Catalogue catalogue, QWidget* parent = nullptr);

    // The option chosen with 采用; none when the dialog was closed otherwise.
    const std::optional<AdoptedDesign>& adopted() const { return adopted_; }

    // The most options the dialog holds: more are no choice to make, and each costs memory.
    static constexpr std::size_t shownOptions = 200;

  private:
    void search();
    void fillTable();
    void adoptSelected();
    const DesignOption* selectedOption() const;

    CaseSnapshotHolder snapshot_;
    Catalogue catalogue_;
    DesignFilters filters_;
    DesignSearch found_;
    std::vector<const DesignOption*> rows_; // the options in the order the table was filled
    std::optional<AdoptedDesign> adopted_;
    QLabel* summary_ = nullptr;
    QCheckBox* keepPanelKind_ = nullptr;
    QCheckBox* laminatedFins_ = nullptr;
    QCheckBox* laminatedPanels_ = nullptr;
    QLineEdit* maxDepth_ = nullptr;
    QLabel* filterProblem_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* adopt_ = nullptr;
};

// The catalogue read where the program finds it (a warning when it can't be), the dialog run
// over the case: the option adopted with 采用; none otherwise.
std::optional<AdoptedDesign> chooseDesign(const FieldSource& caseFields, QWidget* parent);

// A panel or fin build-up as the dialog shows it: "夹层玻璃(钢化玻璃) 10+10", "钢化玻璃 19 单肋".
using glassfin::buildUpText;

// The form's dialogs, offering an adopted fin depth at the next fin-width prompt (once), when
// it is no less than the width the prompt itself offers.
class OfferedWidthDialogs : public Dialogs {
  public:
    OfferedWidthDialogs(std::unique_ptr<Dialogs> inner, double width)
        : inner_(std::move(inner)), width_(width) {}
    void showMessage(const Message& message) override { inner_->showMessage(message); }
    std::optional<std::string> prompt(const Prompt& prompt) override;
    // Another depth adopted before the prompt came.
    void offer(double width) { width_ = width; }

  private:
    std::unique_ptr<Dialogs> inner_;
    std::optional<double> width_;
};

} // namespace glassfin::form
