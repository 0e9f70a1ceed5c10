#include "form/design_conditions_dialog.h"
#include "calc/codes/clauses.h"

#include "calc/input/glass_kinds.h"
#include "calc/input/inputs_2021.h"
#include "calc/text/numbers.h"
#include "form/utf8_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace glassfin {
namespace {

using form::fromUtf8;

struct ConditionHelp {
    Field field;
    const char* unit;
    std::string tip;    // the clause the input serves
    std::string undone; // what stays undone while it is blank; empty for an input with a default
};

const ConditionHelp help[] = {
    {Field::designOrg, "", "计算书封面的设计单位", ""},
    {Field::projectNumber, "", "计算书封面的工程编号", ""},
    {Field::revision, "", "计算书封面的版次, 如 \"A版 2027-01-04\"", ""},
    {Field::calculatedBy, "", "计算书封面的计算人; 不填时留空行手签", ""},
    {Field::checkedBy, "", "计算书封面的校对人; 不填时留空行手签", ""},
    {Field::reviewedBy, "", "计算书封面的审核人; 不填时留空行手签", ""},
    {Field::approvedBy, "", "计算书封面的审定人; 不填时留空行手签", ""},
    {Field::safetyGrade, "",
     "结构安全等级(GB55001-2021 " + std::string(clauseNumber(ClauseId::gb55001_2_2_1)) +
         "): 一级γ0=1.1, 二级、三级γ0=1.0(GB55001-2021 " +
         std::string(clauseNumber(ClauseId::gb55001_3_1_12)) +
         "; "
         "JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_5_1_6)) + ": γ0不小于1.0)",
     ""},
    {Field::workingLife, "年",
     "幕墙设计工作年限(GB55001-2021 " + std::string(clauseNumber(ClauseId::gb55001_2_2_2)) + ", " +
         std::string(clauseNumber(ClauseId::gb55001_2_2_4)) +
         "); 100年时基本风压应取100年重现期的值(" +
         std::string(clauseNumber(ClauseId::gb55001_3_1_16)) + ")",
     ""},
    {Field::topography, "",
     "地形条件(GB50009-2012 " + std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
         "; GB55001-2021 " + std::string(clauseNumber(ClauseId::gb55001_4_6_6)) + ")",
     ""},
    {Field::hillHeight, "m",
     "山峰或山坡的全高H(GB50009-2012 " + std::string(clauseNumber(ClauseId::gb50009_8_2_2)) + ")",
     "山峰、山坡未给出地形修正系数时必须给出"},
    {Field::hillSlope, "",
     "山峰或山坡迎风侧的坡度tanα, 大于0.3时取0.3(GB50009-2012 " +
         std::string(clauseNumber(ClauseId::gb50009_8_2_2)) + ")",
     "山峰、山坡未给出地形修正系数时必须给出"},
    {Field::topoFactor, "",
     "地形修正系数ηh: 盆地0.75~0.85, 谷口、山口1.20~1.50(GB50009-2012 " +
         std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
         "); 山峰、山坡不小于"
         "1.0(GB55001-2021 " +
         std::string(clauseNumber(ClauseId::gb55001_4_6_6)) + ")",
     "盆地、谷口必须给出; 山峰、山坡按式(" + std::string(clauseNumber(ClauseId::gb50009_8_2_2)) +
         ")计算"},
    {Field::windDirFactor, "",
     "风向影响系数ηd(GB55001-2021 " + std::string(clauseNumber(ClauseId::gb55001_4_6_7)) +
         "): 0.8~2.0, 小于1.0须有15年以上的风气象资料",
     ""},
    {Field::clampsPerPanel, "个",
     "每块面板的吊夹数, 吊夹受力均匀(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_10_5_3)) + ")",
     ""},
    {Field::clampsPerFin, "个",
     "每根玻璃肋的吊夹数(JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_10_5_3)) + ")",
     ""},
    {Field::clampRatedLoad, "kN",
     "单个吊夹的承载力设计值, 按JG139检测报告或产品资料(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_7_1_7)) + ")",
     "吊夹承载力不验算"},
    {Field::selfWeightPath, "",
     "面板自重由吊夹或垫块承受, 或由结构胶缝承受(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_7_1_5)) + ", " +
         std::string(clauseNumber(ClauseId::jgj102_5_6_2)) + ")",
     ""},
    {Field::sealantType, "",
     "硅酮结构密封胶(JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_7_4_1)) + ", " +
         std::string(clauseNumber(ClauseId::jgj102_3_1_4)) + ", 强制性条文)",
     ""},
    {Field::coatedGlass, "",
     "面板或玻璃肋为镀膜玻璃时不应采用酸性结构胶(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_3_1_4)) + ")",
     ""},
    {Field::jointWidth, "mm",
     "胶缝粘接宽度w; 大于规范宽度时按" + std::string(clauseNumber(ClauseId::jgj102_7_4_3)) +
         "附加玻璃板条或不锈钢条(JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_7_4_2)) +
         ", " + std::string(clauseNumber(ClauseId::jgj102_7_4_3)) + ")",
     "取规范宽度: 平齐或突出式面板两侧各一道, 每道取面板厚度; 骑缝或后置式玻璃肋端面一道, "
     "全宽取玻璃肋厚度(两侧面板的粘接宽度合计)"},
    {Field::jointThickness, "mm",
     "胶缝粘接厚度ts(JGJ102-2003 " + std::string(clauseNumber(ClauseId::jgj102_7_4_2_3)) + ", " +
         std::string(clauseNumber(ClauseId::jgj102_5_6_5)) + ")",
     "胶缝最小厚度与变位厚度不验算"},
    {Field::sealantDelta, "",
     "结构胶变位承受能力δ, 受拉应力0.14N/mm²时的伸长率, 按产品检测值(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_5_6_5)) + ", " +
         std::string(clauseNumber(ClauseId::jgj102_3_6_3)) + ")",
     ""},
    {Field::driftLimit, "1/n",
     "主体结构弹性层间位移角限值θ=1/n, 填n(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_5_6_5)) + ", " +
         std::string(clauseNumber(ClauseId::jgj102_4_2_6)) + ")",
     "胶缝变位厚度(" + std::string(clauseNumber(ClauseId::jgj102_5_6_5)) + ")与平面内变形(" +
         std::string(clauseNumber(ClauseId::jgj102_4_2_6)) + ")不验算"},
    {Field::movementEdge, "",
     std::string(clauseNumber(ClauseId::jgj102_5_6_5)) + "的hg取面板高度b或跨度a(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_5_6_5)) + ")",
     ""},
    {Field::faceGap, "mm",
     "板面与装修面或结构面之间的空隙, 不应小于8mm(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_7_1_6)) + ", 强制性条文)",
     "板面空隙不验算"},
    {Field::channelGap, "mm",
     "收口槽壁与玻璃之间的空隙, 不宜小于8mm(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_7_1_2)) + ")",
     "槽壁空隙不验算"},
    {Field::bottomGap, "mm",
     "吊挂玻璃下端与下槽底的空隙, 应满足玻璃伸长变形(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_7_1_2)) + ")",
     "下槽底空隙不验算"},
    {Field::impactZone, "",
     "人员流动密度大或易受撞击的部位应采用安全玻璃并设警示标志(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_4_4_4)) +
         ", 强制性条文); 落地无框玻璃应为公称厚度不小于12mm的钢化玻璃(" +
         article(ClauseId::jgj113_7_2_1_2) + ")",
     ""},
    {Field::igSealWidth, "mm",
     "中空玻璃二道密封(硅酮结构密封胶)的粘结宽度(" + article(ClauseId::jgj102_5_6_3) + ", " +
         articleNumber(ClauseId::jgj102_3_4_3_2) + ")",
     "中空玻璃二道密封宽度不验算"},
    {Field::igCavity, "mm",
     "中空玻璃气体层厚度, 不应小于9mm(" + article(ClauseId::jgj102_3_4_3_1) + ")",
     "气体层厚度由设计人确认"},
    {Field::doubleFinCoefficient, "",
     "双肋玻璃肋挠度系数: 按规范印刷取5/16(为简支梁理论值5/64的4倍, 偏于安全), "
     "或按简支梁理论取5/64(" +
         article(ClauseId::jgj102_7_3_3) + ")",
     ""},
    {Field::sealantShearModulus, "N/mm²",
     "结构胶剪切模量Gs, 按产品技术评估或技术资料在设计温度下的值; "
     "用于胶缝对玻璃肋的侧向约束(JGJ102-2003 " +
         std::string(clauseNumber(ClauseId::jgj102_7_3_7)) + ")",
     "有约束的平面外稳定不计算"},
    {Field::finProtrusion, "mm", "突出式玻璃肋突出面板外表面的距离p; 平齐式为0", ""},
    {Field::finStabilityMethod, "",
     "稳定系数法: K·MEd/Mcr ≤ 1; 稳定曲线法: MEd/(χ·Wy·fg) ≤ 1, χ按所给屈曲曲线", ""},
    {Field::finStabilityFactor, "", "稳定系数法: 设计要求的最小弹性屈曲系数K, 由设计者确定",
     "平面外稳定未验算"},
    {Field::finStabilityAlpha, "", "稳定曲线法: 屈曲曲线的缺陷系数αLT, 按所注来源",
     "平面外稳定未验算"},
    {Field::finStabilityLambda0, "", "稳定曲线法: 屈曲曲线的平台长细比λ̄LT,0", "平面外稳定未验算"},
    {Field::finStabilitySlendernessStrength, "N/mm²",
     "稳定曲线法: 长细比所用强度, 设计值或所给强度(应与曲线来源一致)", ""},
    {Field::finStabilitySource, "", "稳定曲线法: 屈曲曲线的出处", ""},
};

