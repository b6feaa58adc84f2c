// Dialog units: templates give positions and sizes in units of the dialog
// font, a horizontal unit being a quarter and a vertical unit an eighth of
// the font's base cell. The host's dialog font is an 8-point one with a base
// cell of 6 x 13 pixels, so the toolbar's 48 units come out as 78 pixels.
#pragma once

#include "host/types.h"

namespace host::dialog {

inline constexpr int kDialogBaseUnitX = 6;
inline constexpr int kDialogBaseUnitY = 13;

// number * numerator / denominator with a 64-bit intermediate, rounded to
// the nearest integer, halves away from zero; -1 when denominator is 0.
int MulDiv(int number, int numerator, int denominator);

int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
// Converts every edge of rect (the arithmetic of MapDialogRect).
void MapDialogUnits(RECT* rect);

}  // namespace host::dialog
