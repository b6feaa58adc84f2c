/*
 * Converts dialog units to pixels, with both axes and the rectangle conversion resting on the one
 * rounding division in MulDiv.
 */
#include "host/dialog/dialog_units.h"

#include <cassert>
#include <cstdint>

namespace host::dialog {

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  // The division works on magnitudes and puts the sign back last, so halves move away from zero:
  // -1 * 6 / 4 becomes (6 + 2) / 4 = 2, then -2.
  const std::int64_t magnitude = product < 0 ? -product : product;
  const std::int64_t divisor = denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
  const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
  return static_cast<int>(negative ? -rounded : rounded);
}

int DialogUnitsToPixelsX(int units) { return MulDiv(units, kDialogBaseUnitX, 4); }
int DialogUnitsToPixelsY(int units) { return MulDiv(units, kDialogBaseUnitY, 8); }

void MapDialogUnits(RECT* rect) {
  assert(rect && "MapDialogUnits needs a rectangle to convert");
  rect->left = DialogUnitsToPixelsX(rect->left);
  rect->right = DialogUnitsToPixelsX(rect->right);
  rect->top = DialogUnitsToPixelsY(rect->top);
  rect->bottom = DialogUnitsToPixelsY(rect->bottom);
}

}  // namespace host::dialog
