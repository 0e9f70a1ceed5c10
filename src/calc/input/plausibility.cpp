/*
 * Finds values that can be computed but look mistyped, and words a question and two warnings for
 * each. implausibleInputs walks plausibleRanges, skips the fields the chosen glass kinds do not
 * use, and has rangeDoubt word each value outside its limits. Only then does it compare the two
 * edges, and only if neither was doubted on its own. Nothing is stored or changed: the source is
 * read afresh on each call, and the doubts come back in the order of the table.
 */
#include "calc/input/plausibility.h"

#include "calc/input/design_input.h"
#include "calc/input/glass_kinds.h"
#include "calc/text/numbers.h"
#include "calc/text/text_join.h"

#include <optional>

namespace glassfin {
namespace {

// The value as the reader will take it; none where it will stop on the field instead.
std::optional<double> valueOf(const FieldSource& fields, Field field) {
    std::string_view text = fields.text(field);
    // Edges may carry their unit ("1.2m"), so only the leading number is taken. A number that was
    // found but does not fit counts as none.
    if (!isTypedNumber(field)) {
        LeadingNumber read = readLeadingNumber(text);
        return read.found && read.inRange ? std::optional<double>(read.value) : std::nullopt;
    }
    auto value = localeNumber(text, fields.decimalPoint());
    // A text that gives no number with the locale's mark is tried again with ".", the mark case
    // files use.
    return value ? value : localeNumber(text, ".");
}

// The fields the case reads: the inner plies only of the kinds that have them.
bool isRead(const FieldSource& fields, Field field) {
    // The view is used again below, which holds because only panelKind, another field, is read in
    // between.
    std::string_view finKind = fields.text(Field::finKind);
    bool laminatedFin = finKind == kinds::laminated;
    switch (field) {
    case Field::t2:
        return !isSinglePaneKind(fields.text(Field::panelKind));
    case Field::finT1:
        return isSinglePaneKind(finKind) || laminatedFin;
    case Field::finT2:
        return laminatedFin;
    default:
        return true;
    }
}

std::string quoted(Field field, double value, std::string_view unit) {
    return join({fieldCaption(field), " ", general(value), " ", unit});
}

// Expects a value outside the range: whatever is not above most is worded as too small. An a of
// 1200 exceeds 10, so it gets the millimetre hint and the limits "0.2~10 m". Z has a least of 0
// and is worded with its upper limit alone.
Doubt rangeDoubt(const PlausibleRange& range, double value) {
    bool over = value > range.most;
    std::string_view hint = over ? range.overHint : range.underHint;
    std::string_view hintEn = over ? range.overHintEn : range.underHintEn;
    std::string shown = quoted(range.field, value, range.unit);
    std::string limits =
        range.least > 0 ? join({general(range.least), "~", general(range.most), " ", range.unit})
                        : join({"不超过 ", general(range.most), " ", range.unit});
    std::string limitsEn =
        range.least > 0 ? join({general(range.least), " to ", general(range.most), " ", range.unit})
                        : join({"at most ", general(range.most), " ", range.unit});
    Doubt d{DoubtKind::outOfRange, range.field};
    d.question = join(
        {shown, "，超出玻璃幕墙的常见范围（", limits, "）。\r", hint, "。\r\r是否仍按此值计算？"});
    d.warning = join({"警告：", shown, "超出常见范围（", limits, "），", hint, "。"});
    d.warningEn = join({"warning: ", fieldName(range.field), " = ", general(value), " ", range.unit,
                        " is outside ", limitsEn, ": ", hintEn, "."});
    return d;
}

} // namespace

std::vector<Doubt> implausibleInputs(const FieldSource& fields) {
    std::vector<Doubt> doubts;
    bool edgeDoubted = false;
    for (const PlausibleRange& range : plausibleRanges) {
        if (!isRead(fields, range.field)) {
            continue;
        }
        auto value = valueOf(fields, range.field);
        // Both limits count as inside, so plies of 4 and 25 mm raise nothing. Skipping zero and
        // below also means that Z, whose least is 0, never needs its empty under hints.
        if (!value || *value <= 0 || (*value >= range.least && *value <= range.most)) {
            continue; // no number, or one the reader stops on, or in range
        }
        // With a = 1500 and b = 1.2 the likely slip is the unit, so the doubt on a suppresses the
        // swap question.
        edgeDoubted = edgeDoubted || range.field == Field::a || range.field == Field::b;
        doubts.push_back(rangeDoubt(range, *value));
    }
    auto a = valueOf(fields, Field::a);
    auto b = valueOf(fields, Field::b);
    // a = 1.5 with b = 1.2 is asked about; equal edges are not. As b must be positive and a is
    // longer, a is positive too.
    if (!edgeDoubted && a && b && *a > *b && *b > 0) {
        Doubt d{DoubtKind::edgesSwapped, Field::a};
        std::string shownA = quoted(Field::a, *a, "m");
        std::string shownB = quoted(Field::b, *b, "m");
        d.question = join({shownA, " 长于", shownB, "。\r\r是否交换两边后计算？"});
        d.warning = join({"警告：", shownA, " 长于", shownB, "，两边可能填反。"});
        d.warningEn = join({"warning: a = ", general(*a), " m is longer than b = ", general(*b),
                            " m: the edges may be swapped."});
        // Asked after every range: a thickness in doubt is settled before the edges change.
        doubts.push_back(std::move(d));
    }
    return doubts;
}

} // namespace glassfin
