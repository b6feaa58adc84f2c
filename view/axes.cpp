/*
 * Draws one axis as a line through the origin's place, labels its positive end and adds the ticks
 * or grid, leaving the view's pen and mapping as they were.
 */
#include "view/axes.h"

#include "view/projection.h"

void drawAxis(cMuunnettuIkkuna& view, const Vector& origin, std::int16_t axis, host::HPEN pen, std::int16_t grid) {
  selectPen(view, pen);
  // The pen is already selected here, so this way out must restore it too.
  if (axis != AXIS_NUMBER_X && axis != AXIS_NUMBER_Y && axis != AXIS_NUMBER_Z) {
    restorePen(view);
    return;
  }
  const Matrix kept = takeMappingMatrix(view);
  const double reach = view.gridExtent + 1.0;
  const double ox = origin.x();
  const double oy = origin.y();
  const double oz = origin.z();
  Vector end;
  const char* text = "x";
  if (axis == AXIS_NUMBER_X) {
    // The x and y axes lie at z = 0 whatever the origin's z: with gridExtent 5 and ox = 2, x runs
    // from -4 to 8.
    moveToPoint(view, Vector(ox - reach, oy, 0.0, 1.0));
    end = Vector(ox + reach, oy, 0.0, 1.0);
  } else if (axis == AXIS_NUMBER_Y) {
    moveToPoint(view, Vector(ox, oy - reach, 0.0, 1.0));
    end = Vector(ox, oy + reach, 0.0, 1.0);
    text = "y";
  } else {
    moveToPoint(view, Vector(ox, oy, oz - reach, 1.0));
    end = Vector(ox, oy, oz + reach, 1.0);
    text = "z";
  }
  lineToPoint(view, end);
  drawLabel(view, end, text);
  drawTicksOrGrid(view, origin, axis, grid);
  setMappingMatrix(view, kept);
  restorePen(view);
}
