#include "report/pdf/page_flow.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace glassfin::pdf {
namespace {

constexpr double ruleWidth = 0.5; // a word processor's "½ pt" border

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void showLayoutLine(cairo_t* cr, PangoLayout* layout, int index, double x, double baseline) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, baseline);
    pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, index));
}

} // namespace

namespace {

// SOURCE_DATE_EPOCH as the ISO 8601 time cairo takes; none when unset or not a count.
std::optional<std::string> sourceDate() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch) {
        return std::nullopt;
    }
    char* end = nullptr;
    long long seconds = std::strtoll(epoch, &end, 10);
    if (end == epoch || *end != '\0' || seconds < 0) {
        return std::nullopt;
    }
    using namespace std::chrono;
    sys_seconds at{std::chrono::seconds{seconds}};
    auto day = floor<days>(at);
    year_month_day ymd{day};
    hh_mm_ss time{at - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return std::string(text);
}

} // namespace

// The PDF a drawing flow draws its pages onto, and the outline's last heading of level 1.
struct PageFlow::Drawing {
    CairoSurfacePtr surface;
    CairoPtr cr;
    int parent = CAIRO_PDF_OUTLINE_ROOT;
};

PageFlow::PageFlow(Typesetter& typesetter, PageFrame frame)
    : typesetter_(typesetter), frame_(std::move(frame)) {
    newPage();
}

PageFlow::PageFlow(Typesetter& typesetter, PageFrame frame, const DocumentInfo& info,
                   std::size_t pageCount)
    : typesetter_(typesetter), frame_(std::move(frame)), drawnCount_(pageCount) {
    startDrawing(info);
    newPage();
}

void PageFlow::startDrawing(const DocumentInfo& info) {
    drawing_ = std::make_unique<Drawing>();
    drawing_->surface.reset(
        cairo_pdf_surface_create_for_stream(appendTo, &bytes_, frame_.width, frame_.height));
    cairo_surface_t* surface = drawing_->surface.get();
    auto property = [&](cairo_pdf_metadata_t name, const std::string& value) {
        cairo_pdf_surface_set_metadata(surface, name, pageText(value).c_str());
    };
    property(CAIRO_PDF_METADATA_TITLE, info.title);
    property(CAIRO_PDF_METADATA_AUTHOR, info.author);
    property(CAIRO_PDF_METADATA_SUBJECT, info.subject);
    property(CAIRO_PDF_METADATA_KEYWORDS, info.keywords);
    property(CAIRO_PDF_METADATA_CREATOR, info.creator);
    // A reproducible build of the book dates it as the .docx does; cairo's own date is now.
    if (auto date = sourceDate()) {
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date->c_str());
    }
    drawing_->cr.reset(cairo_create(surface));
}

PageFlow::~PageFlow() = default;

void PageFlow::newPage() {
    if (pages_ > 0) {
        endPage();
    }
    page_ = Page{};
    ++pages_;
    y_ = frame_.top;
}

void PageFlow::endPage() {
    if (drawing_) {
        drawPage(page_, pages_);
    } else if (held_.size() + 1 == pages_ && held_.size() < heldPages) {
        held_.push_back(std::move(page_));
    } else {
        held_.clear(); // too many to hold: the pages are drawn by a second pour
    }
}

