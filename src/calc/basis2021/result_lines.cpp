#include "calc/basis2021/result_lines.h"

#include "calc/basis2021/clause_checks.h"
#include "calc/basis2021/glass_fin.h"
#include "calc/basis2021/support_height.h"
#include "calc/checks/not_computed.h"
#include "calc/text/numbers.h"
#include "calc/text/same_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace glassfin {
namespace {

// How a line reads besides its values: a minimum the other way round; the fin's stability
// and the standing glass with verdicts of their own.
enum class Reading { plain, minimum, stability, supportHeight };

// A symbol or unit held in a fixed room of 16 bytes, so that a line copies it whole without
// a library call and moves on by its length.
struct ShortText {
    static constexpr std::size_t room = 16;
    std::array<char, room> bytes{};
    std::size_t size = 0;
    consteval ShortText(const char* text) {
        while (text[size] != '\0') {
            if (size == room) {
                throw "a symbol or unit of more than 16 bytes"; // stops the compilation
            }
            bytes[size] = text[size];
            ++size;
        }
    }
};

struct LineStyle {
    std::string_view id;
    ShortText demandSymbol;   // written before the value, "σ="; empty: the bare value
    ShortText capacitySymbol; // "fg="; empty: the bare value
    ShortText unit;
    Reading reading = Reading::plain;
};

// A line's style, its unit and whether it reads as a minimum taken from the record's id.
consteval LineStyle style(std::string_view id, ShortText demandSymbol, ShortText capacitySymbol,
                          Reading reading = Reading::plain) {
    CheckUnit unit = checkUnit(id);
    return {id, demandSymbol, capacitySymbol,
            unit != CheckUnit::none ? checkUnitText(unit) : conditionRecordUnit2021(id),
            isMinimumCheck(id) || conditionRecordIsMinimum2021(id) ? Reading::minimum : reading};
}

constexpr std::array<LineStyle, 24> styles{{
    style("panel_strength", "σ=", "fg="),
    style("panel_strength_outer", "σt1=", "fg="),
    style("panel_strength_inner", "σt2=", "fg="),
    style("panel_deflection", "df=", "df,lim="),
    style("panel_thickness", "", "t="),
    style("laminated_ply", "", "t="),
    style("fin_strength", "σ=", "fg="),
    style("fin_min_depth", "", "Lbxz="),
    style("fin_deflection", "df1=", "df,lim1="),
    style("fin_stability", "b=", "", Reading::stability),
    style("support_height", "b=", "", Reading::supportHeight),
    style("sealant", "f=", "f1="),
    style("fin_min_thickness", "", "lt="),
    style("wind_tunnel", "Z=", ""),
    style("sealant_permanent", "τG=", "f2="),
    style("sealant_width_min", "", "w="),
    style("sealant_thickness_min", "", "ts="),
    style("sealant_movement", "ts,req=", "ts="),
    style("clamp_panel", "Nd=", "Rd="),
    style("clamp_fin", "Nd=", "Rd="),
    style("face_gap", "", "空隙"),
    style("channel_gap", "", "空隙"),
    style("bottom_gap", "ΔT=", "空隙"),
    style("", "", ""),
}};

const LineStyle& styleOf(std::string_view id) {
    for (const LineStyle& s : styles) {
        if (sameText(s.id, id)) {
            return s;
        }
    }
    return styles.back();
}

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

void addComparison(LineText& line, const CheckRecord& r, const LineStyle& style, bool tooThin) {
    if (tooThin) {
        line.addQuantity(style.demandSymbol, r.demand, style.unit);
        return;
    }
    bool within = r.demand <= r.capacity;
    // A minimum: "t=12mm≥10mm" reads better than "10mm≤t=12mm".
    if (style.reading == Reading::minimum) {
        line.addQuantity(style.capacitySymbol, r.capacity, style.unit);
        within ? line.add("≥") : line.add("<");
        line.addQuantity(style.demandSymbol, r.demand, style.unit);
    } else {
        line.addQuantity(style.demandSymbol, r.demand, style.unit);
        within ? line.add("≤") : line.add(">");
        line.addQuantity(style.capacitySymbol, r.capacity, style.unit);
    }
}

void addVerdict(LineText& line, const CheckRecord& r, const LineStyle& style, bool tooThin) {
    line.add(r.what);
    if (style.reading == Reading::stability) {
        line.add(stabilityVerdict(r));
    } else if (r.id == "wind_tunnel" && !r.passes) {
        line.add("宜进行风洞试验确定风荷载");
    } else if (r.advisory && !r.passes) {
        line.add("不宜小于");
        line.add(r.demand);
        line.add(style.unit);
    } else if (tooThin) {
        line.add("不满足,玻璃厚度小于10mm,表7.1.1未作规定,应采用吊挂式");
    } else if (style.reading == Reading::supportHeight && !r.passes) {
        line.add("不满足,应采用吊挂式");
    } else {
        r.passes ? line.add("满足") : line.add("不满足");
    }
}

void writeLine(LineText& line, const CheckRecord& r) {
    if (isNotComputed(r)) {
        line.add(r.what);
        line.add("未验算(设计人未给出所需参数)");
        return;
    }
    const LineStyle& style = styleOf(r.id);
    bool tooThin = style.reading == Reading::supportHeight && standingGlassTooThin(r);
    addComparison(line, r, style, tooThin);
    line.add("  比值");
    line.add(r.ratio);
    line.add(' ');
    addVerdict(line, r, style, tooThin);
}

} // namespace

ResultLine2021 resultLine2021(const CheckRecord& r) {
    LineText line;
    writeLine(line, r);
    return ResultLine2021{r.id, std::string(line.text()), failsCase(r), r.advisory};
}

ResultLines resultLines2021(std::span<const CheckRecord> records) {
    ResultLines lines;
    // Room for the usual line of some 80 characters; a longer one only grows the text.
    lines.reserve(records.size(), records.size() * 96);
    auto add = [&lines](const CheckRecord& r) {
        LineText line;
        writeLine(line, r);
        lines.add(r.id, line.text(), failsCase(r), r.advisory);
    };
    const CheckRecord* first = governing(records);
    if (first) {
        add(*first);
    }
    for (const CheckRecord& r : records) {
        if (&r != first) {
            add(r);
        }
    }
    return lines;
}

ResultLines2021 resultLines2021(std::span<const CheckRecord> panelRecords,
                                std::span<const CheckRecord> finAndSealantRecords) {
    return ResultLines2021{resultLines2021(panelRecords), resultLines2021(finAndSealantRecords)};
}

} // namespace glassfin
