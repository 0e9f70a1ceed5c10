// The site values of the 2021 basis: W0, the intensity and the acceleration, filled from the
// city table when a city is chosen and the engineer's own once typed.

#include "calc/input/inputs_2021.h"
#include "form/city_table_file.h"
#include "form/form1.h"
#include "form/utf8_text.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace glassfin::form {
namespace {

enum SiteValue { W0Value, intensityValue, accelerationValue };

// A value typed by the engineer reads apart from one the table gave.
void markOrigin(QWidget* editor, bool typed) {
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, typed ? QColor("blue") : QColor("red"));
    editor->setPalette(palette);
    editor->setToolTip(typed ? "设计人输入" : "城市气候表");
}

} // namespace

void Form1::buildSiteEditors() {
    // Where the 2003 form shows the table's values, inside the room their labels leave.
    auto* basicFrame = client_->findChild<QGroupBox*>("Frame1");
    w0Edit_ = addTextBox(basicFrame, "SiteW0", 2760, 1035, 1050, 255);
    intensityEdit_ = addTextBox(basicFrame, "SiteIntensity", 2040, 1300, 420, 255);
    accelerationList_ = addCombo(basicFrame, "SiteAcceleration", 2520, 1300, 1290, 255);
    for (std::string_view entry : entries2021::accelerationTexts) {
        accelerationList_->addItem(fromUtf8(entry));
    }
    accelerationList_->setAccessibleDescription("设计基本地震加速度");
    auto typed = [this](SiteValue which) {
        siteTyped_[which] = true;
        showSiteValues();
        caseEdited();
    };
    connect(w0Edit_, &QLineEdit::textEdited, this, [this, typed](const QString& text) {
        w0Value_->setText(text);
        typed(W0Value);
    });
    connect(intensityEdit_, &QLineEdit::textEdited, this, [this, typed](const QString& text) {
        intensityValue_->setText(text);
        // The table's acceleration belongs to the table's intensity; the typed intensity
        // brings its own, unless the engineer typed one too (as a case file is read).
        if (!siteTyped_[accelerationValue]) {
            acceleration_.clear();
        }
        typed(intensityValue);
    });
    auto acceleration = [this, typed](const QString& text) {
        acceleration_ = text.toStdString();
        typed(accelerationValue);
    };
    connect(accelerationList_->lineEdit(), &QLineEdit::textEdited, this, acceleration);
    connect(accelerationList_, &QComboBox::textActivated, this, acceleration);
}

void Form1::showSiteValues() {
    auto show = [](QLineEdit* editor, const QString& text) {
        if (editor->text() != text) { // the engineer's cursor stays where it is
            editor->setText(text);
        }
    };
    show(w0Edit_, w0Value_->text());
    show(intensityEdit_, intensityValue_->text());
    // The acceleration in use: the one typed, else the table's, else the intensity's.
    QString inUse = fromUtf8(acceleration_);
    if (!siteTyped_[accelerationValue]) {
        bool number = false;
        double intensity = intensityValue_->text().trimmed().toDouble(&number);
        auto g = number ? siteAcceleration(acceleration_, intensity) : std::nullopt;
        auto entry = g ? accelerationEntry(*g) : std::nullopt;
        inUse = entry ? fromUtf8(*entry) : QString();
    }
    show(accelerationList_->lineEdit(), inUse);
    markOrigin(w0Edit_, siteTyped_[W0Value]);
    markOrigin(intensityEdit_, siteTyped_[intensityValue]);
    markOrigin(accelerationList_, siteTyped_[accelerationValue]);
}

std::vector<Field> Form1::missingSiteValues() const {
    if (findCity(table_.records, cityList_->currentText().toStdString())) {
        return {};
    }
    // The values shown are another city's until the engineer types the site's own.
    std::vector<Field> missing;
    if (!siteTyped_[W0Value]) {
        missing.push_back(Field::W0);
    }
    if (!siteTyped_[intensityValue]) {
        missing.push_back(Field::intensity);
    }
    return missing;
}

} // namespace glassfin::form
