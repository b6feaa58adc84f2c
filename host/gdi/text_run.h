// One line of text on a DC: measuring and drawing, shared by TextOut and
// DrawText.
#pragma once

#include <string_view>

#include "host/gdi/font_face.h"
#include "host/gdi/objects.h"

namespace host::gdi {

// The face of the DC's selected font, or nullptr when there is no font.
const FontFace* FaceOf(const DCObject& dc);

// The sum of the advances.
int MeasureText(const FontFace& face, std::string_view text);

// Draws text with the top-left corner of its box at (x, y), in target
// coordinates: in OPAQUE mode the box is first filled with the background
// colour. Nothing outside the box, limit (target coordinates) or the DC's
// clip is touched.
void DrawTextRun(DCObject& dc, const FontFace& face, long long x, long long y, std::string_view text,
                 const RECT& limit);

// A one-pixel line in the text colour under [x, x + width), below the
// baseline of a box at y.
void DrawUnderline(DCObject& dc, const FontFace& face, long long x, long long y, int width, const RECT& limit);

}  // namespace host::gdi
