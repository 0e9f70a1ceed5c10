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

class QLabel;
class QPushButton;
class QTableWidget;

namespace glassfin::form {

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

  private:
    void fillTable();
    void adoptSelected();
    const DesignOption* selectedOption() const;

    Catalogue catalogue_;
    DesignSearch found_;
    std::vector<const DesignOption*> rows_; // the options in the order the table was filled
    std::optional<AdoptedDesign> adopted_;
    QLabel* summary_ = nullptr;
    QTableWidget* table_ = nullptr;
    QPushButton* adopt_ = nullptr;
};

// The catalogue read where the program finds it (a warning when it can't be), the dialog run
// over the case: the option adopted with 采用; none otherwise.
std::optional<AdoptedDesign> chooseDesign(const FieldSource& caseFields, QWidget* parent);

// A panel or fin build-up as the dialog shows it: "夹层玻璃(钢化玻璃) 10+10", "钢化玻璃 19 单肋".
std::string buildUpText(const BuildUp& entry);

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
