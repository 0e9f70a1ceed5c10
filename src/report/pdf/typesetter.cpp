#include "report/pdf/typesetter.h"

#include "calc/text/utf8.h"
#include "report/pdf/pdf_font_map.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace glassfin::pdf {
namespace {

// A word processor's superscript and subscript: two thirds of the size, raised by a third of
// the size or lowered by a seventh of it.
constexpr double scriptScale = 0.65;
constexpr double superscriptRise = 0.33;
constexpr double subscriptDrop = 0.14;
// 宋体's line height as a word processor sets it, in multiples of the size.
constexpr double songTiLine = 1.3;

void insert(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

// A word longer than this, in characters, is shaped in pieces of `wordPiece`: Pango shapes the
// rest of a word again after every line it breaks from it, so one unbroken word of n
// characters cost n² (100,000 took seconds). A piece boundary may end a line without a hyphen.
constexpr int longWord = 160;
constexpr int wordPiece = 120;

// Every other piece of each long word under a letter spacing of nothing: Pango's items end
// where an attribute does, and each is shaped on its own. Words of the usual length, and
// text that may break anywhere (Han), are laid out as before.
// True when a word was split.
bool splitLongWords(PangoAttrList* list, const std::string& plain, PangoLanguage* language) {
    int characters =
        static_cast<int>(g_utf8_strlen(plain.data(), static_cast<gssize>(plain.size())));
    if (characters <= longWord) {
        return false;
    }
    std::vector<PangoLogAttr> breaks(static_cast<std::size_t>(characters) + 1);
    pango_get_log_attrs(plain.data(), static_cast<int>(plain.size()), -1, language, breaks.data(),
                        static_cast<int>(breaks.size()));
    std::vector<std::size_t> offsets; // of each character, and of the end
    offsets.reserve(breaks.size());
    for (const char* p = plain.data(); offsets.size() < breaks.size(); p = g_utf8_next_char(p)) {
        offsets.push_back(static_cast<std::size_t>(p - plain.data()));
    }
    bool split = false;
    int start = 0;
    for (int i = 1; i <= characters; ++i) {
        if (!breaks[static_cast<std::size_t>(i)].is_line_break && i < characters) {
            continue;
        }
        if (i - start > longWord) {
            split = true;
            for (int piece = start + wordPiece; piece < i; piece += 2 * wordPiece) {
                insert(list, pango_attr_letter_spacing_new(0),
                       offsets[static_cast<std::size_t>(piece)],
                       offsets[static_cast<std::size_t>(std::min(piece + wordPiece, i))]);
            }
        }
        start = i;
    }
    return split;
}

std::string codePointName(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

std::string utf8Of(char32_t c) {
    char buffer[8];
    int length = g_unichar_to_utf8(static_cast<gunichar>(c), buffer);
    return std::string(buffer, static_cast<std::size_t>(length));
}

} // namespace

// The control characters no page shows are left out, as the .docx leaves them out.
std::string pageText(std::string_view text) {
    std::string valid = isValidUtf8(text) ? std::string(text) : validUtf8(text);
    std::erase_if(valid, [](char c) {
        return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F';
    });
    return valid;
}

// The font map of this thread, which keeps the faces fontconfig found and the fallback
// orders it sorted for the next document: sorting them again costs more than a whole book.
Typesetter::Typesetter() : fontMap_(pdfFontMap()) {
    if (!fontMap_) {
        throw std::runtime_error("no font map: fontconfig found no fonts");
    }
    context_.reset(pango_font_map_create_context(fontMap_.get()));
    // Points as Pango's units, outlines unhinted and glyphs placed where the font puts them:
    // the layout is made for a page, not for a screen's pixels.
    pango_cairo_context_set_resolution(context_.get(), 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
    // Han characters in their Simplified Chinese forms, as a book for the mainland reads.
    pango_context_set_language(context_.get(), pango_language_from_string("zh-cn"));
}

Layout Typesetter::layout(const book::RichText& text, const TextStyle& style, double width) {
    GObjectPtr<PangoLayout> layout(pango_layout_new(context_.get()));
    FontDescriptionPtr font(pango_font_description_from_string(style.families.c_str()));
    pango_font_description_set_size(font.get(), static_cast<gint>(style.size * PANGO_SCALE));
    pango_font_description_set_weight(font.get(),
                                      style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_width(layout.get(), pango_units_from_double(width));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout.get(), style.alignment == book::Alignment::Centre
                                                 ? PANGO_ALIGN_CENTER
                                                 : PANGO_ALIGN_LEFT);
    // A word processor's default tab stops, every half inch.
    PangoTabArray* tabs = pango_tab_array_new_with_positions(1, TRUE, PANGO_TAB_LEFT, 36);
    pango_layout_set_tabs(layout.get(), tabs);
    pango_tab_array_free(tabs);

    std::string plain;
    AttrListPtr attributes(pango_attr_list_new());
    if (style.red) {
        insert(attributes.get(), pango_attr_foreground_new(65535, 0, 0), 0,
               PANGO_ATTR_INDEX_TO_TEXT_END);
    }
    for (const book::TextRun& run : text.runs()) {
        std::size_t start = plain.size();
        plain += pageText(run.text);
        std::size_t end = plain.size();
        if (run.bold) {
            insert(attributes.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD), start, end);
        }
        if (run.red) {
            insert(attributes.get(), pango_attr_foreground_new(65535, 0, 0), start, end);
        }
        if (run.baseline != book::Baseline::Normal) {
            double rise =
                run.baseline == book::Baseline::Superscript ? superscriptRise : -subscriptDrop;
            insert(attributes.get(), pango_attr_scale_new(scriptScale), start, end);
            insert(attributes.get(),
                   pango_attr_rise_new(pango_units_from_double(rise * style.size)), start, end);
        }
    }
    if (splitLongWords(attributes.get(), plain, pango_context_get_language(context_.get()))) {
        pango_layout_set_width(layout.get(), pango_units_from_double(width - style.size));
    }
    pango_layout_set_text(layout.get(), plain.data(), static_cast<int>(plain.size()));
    pango_layout_set_attributes(layout.get(), attributes.get());
    noteMissingGlyphs(layout.get());
    auto lines = linesOf(layout.get(), style);
    return std::make_shared<const Text>(Text{std::move(layout), std::move(lines)});
}

void Typesetter::noteMissingGlyphs(PangoLayout* layout) {
    if (pango_layout_get_unknown_glyphs_count(layout) == 0) {
        return;
    }
    for (GSList* l = pango_layout_get_lines_readonly(layout); l; l = l->next) {
        auto* line = static_cast<PangoLayoutLine*>(l->data);
        for (GSList* r = line->runs; r; r = r->next) {
            auto* run = static_cast<PangoGlyphItem*>(r->data);
            for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
                PangoGlyph glyph = run->glyphs->glyphs[i].glyph;
                if ((glyph & PANGO_GLYPH_UNKNOWN_FLAG) && glyph != PANGO_GLYPH_EMPTY) {
                    missing_.insert(static_cast<char32_t>(glyph & ~PANGO_GLYPH_UNKNOWN_FLAG));
                }
            }
        }
    }
}

Typesetter::FaceExtent Typesetter::extentOf(PangoFont* font) {
    if (auto found = extents_.find(font); found != extents_.end()) {
        return found->second.second;
    }
    PangoFontMetrics* metrics =
        pango_font_get_metrics(font, pango_context_get_language(context_.get()));
    FontDescriptionPtr described(pango_font_describe(font));
    const char* family = pango_font_description_get_family(described.get());
    FaceExtent extent{family ? family : "",
                      pango_units_to_double(pango_font_description_get_size(described.get())),
                      pango_units_to_double(pango_font_metrics_get_ascent(metrics)),
                      pango_units_to_double(pango_font_metrics_get_descent(metrics))};
    pango_font_metrics_unref(metrics);
    extents_.emplace(font,
                     std::make_pair(GObjectPtr<PangoFont>(PANGO_FONT(g_object_ref(font))), extent));
    return extent;
}

std::vector<LineBox> Typesetter::linesOf(PangoLayout* layout, const TextStyle& style) {
    std::vector<LineBox> lines;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    double top = 0;
    int index = 0;
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        double ascent = 0;
        double descent = 0;
        if (!line->runs) {
            // An empty line is as high as the style's first face.
            ascent = pango_units_to_double(pango_layout_iter_get_baseline(iter) - logical.y);
            descent = pango_units_to_double(logical.height) - ascent;
        }
        for (GSList* r = line->runs; r; r = r->next) {
            auto* run = static_cast<PangoGlyphItem*>(r->data);
            FaceExtent extent = extentOf(run->item->analysis.font);
            double height = extent.ascent + extent.descent;
            if (extent.family == style.songTiFace && height > 0) {
                double songTi = songTiLine * extent.size;
                extent.ascent *= songTi / height;
                extent.descent *= songTi / height;
            }
            ascent = std::max(ascent, extent.ascent);
            descent = std::max(descent, extent.descent);
        }
        double height = style.lineSpacing * (ascent + descent);
        lines.push_back(
            LineBox{index++, top, height, top + ascent, pango_units_to_double(logical.x)});
        top += height;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return lines;
}

void Typesetter::checkFaces(std::string_view families) {
    std::string_view rest = families;
    while (!rest.empty()) {
        auto comma = rest.find(',');
        std::string family(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        FontDescriptionPtr wanted(pango_font_description_from_string(family.c_str()));
        GObjectPtr<PangoFont> font(
            pango_font_map_load_font(fontMap_.get(), context_.get(), wanted.get()));
        std::string found;
        if (font) {
            FontDescriptionPtr described(pango_font_describe(font.get()));
            if (const char* name = pango_font_description_get_family(described.get())) {
                found = name;
            }
        }
        if (g_ascii_strcasecmp(found.c_str(), family.c_str()) != 0) {
            faceNotes_.push_back("the font " + family + " is not installed; " +
                                 (found.empty() ? std::string("no font") : found) +
                                 " stands in for it");
        }
    }
}

std::vector<std::string> Typesetter::notes() const {
    std::vector<std::string> notes = faceNotes_;
    for (char32_t c : missing_) {
        notes.push_back("no installed font has a glyph for " + codePointName(c) + " (" + utf8Of(c) +
                        "): it shows as a box");
    }
    return notes;
}

} // namespace glassfin::pdf