void PageFlow::drawPage(const Page& page, std::size_t number) {
    cairo_t* cr = drawing_->cr.get();
    auto drawing = page.drawings.begin();
    auto drawUpTo = [&](std::size_t line) {
        for (; drawing != page.drawings.end() && drawing->beforeLine <= line; ++drawing) {
            cairo_save(cr);
            drawing->draw(cr, drawing->x, drawing->y);
            cairo_restore(cr);
        }
    };
    for (std::size_t l = 0; l < page.lines.size(); ++l) {
        drawUpTo(l);
        const PlacedLine& line = page.lines[l];
        showLayoutLine(cr, line.layout->layout.get(), line.index, line.x, line.baseline);
    }
    drawUpTo(page.lines.size());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, ruleWidth);
    for (const Rule& rule : page.rules) {
        cairo_move_to(cr, rule.x0, rule.y0);
        cairo_line_to(cr, rule.x1, rule.y1);
    }
    cairo_stroke(cr);
    drawFrame(cr, number);
    for (const Mark& mark : page.marks) {
        std::string target =
            "page=" + std::to_string(number) + " pos=[0 " + std::to_string(mark.y) + "]";
        int id = cairo_pdf_surface_add_outline(
            drawing_->surface.get(), mark.level == 1 ? CAIRO_PDF_OUTLINE_ROOT : drawing_->parent,
            pageText(mark.title).c_str(), target.c_str(), CAIRO_PDF_OUTLINE_FLAG_OPEN);
        if (mark.level == 1) {
            drawing_->parent = id;
        }
    }
    cairo_show_page(cr);
}

double PageFlow::leadingHeight(const FlowParagraph& p) const {
    return (pageIsEmpty() ? 0 : p.spaceBefore) + p.layout->lines.front().height;
}

double PageFlow::rowHeight(const TableRow& row) const {
    double text = 0;
    for (const TableCell& cell : row.cells) {
        text = std::max(text, cell.layout->height());
    }
    return text + 2 * row.padding;
}

double PageFlow::leadingHeight(const FlowTable& t) const {
    return rowHeight(t.header) + (t.rows.empty() ? 0 : rowHeight(t.rows.front()));
}

void PageFlow::placeKept(double leading) {
    double needed = leading;
    for (const FlowParagraph& p : kept_) {
        needed += p.spaceBefore + p.layout->height() + p.spaceAfter;
    }
    if (!kept_.empty() && !pageIsEmpty() && needed > room()) {
        newPage();
    }
    for (const FlowParagraph& p : kept_) {
        flowParagraph(p);
    }
    kept_.clear();
}

void PageFlow::add(FlowParagraph paragraph) {
    if (paragraph.keepWithNext) {
        kept_.push_back(std::move(paragraph));
        return;
    }
    placeKept(leadingHeight(paragraph));
    flowParagraph(paragraph);
}

void PageFlow::flowParagraph(const FlowParagraph& p) {
    if (!pageIsEmpty()) {
        y_ += p.spaceBefore;
    }
    bool marked = p.outlineLevel == 0;
    for (const LineBox& line : p.layout->lines) {
        if (line.height > room() && !pageIsEmpty()) {
            newPage();
        }
        if (!marked) {
            page_.marks.push_back(Mark{p.outlineLevel, p.outlineTitle, y_});
            places_.push_back(HeadingPlace{p.outlineLevel, static_cast<int>(pages_), y_});
            marked = true;
        }
        page_.lines.push_back(PlacedLine{p.layout, line.index, frame_.left + p.indent + line.x,
                                         y_ + line.baseline - line.top});
        y_ += line.height;
    }
    y_ += p.spaceAfter;
}

void PageFlow::add(FlowTable table) {
    placeKept(leadingHeight(table));
    bool headerShown = false;
    for (const TableRow& row : table.rows) {
        if (rowHeight(row) > room() && !pageIsEmpty()) {
            newPage();
            headerShown = false;
        }
        if (!headerShown) {
            placeRow(table.header);
            headerShown = true;
        }
        placeRow(row);
    }
    if (!headerShown) {
        placeRow(table.header);
    }
}

void PageFlow::placeRow(const TableRow& row) {
    double height = rowHeight(row);
    Page& page = page_;
    double top = y_;
    double bottom = y_ + height;
    double left = frame_.left;
    for (const TableCell& cell : row.cells) {
        double x = left + cell.x;
        // Centred in the cell's height, as the rows of a word processor's table are.
        double textTop = top + (height - cell.layout->height()) / 2;
        for (const LineBox& line : cell.layout->lines) {
            page.lines.push_back(PlacedLine{cell.layout, line.index, x + row.inset + line.x,
                                            textTop + line.baseline});
        }
        page.rules.push_back(Rule{x, top, x, bottom});
        page.rules.push_back(Rule{x + cell.width, top, x + cell.width, bottom});
    }
    if (!row.cells.empty()) {
        double right = left + row.cells.back().x + row.cells.back().width;
        page.rules.push_back(Rule{left + row.cells.front().x, top, right, top});
        page.rules.push_back(Rule{left + row.cells.front().x, bottom, right, bottom});
    }
    y_ = bottom;
}

