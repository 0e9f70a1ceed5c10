#include "case/schedule_run.h"

#include "calc/text/numbers.h"
#include "case/case_field_source.h"
#include "case/text_excerpt.h"

namespace glassfin {
namespace {

// Answers the fin-width prompt once: with the given depth, or else as `choose` decides from
// the depth the prompt offers. A second prompt means the answer was no width, and cancels.
template <typename Choose> class DepthDialogs : public Dialogs {
  public:
    explicit DepthDialogs(Choose choose) : choose_(std::move(choose)) {}
    void showMessage(const Message&) override {}
    std::optional<std::string> prompt(const Prompt& p) override {
        if (asked_++ > 0) {
            return std::nullopt;
        }
        offered = p.defaultAnswer;
        answered = choose_(p.defaultAnswer);
        return answered;
    }
    std::optional<std::string> offered;
    std::string answered;

  private:
    Choose choose_;
    int asked_ = 0;
};

std::string quoted(std::string_view text) {
    return "“" + excerpt(text) + "”";
}

// Where a value came from: the row's column, or the base case under it.
std::string placeOf(const ScheduleRow& row, std::optional<Field> field) {
    if (!field) {
        return {};
    }
    std::string caption(fieldCaption(*field));
    return row.fields.text(*field) ? caption + ":" : "基准案例的" + caption + ":";
}

// Why a number typed into the row is none, before the engine's own message: that one speaks
// to the window's field, this one names the text and what is expected.
struct TypedProblem {
    std::string reason;
    ScheduleColumn column;
    std::string_view code; // what the calculate command calls the same problem of a case
};
constexpr std::string_view widthUnusable = "fin_width_unusable";

std::optional<TypedProblem> typedNumberProblem(const ScheduleRow& row) {
    auto problem = [](std::string_view caption,
                      const std::string& text) -> std::optional<std::string> {
        if (localeNumber(text, ".")) {
            return std::nullopt;
        }
        std::string hint = localeNumber(text, ",") ? "(小数点请用“.”)" : "";
        return std::string(caption) + ":" + quoted(text) + "不是有效数字" + hint;
    };
    for (int i = 0; i < fieldCount; ++i) {
        auto field = static_cast<Field>(i);
        if (const auto& text = row.fields.text(field); text && isTypedNumber(field)) {
            if (auto found = problem(fieldCaption(field), *text)) {
                return TypedProblem{*found, {ScheduleColumn::Kind::field, field}, "not_a_number"};
            }
        }
    }
    const ScheduleColumn depth{ScheduleColumn::Kind::finWidth};
    if (row.fields.hr()) {
        if (auto found = problem(columnCaption(depth), *row.fields.hr())) {
            return TypedProblem{*found, depth, widthUnusable};
        }
        if (auto width = localeNumber(*row.fields.hr(), "."); width && !(*width > 0)) {
            return TypedProblem{std::string(columnCaption(depth)) + ":" + quoted(*row.fields.hr()) +
                                    "须为大于0的数(mm)",
                                depth, widthUnusable};
        }
    }
    return std::nullopt;
}

} // namespace

BaseDepth baseDepth(const CaseFields& base) {
    BaseDepth depth{base.hr, std::nullopt};
    CaseFields unsized = base;
    unsized.hr.reset();
    auto offer = [](const std::string& offered) { return offered; };
    DepthDialogs<decltype(offer)> dialogs(offer);
    CaseFieldSource source(std::move(unsized));
    ResultTexts panel;
    WindowState state;
    calculate(source, panel, dialogs, state);
    depth.offered = dialogs.offered;
    return depth;
}

RowRun unusableRow(const ScheduleRow& row, std::string reason, std::optional<ScheduleColumn> column,
                   std::string code) {
    RowRun run;
    run.code = std::move(code);
    run.column = column;
    run.line = row.line;
    run.label = row.label();
    run.end = RowEnd::unusable;
    run.depthSource = row.fields.hr() ? DepthSource::row : DepthSource::rounded;
    run.stopped = true;
    run.message = reason;
    run.reason = std::move(reason);
    return run;
}

RowRun calculateRow(const ScheduleRow& row, CaseFields fields, const BaseDepth& base) {
    if (!row.problem().empty()) {
        return unusableRow(row, row.problem());
    }
    if (auto problem = typedNumberProblem(row)) {
        return unusableRow(row, problem->reason, problem->column, std::string(problem->code));
    }
    RowRun run;
    run.line = row.line;
    run.label = row.label();
    run.depthSource = row.fields.hr() ? DepthSource::row : DepthSource::rounded;
    auto choose = [&](const std::string& offered) {
        if (row.fields.hr()) {
            return *row.fields.hr();
        }
        if (base.given && base.offered == offered) {
            run.depthSource = DepthSource::base;
            return *base.given;
        }
        return offered;
    };
    DepthDialogs<decltype(choose)> dialogs(choose);
    fields.hr.reset();
    CaseFieldSource source(std::move(fields));
    ResultTexts panel;
    WindowState state;
    run.outcome = calculate(source, panel, dialogs, state);
    run.panelLines = std::move(panel.panelLines);
    run.finLines = std::move(panel.finLines);
    if (run.outcome.hr) {
        run.depth = general(*run.outcome.hr);
    }
    if (run.outcome.warning) {
        run.message = run.outcome.warning->text;
        run.code = "intensity_scope";
    }
    if (const auto& stop = run.outcome.stop) {
        run.message = stop->message.text;
        run.code = stop->code;
        run.stopped = true;
        if (stop->kind == StopKind::Rule) {
            run.end = RowEnd::ruleStopped;
        } else {
            run.end = RowEnd::unusable;
            run.reason = placeOf(row, stop->field) + stop->message.text;
            if (stop->field && row.fields.text(*stop->field)) {
                run.column = ScheduleColumn{ScheduleColumn::Kind::field, *stop->field};
            }
        }
    } else if (run.outcome.end == CommandEnd::Cancelled) {
        run.stopped = true;
        run.end = RowEnd::unusable;
        std::string caption(columnCaption({ScheduleColumn::Kind::finWidth}));
        run.reason = (run.depthSource == DepthSource::base ? "基准案例的" + caption : caption) +
                     ":" + quoted(dialogs.answered) + "不是大于0的数";
        run.message = run.reason;
        run.code = widthUnusable;
        if (run.depthSource == DepthSource::row) {
            run.column = ScheduleColumn{ScheduleColumn::Kind::finWidth};
        }
    }
    return run;
}

std::string cityMissingReason(const ScheduleRow& row, std::string_view city) {
    return std::string(row.fields.text(Field::city) ? "" : "基准案例的") +
           "城市:城市气候表中没有“" + excerpt(city) + "”,请给出基本风压W0和抗震烈度";
}

std::optional<CaseVerdict> rowVerdict(const RowRun& run) {
    if (run.end != RowEnd::completed) {
        return std::nullopt;
    }
    return caseVerdict(run.outcome.checks());
}

std::string verdictText(const RowRun& run) {
    switch (run.end) {
    case RowEnd::completed:
        return rowVerdict(run)->conclusion();
    case RowEnd::ruleStopped:
        return run.message.value_or("");
    case RowEnd::unusable:
        break;
    }
    return run.reason;
}

CaseFields ranCase(CaseFields fields, const RowRun& run) {
    if (run.depth) {
        fields.hr = run.depth;
    } else if (run.depthSource != DepthSource::row) {
        fields.hr.reset();
    }
    return fields;
}

} // namespace glassfin
