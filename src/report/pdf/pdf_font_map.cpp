#include "report/pdf/pdf_font_map.h"

#include "report/pdf/glib_ptr.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace glassfin::pdf {
namespace {

std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The folder of the file fontconfig gives for `family`, regular or bold.
std::optional<std::string> folderOf(std::string_view family, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::optional<std::string> folder;
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        folder = std::filesystem::path(reinterpret_cast<const char*>(file)).parent_path().string();
    }
    if (match) {
        FcPatternDestroy(match);
    }
    return folder;
}

// A configuration of the faces' folders, read from the machine's font caches, with the
// machine's rule that emboldens a face that has no bold of its own.
FcConfig* facesConfig() {
    std::set<std::string> folders;
    for (std::string_view family : pdfFaces) {
        for (bool bold : {false, true}) {
            if (auto folder = folderOf(family, bold)) {
                folders.insert(*folder);
            }
        }
    }
    if (folders.empty()) {
        return nullptr;
    }
    std::string xml = R"(<?xml version="1.0"?><fontconfig>)";
    for (const std::string& folder : folders) {
        xml += "<dir>" + xmlEscaped(folder) + "</dir>";
    }
    if (FcStrList* caches = FcConfigGetCacheDirs(nullptr)) {
        while (FcChar8* cache = FcStrListNext(caches)) {
            xml += "<cachedir>" + xmlEscaped(reinterpret_cast<const char*>(cache)) + "</cachedir>";
        }
        FcStrListDone(caches);
    }
    xml += R"(<include ignore_missing="yes">conf.d/90-synthetic.conf</include></fontconfig>)";
    FcConfig* config = FcConfigCreate();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()),
                                        FcFalse) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

GObjectPtr<PangoFontMap> makeFontMap() {
    FcConfig* config = facesConfig();
    if (!config) {
        return GObjectPtr<PangoFontMap>(
            PANGO_FONT_MAP(g_object_ref(pango_cairo_font_map_get_default())));
    }
    GObjectPtr<PangoFontMap> map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config);
    FcConfigDestroy(config); // the map holds its own reference
    return map;
}

} // namespace

PangoFontMap* pdfFontMap() {
    thread_local GObjectPtr<PangoFontMap> map = makeFontMap();
    return PANGO_FONT_MAP(g_object_ref(map.get()));
}

} // namespace glassfin::pdf
