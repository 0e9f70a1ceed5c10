#pragma once
// The font map the PDFs are laid out with: fontconfig finds the faces asked for, and the map
// knows only the folders they lie in (and the fallback faces beside them), so that choosing
// a face for each run sorts a handful of fonts rather than every font on the machine.

#include <pango/pango.h>

#include <string_view>

namespace glassfin::pdf {

// The faces the PDFs are set in, from Debian: Times New Roman's metrics for Latin text, a Ming
// face (as 宋体 is) in its Simplified Chinese forms, and a face of many symbols for what
// neither has.
inline constexpr const char* latinFace = "Liberation Serif";
inline constexpr const char* songTiFace = "AR PL UMing CN";
inline constexpr const char* fallbackFace = "DejaVu Serif";
inline constexpr std::string_view pdfFaces[] = {latinFace, songTiFace, fallbackFace};

// This thread's font map over the folders of `pdfFaces` (made at the first call, and kept
// with the faces it has loaded and the fallback orders it has sorted, as Pango keeps its own
// per thread); a new reference. Pango's own map when fontconfig can't make that configuration.
PangoFontMap* pdfFontMap();

} // namespace glassfin::pdf