const ConditionHelp& helpOf(Field field) {
    for (const ConditionHelp& h : help) {
        if (h.field == field) {
            return h;
        }
    }
    return help[0];
}

std::size_t at(Field field) {
    return static_cast<std::size_t>(field);
}

std::optional<double> thickness(const ConditionTexts& texts, Field field) {
    const std::string& text = texts[at(field)];
    double x = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), x);
    if (error != std::errc() || end != text.data() + text.size() || !(x > 0)) {
        return std::nullopt;
    }
    return x;
}

// The code's width, as the calculation takes it when none is given: the panel glass at each
// of the two joints (平齐或突出式), or the fin's thickness, the whole edge (骑缝或后置式).
QString jointWidthPlaceholder(const ConditionTexts& texts) {
    bool flush = texts[at(Field::finStyle)] == kinds::flushStyle;
    const std::string& kind = texts[at(flush ? Field::panelKind : Field::finKind)];
    std::optional<double> one = thickness(texts, flush ? Field::t1 : Field::finT1);
    std::optional<double> two = thickness(texts, flush ? Field::t2 : Field::finT2);
    std::optional<double> width = one;
    if (kind == kinds::laminated) {
        width = one && two ? std::optional(*one + *two) : std::nullopt;
    } else if (flush && kind == kinds::insulating) {
        width = one && two ? std::optional(std::min(*one, *two)) : std::nullopt;
    }
    QString number = width ? " " + fromUtf8(general(*width)) : QString();
    return QString("默认%1(%2)").arg(number, flush ? "面板厚, 每道" : "肋厚");
}

} // namespace

