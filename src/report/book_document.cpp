#include "report/book_document.h"

#include "calc/text/utf8.h"

#include <algorithm>

namespace glassfin::book {

RichText& RichText::add(std::string_view s, Baseline baseline, bool bold) {
    if (s.empty()) {
        return *this;
    }
    if (!runs_.empty() && runs_.back().baseline == baseline && runs_.back().bold == bold &&
        !runs_.back().red) {
        runs_.back().text += s;
        return *this;
    }
    runs_.push_back(TextRun{std::string(s), baseline, bold, false});
    return *this;
}

RichText& RichText::unit(Unit u) {
    switch (u) {
    case Unit::Metre:
        return text("m");
    case Unit::Millimetre:
        return text("mm");
    case Unit::KiloNewtonPerSquareMetre:
        return text("kN/m").sup("2");
    case Unit::NewtonPerSquareMetre:
        return text("N/m").sup("2");
    case Unit::NewtonPerSquareMillimetre:
        return text("N/mm").sup("2");
    case Unit::NewtonMillimetre:
        return text("N·mm");
    case Unit::NewtonSquareMillimetre:
        return text("N·mm").sup("2");
    case Unit::CubicMillimetre:
        return text("mm").sup("3");
    case Unit::QuarticMillimetre:
        return text("mm").sup("4");
    case Unit::KiloNewtonPerMetre:
        return text("kN/m");
    case Unit::KiloNewtonMetre:
        return text("kN·m");
    case Unit::KiloNewton:
        return text("kN");
    }
    return *this;
}

RichText& RichText::append(const RichText& other) {
    for (const TextRun& run : other.runs_) {
        if (run.red) {
            runs_.push_back(run);
        } else {
            add(run.text, run.baseline, run.bold);
        }
    }
    return *this;
}

RichText& RichText::red() {
    for (TextRun& run : runs_) {
        run.red = true;
    }
    return *this;
}

std::string RichText::plain() const {
    std::string s;
    for (const TextRun& run : runs_) {
        s += run.text;
    }
    return s;
}

bool introducesWhatFollows(const RichText& text) {
    std::string plain = text.plain();
    std::string_view shown(plain);
    shown.remove_suffix(shown.size() - (shown.find_last_not_of(" \t") + 1));
    return shown.ends_with(":") || shown.ends_with("：");
}

namespace {

constexpr std::string_view blankLine = "____________";

// How wide a text stands in columns of the blank line: a CJK character takes two.
std::size_t columns(std::string_view text) {
    std::size_t width = 0;
    while (!text.empty()) {
        std::size_t length = std::max<std::size_t>(utf8SequenceLength(text), 1);
        width += utf8CodePoint(text.substr(0, length)) >= 0x2E80 ? 2 : 1;
        text.remove_prefix(std::min(length, text.size()));
    }
    return width;
}

// A name and the date it is signed on, written by hand: a name not given leaves its line.
// A short name is padded to the blank's width, so that the dates stand one under another.
std::string signatureLine(const std::string& name) {
    std::string line = name.empty() ? std::string(blankLine) : name;
    std::size_t width = columns(line);
    for (; width + 2 <= blankLine.size(); width += 2) {
        line += "　";
    }
    if (width < blankLine.size()) {
        line += " ";
    }
    return line + "　　　　年　　月　　日";
}

} // namespace

std::vector<std::pair<std::string, std::string>> coverLines(const Cover& cover) {
    std::string codes;
    for (const std::string& code : cover.codeEditions) {
        codes += (codes.empty() ? "" : "、") + code;
    }
    std::vector<std::pair<std::string, std::string>> lines{
        {"工程名称", cover.project},
        {"工程地点", cover.site},
        {"设计单位", cover.designOrg},
        {"工程编号", cover.projectNumber},
        {"计算依据", cover.basis + (codes.empty() ? "" : "(" + codes + ")")},
        {"版次", cover.revision},
        {"计算", signatureLine(cover.calculatedBy)},
        {"校对", signatureLine(cover.checkedBy)},
        {"审核", signatureLine(cover.reviewedBy)},
        {"审定", signatureLine(cover.approvedBy)},
        {"日期", cover.date},
        {"计算程序", cover.programName + " " + cover.programVersion},
    };
    return lines;
}

} // namespace glassfin::book
