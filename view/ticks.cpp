#include "host/gdi.h"
#include "view/axes.h"
#include "view/projection.h"

namespace {

constexpr double TICK_START = -0.2;
constexpr double TICK_LENGTH = 0.4;

// For each axis: the coordinate of Q that names the unit, and the one a
// tick or grid line runs along.
struct Marks {
  int unit;
  int along;
};

Marks marksOf(std::int16_t axis) {
  if (axis == AXIS_NUMBER_Y) return Marks{1, 0};
  if (axis == AXIS_NUMBER_Z) return Marks{2, 1};
  return Marks{0, 1};
}

// Q at unit i, at the start of its tick, as each axis sets it.
void placeAtUnit(Vector& q, std::int16_t axis, double i, const Vector& origin) {
  if (axis == AXIS_NUMBER_X) {
    q[0] = i;
    q[1] = origin.y() + TICK_START;
    return;
  }
  if (axis == AXIS_NUMBER_Y) {
    q[1] = i;
    q[0] = origin.x() + TICK_START;
    return;
  }
  q[0] = origin.x();
  q[1] = origin.y() + TICK_START;
  q[2] = i;
}

void tick(cMuunnettuIkkuna& view, Vector& q, int along) {
  moveToPoint(view, q);
  q[along] = q[along] + TICK_LENGTH;
  lineToPoint(view, q);
}

// From +n to -n along one coordinate, in the grid pen; the axis pen comes
// back afterwards through the view's single pen slot.
void gridLine(cMuunnettuIkkuna& view, host::HPEN gridPen, Vector& q, int along, double n) {
  q[along] = n;
  selectPen(view, gridPen);
  moveToPoint(view, q);
  q[along] = -n;
  lineToPoint(view, q);
  restorePen(view);
}

}  // namespace

void drawTicksOrGrid(cMuunnettuIkkuna& view, const Vector& origin, std::int16_t axis, std::int16_t grid) {
  if (axis != AXIS_NUMBER_X && axis != AXIS_NUMBER_Y && axis != AXIS_NUMBER_Z) return;
  const host::HPEN gridPen = host::CreatePen(host::PS_SOLID, 1, host::RGB(80, 80, 80));
  const Marks marks = marksOf(axis);
  const int n = view.gridExtent;
  Vector q(0.0, 0.0, 0.0, 1.0);
  for (int step = -n; step <= n; ++step) {
    const double i = step;
    placeAtUnit(q, axis, i, origin);
    if (!grid) {
      tick(view, q, marks.along);
      continue;
    }
    // No grid line through the origin: the axis itself is there.
    if (i != origin[marks.unit]) gridLine(view, gridPen, q, marks.along, n);
  }
  host::DeleteObject(gridPen);
}