DesignConditionsDialog::DesignConditionsDialog(const ConditionTexts& texts,
                                               std::optional<Field> startAt, QWidget* parent)
    : QDialog(parent), texts_(texts), startAt_(startAt) {
    setObjectName("DesignConditionsDialog");
    setWindowTitle("设计条件");
    auto* page = new QVBoxLayout;
    setLayout(page);
    // Three columns of at most a dozen inputs each: the dialog fits a laptop's screen, whose
    // height would hold 30 inputs one under another only in part. The cover's texts stand
    // apart from the engineering: they change no number.
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // The fin's stability and the cover's texts in a column of their own, so that the dialog
    // grows no taller.
    auto* third = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    columns->addLayout(third);
    page->addLayout(columns);
    addGroup(left, "设计前提",
             {Field::safetyGrade, Field::workingLife, Field::topography, Field::hillHeight,
              Field::hillSlope, Field::topoFactor, Field::windDirFactor});
    addGroup(
        left, "吊挂与自重",
        {Field::clampsPerPanel, Field::clampsPerFin, Field::clampRatedLoad, Field::selfWeightPath});
    addGroup(right, "结构胶缝",
             {Field::sealantType, Field::coatedGlass, Field::jointWidth, Field::jointThickness,
              Field::sealantDelta});
    addGroup(right, "变形与空隙",
             {Field::driftLimit, Field::movementEdge, Field::faceGap, Field::channelGap,
              Field::bottomGap});
    addGroup(right, "使用部位", {Field::impactZone});
    addGroup(right, "中空玻璃与双肋",
             {Field::igSealWidth, Field::igCavity, Field::doubleFinCoefficient});
    addGroup(third, "玻璃肋平面外稳定",
             {Field::sealantShearModulus, Field::finProtrusion, Field::finStabilityMethod,
              Field::finStabilityFactor, Field::finStabilityAlpha, Field::finStabilityLambda0,
              Field::finStabilitySlendernessStrength, Field::finStabilitySource});
    addGroup(third, "计算书封面",
             {Field::designOrg, Field::projectNumber, Field::revision, Field::calculatedBy,
              Field::checkedBy, Field::reviewedBy, Field::approvedBy});
    left->addStretch();
    right->addStretch();
    third->addStretch();
    disableUnused();
    // The criterion's inputs follow the method chosen: the factor, or the curve's constants.
    if (QComboBox* method = lists_[at(Field::finStabilityMethod)]) {
        auto follow = [this, method] {
            bool curve = method->currentText() == fromUtf8(conditions2021::finStabilityMethods[1]);
            for (Field f : {Field::finStabilityAlpha, Field::finStabilityLambda0,
                            Field::finStabilitySlendernessStrength, Field::finStabilitySource}) {
                boxes_[at(f)]->setEnabled(curve);
            }
            boxes_[at(Field::finStabilityFactor)]->setEnabled(!curve);
        };
        follow();
        connect(method, &QComboBox::currentTextChanged, this, follow);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText("确定");
    buttons->button(QDialogButtonBox::Cancel)->setText("取消");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    page->addWidget(buttons);
}

void DesignConditionsDialog::addGroup(QBoxLayout* column, const char* title,
                                      std::initializer_list<Field> fields) {
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (Field field : fields) {
        const ConditionHelp& h = helpOf(field);
        QString tip = fromUtf8(h.tip);
        if (!h.undone.empty()) {
            tip += QString("\n未给出时: %1").arg(fromUtf8(h.undone));
        }
        auto* caption = new QLabel(fromUtf8(fieldCaption(field)), group);
        caption->setToolTip(tip);
        grid->addWidget(caption, row, 0);
        const std::string& text = texts_[at(field)];
        QWidget* input = nullptr;
        if (auto entries = listEntries(field); !entries.empty()) {
            auto* list = new QComboBox(group);
            for (std::string_view entry : entries) {
                list->addItem(fromUtf8(entry));
            }
            // A text the list does not hold (a case edited by hand) is kept, not lost: the
            // calculation names it.
            if (list->findText(fromUtf8(text)) < 0) {
                list->addItem(fromUtf8(text));
            }
            list->setCurrentText(fromUtf8(text));
            lists_[at(field)] = list;
            input = list;
        } else {
            auto* box = new QLineEdit(fromUtf8(text), group);
            if (field == Field::jointWidth) {
                box->setPlaceholderText(jointWidthPlaceholder(texts_));
            } else if (!h.undone.empty()) {
                box->setPlaceholderText("未给出");
            }
            boxes_[at(field)] = box;
            input = box;
        }
        input->setObjectName(fromUtf8(fieldName(field)));
        input->setAccessibleName(fromUtf8(fieldCaption(field)));
        input->setToolTip(tip);
        caption->setBuddy(input);
        grid->addWidget(input, row, 1);
        grid->addWidget(new QLabel(fromUtf8(h.unit), group), row, 2);
        ++row;
    }
    column->addWidget(group);
}

void DesignConditionsDialog::disableUnused() {
    // A standing wall has no clamps and no gap under hanging glass; only an insulating panel
    // has an edge seal, only a double fin the factor. Their texts stay, to come back with the
    // choice that uses them.
    bool standing = texts_[at(Field::support)] == entries2021::standing;
    bool insulating = texts_[at(Field::panelKind)] == kinds::insulating;
    bool twin = !kinds::isSingleFin(texts_[at(Field::finType)]);
    bool flush = texts_[at(Field::finStyle)] == kinds::flushStyle;
    struct Use {
        Field field;
        bool used;
    };
    const Use uses[] = {
        {Field::clampsPerPanel, !standing},  {Field::clampsPerFin, !standing},
        {Field::clampRatedLoad, !standing},  {Field::bottomGap, !standing},
        {Field::igSealWidth, insulating},    {Field::igCavity, insulating},
        {Field::doubleFinCoefficient, twin}, {Field::finProtrusion, flush},
    };
    for (const Use& use : uses) {
        QWidget* input = lists_[at(use.field)];
        if (!input) {
            input = boxes_[at(use.field)];
        }
        if (input && !use.used) {
            input->setEnabled(false);
            input->setToolTip(input->toolTip() + "\n本例的支承方式、面板或玻璃肋类型不用此项");
        }
    }
}

void DesignConditionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!startAt_) {
        return;
    }
    // Set once the dialog is visible, the focus holds: the window takes it up as it activates.
    // The text is selected here, whatever reason the window system gives the focus with.
    QWidget* input = lists_[at(*startAt_)];
    if (!input) {
        input = boxes_[at(*startAt_)];
    }
    if (!input) {
        return; // a field the dialog does not hold
    }
    input->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(input)) {
        box->selectAll();
    }
}

ConditionTexts DesignConditionsDialog::texts() const {
    ConditionTexts texts = texts_;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (lists_[i]) {
            texts[i] = lists_[i]->currentText().toStdString();
        } else if (boxes_[i]) {
            texts[i] = boxes_[i]->text().toStdString();
        }
    }
    return texts;
}

} // namespace glassfin
