#include "calc/basis2021/result_lines.h"

#include "calc/checks/case_verdict.h"
#include "calc/text/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace glassfin::basis2021 {
namespace {

// A symbol or unit held in a fixed room of 16 bytes, so that a line copies it whole without
// a library call and moves on by its length.
struct ShortText {
    static constexpr std::size_t room = 16;
    std::array<char, room> bytes{};
    std::size_t size = 0;
    consteval ShortText(std::string_view text) {
        if (text.size() > room) {
            throw "a symbol or unit of more than 16 bytes"; // stops the compilation
        }
        for (char c : text) {
            bytes[size++] = c;
        }
    }
    consteval ShortText(const char* text) : ShortText(std::string_view(text)) {}
};

struct LineStyle {
    CheckId id;
    ShortText demandSymbol;   // written before the value, "σ="; empty: the bare value
    ShortText capacitySymbol; // "fg="; empty: the bare value
    ShortText unit;
    bool minimum = false;
    std::string_view remedy; // what a failing record of the check asks for
    std::string_view advice; // what an advised record says instead of its least value
};

// A line's style; its unit and whether it reads as a minimum from the table of checks.
consteval LineStyle style(CheckId id, ShortText demandSymbol, ShortText capacitySymbol,
                          std::string_view remedy = {}, std::string_view advice = {}) {
    return {id,     demandSymbol, capacitySymbol, checkUnitText(checkUnit(id)), isMinimumCheck(id),
            remedy, advice};
}

constexpr std::array<LineStyle, checkIdCount> styles{{
    style(CheckId::panelStrength, "σ=", "fg="),
    style(CheckId::panelStrengthOuter, "σt1=", "fg="),
    style(CheckId::panelStrengthInner, "σt2=", "fg="),
    style(CheckId::panelDeflection, "df=", "df,lim="),
    style(CheckId::panelSpan, "", ""),
    style(CheckId::panelThickness, "", "t="),
    style(CheckId::laminatedPly, "", "t="),
    style(CheckId::finStrength, "σ=", "fg="),
    style(CheckId::finMinDepth, "", "Lbxz="),
    style(CheckId::finDeflection, "df1=", "df,lim1="),
    style(CheckId::finStability, "b=", ""),
    style(CheckId::supportHeight, "b=", "", ",应采用吊挂式"),
    style(CheckId::sealant, "f=", "f1="),
    style(CheckId::finMinThickness, "", "lt="),
    style(CheckId::windTunnel, "Z=", "", {}, "宜进行风洞试验确定风荷载"),
    style(CheckId::sealantPermanent, "τG=", "f2="),
    style(CheckId::sealantWidthMin, "", "w="),
    style(CheckId::sealantThicknessMin, "", "ts="),
    style(CheckId::sealantMovement, "ts,req=", "ts="),
    style(CheckId::clampPanel, "Nd=", "Rd="),
    style(CheckId::clampFin, "Nd=", "Rd="),
    style(CheckId::faceGap, "", "空隙"),
    style(CheckId::channelGap, "", "空隙"),
    style(CheckId::bottomGap, "ΔT=", "空隙"),
    style(CheckId::impactThickness, "", "t=", ",应采用公称厚度不小于12mm的钢化玻璃"),
    style(CheckId::impactThicknessFin, "", "lt=", ",应采用公称厚度不小于12mm的钢化玻璃"),
    style(CheckId::igSealWidth, "cs=", "ws="),
    style(CheckId::igCavity, "", "d="),
    style(CheckId::finBuckling, "MEd=", "MRd="),
    style(CheckId::finBucklingAdvised, "MEd=", "MRd=", {}, "不满足(建议性,不计入结论)"),
    style(CheckId::sealantWidthThickness, "w=", "2ts=", {}, "胶缝宽度不宜大于厚度的2倍"),
}};

static_assert(inIdOrder(styles), "styles is in the order of CheckId");

// The lines' words. A check glassfin does not compute says whether the code asks for it; an
// advised least value is followed by the value.
struct LineWord {
    std::string_view computed;
    std::string_view notComputedHere;
};
constexpr VerdictWords<LineWord> lineWords{{{
    {"满足", "无需验算"},
    {"不满足", "未验算,不满足"},
    {"不宜小于", "宜另行验算"},
    {"未验算(设计人未给出所需参数)", "未验算(设计人未给出所需参数)"},
    {"不满足,玻璃厚度小于10mm,表7.1.1未作规定", "不满足,玻璃厚度小于10mm,表7.1.1未作规定"},
}}};

// A line is written in place and becomes its string once. A line holds three numbers of at
// most 48 characters and a few fixed texts, far below the room here.
class LineText {
  public:
    void add(std::string_view text) {
        std::size_t n = std::min(text.size(), room());
        std::memcpy(end_, text.data(), n);
        end_ += n;
    }
    void add(const ShortText& text) {
        if (room() >= ShortText::room) {
            std::memcpy(end_, text.bytes.data(), ShortText::room);
            end_ += text.size;
        }
    }
    // A fixed text: with its length known here, its copy needs no library call.
    template <std::size_t N> void add(const char (&text)[N]) {
        if (room() >= N - 1) {
            std::memcpy(end_, text, N - 1);
            end_ += N - 1;
        }
    }
    // A result of a checked step is finite; a ratio of two could still overflow.
    void add(double x) {
        if (!std::isfinite(x)) {
            add("超出数值范围");
        } else if (room() >= numberRoom) {
            end_ = writeResultNumber(x, end_);
        }
    }
    void add(char c) {
        if (room() > 0) {
            *end_++ = c;
        }
    }
    void addQuantity(const ShortText& symbol, double value, const ShortText& unit) {
        add(symbol);
        add(value);
        add(unit);
    }
    std::string_view text() const {
        return std::string_view(buffer_, static_cast<std::size_t>(end_ - buffer_));
    }