void PageFlow::add(FlowPageBreak) {
    placeKept(0);
    newPage();
}

void PageFlow::add(FlowDrawing drawing) {
    placeKept(drawing.height + drawing.roomAfter);
    if (drawing.height + drawing.roomAfter > room() && !pageIsEmpty()) {
        newPage();
    }
    page_.drawings.push_back(
        PlacedDrawing{std::move(drawing.draw), frame_.left, y_, page_.lines.size()});
    y_ += drawing.height;
}

std::vector<HeadingPlace> PageFlow::headingPlaces() {
    placeKept(0);
    return places_;
}

void PageFlow::drawFrame(cairo_t* cr, std::size_t pageNumber) {
    double textWidth = frame_.textWidth();
    TextStyle style{frame_.families, frame_.frameTextSize};
    style.songTiFace = frame_.songTiFace;
    style.alignment = book::Alignment::Centre;
    if (!frame_.header.empty()) {
        Layout header = typesetter_.layout(frame_.header, style, textWidth);
        double top = frame_.headerFromTop;
        for (const LineBox& line : header->lines) {
            showLayoutLine(cr, header->layout.get(), line.index, frame_.left + line.x,
                           top + line.baseline);
        }
        double ruleY = top + header->height() + 1 + ruleWidth / 2;
        cairo_set_line_width(cr, ruleWidth * 1.5);
        cairo_move_to(cr, frame_.left, ruleY);
        cairo_line_to(cr, frame_.left + textWidth, ruleY);
        cairo_stroke(cr);
    }
    if (frame_.pageNumbers) {
        std::string text =
            "第 " + std::to_string(pageNumber) + " 页 共 " + std::to_string(drawnCount_) + " 页";
        Layout footer = typesetter_.layout(text, style, textWidth);
        double top = frame_.height - frame_.footerFromBottom - footer->height();
        for (const LineBox& line : footer->lines) {
            showLayoutLine(cr, footer->layout.get(), line.index, frame_.left + line.x,
                           top + line.baseline);
        }
    }
}

void PageFlow::finishDrawing() {
    drawing_->cr.reset();
    cairo_surface_finish(drawing_->surface.get());
    if (cairo_status_t status = cairo_surface_status(drawing_->surface.get());
        status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
}

std::size_t PageFlow::finish() {
    placeKept(0);
    endPage();
    if (drawing_) {
        finishDrawing();
    }
    return pages_;
}

std::string PageFlow::drawHeld(const DocumentInfo& info) {
    drawnCount_ = pages_;
    startDrawing(info);
    for (std::size_t i = 0; i < held_.size(); ++i) {
        drawPage(held_[i], i + 1);
    }
    held_.clear();
    finishDrawing();
    return std::move(bytes_);
}

std::string pdfOf(Typesetter& typesetter, const PageFrame& frame, const DocumentInfo& info,
                  const std::function<void(PageFlow&, const WriteProgress&)>& layOut,
                  const WriteProgress& progress) {
    std::size_t pages = 0;
    {
        PageFlow counting(typesetter, frame);
        layOut(counting, [&](double done) { return !progress || progress(0.5 * done); });
        pages = counting.finish();
        if (counting.heldEveryPage()) {
            std::string bytes = counting.drawHeld(info);
            reportProgress(progress, 1.0);
            return bytes;
        }
    }
    PageFlow drawing(typesetter, frame, info, pages);
    layOut(drawing, [&](double done) { return !progress || progress(0.5 + 0.5 * done); });
    drawing.finish();
    reportProgress(progress, 1.0);
    return drawing.takeBytes();
}

} // namespace glassfin::pdf