  private:
    static constexpr std::size_t numberRoom = 48;
    std::size_t room() const { return static_cast<std::size_t>(buffer_ + sizeof buffer_ - end_); }
    char buffer_[512];
    char* end_ = buffer_;
};

void addComparison(LineText& line, const CheckRecord& r, const LineStyle& style) {
    // Not covered: no limit to compare with, and no "≤" that reads as a pass.
    if (r.verdict == Verdict::notCovered) {
        line.addQuantity(style.demandSymbol, r.demand, style.unit);
        return;
    }
    bool within = r.demand <= r.capacity;
    // A minimum: "t=12mm≥10mm" reads better than "10mm≤t=12mm".
    if (style.minimum) {
        line.addQuantity(style.capacitySymbol, r.capacity, style.unit);
        within ? line.add("≥") : line.add("<");
        line.addQuantity(style.demandSymbol, r.demand, style.unit);
    } else {
        line.addQuantity(style.demandSymbol, r.demand, style.unit);
        within ? line.add("≤") : line.add(">");
        line.addQuantity(style.capacitySymbol, r.capacity, style.unit);
    }
}

void addVerdict(LineText& line, const CheckRecord& r, const LineStyle& style) {
    line.add(r.what);
    bool computed = checkKind(r.id).computed;
    bool advised = r.verdict == Verdict::advised && computed;
    if (advised && !style.advice.empty()) {
        line.add(style.advice);
        return;
    }
    const LineWord& word = lineWords[r.verdict];
    line.add(computed ? word.computed : word.notComputedHere);
    if (advised) {
        line.add(r.demand);
        line.add(style.unit);
    } else if (!style.remedy.empty() &&
               (r.verdict == Verdict::fails || r.verdict == Verdict::notCovered)) {
        line.add(style.remedy);
    }
}

void writeLine(LineText& line, const CheckRecord& r) {
    // A check left undone for want of an input says so, and has no values to compare.
    if (r.verdict == Verdict::notComputed) {
        line.add(r.what);
        line.add(lineWords[r.verdict].computed);
        return;
    }
    const LineStyle& style = styles[static_cast<std::size_t>(r.id)];
    addComparison(line, r, style);
    line.add("  比值");
    line.add(r.ratio);
    line.add(' ');
    addVerdict(line, r, style);
}

} // namespace

ResultLine resultLine(const CheckRecord& r) {
    LineText line;
    writeLine(line, r);
    return ResultLine{r.id, std::string(line.text()), failsCase(r), r.advisory()};
}

void visitResultLines(std::span<const CheckRecord> records, const LineSink& take) {
    for (const CheckRecord* r : governingFirst(records)) {
        LineText line;
        writeLine(line, *r);
        take(*r, line.text());
    }
}

void writeResultLines(ResultLines& lines, std::span<const CheckRecord> records) {
    // Room for the usual line of some 80 characters; a longer one only grows the text.
    lines.reserve(records.size(), records.size() * 96);
    visitResultLines(records,
                     [&lines](const CheckRecord& r, std::string_view text) { lines.add(r, text); });
}

ResultLines resultLines(std::span<const CheckRecord> records) {
    ResultLines lines;
    writeResultLines(lines, records);
    return lines;
}

ResultLabels resultLines(std::span<const CheckRecord> panelRecords,
                         std::span<const CheckRecord> finAndSealantRecords) {
    return ResultLabels{resultLines(panelRecords), resultLines(finAndSealantRecords)};
}

} // namespace glassfin::basis2021
