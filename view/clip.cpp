#include "view/clip.h"

namespace {

// One boundary of the parametric clip: narrows [t0, t1] so that
// p * t <= q holds; false when the segment lies wholly outside it.
bool narrow(double p, double q, double& t0, double& t1) {
  if (p == 0.0) return q >= 0.0;
  const double t = q / p;
  if (p < 0.0) {
    if (t > t1) return false;
    if (t > t0) t0 = t;
    return true;
  }
  if (t < t0) return false;
  if (t < t1) t1 = t;
  return true;
}

}  // namespace

bool clipToBox(Segment& s, double lo, double hi) {
  const double dx = s.x1 - s.x0;
  const double dy = s.y1 - s.y0;
  double t0 = 0.0;
  double t1 = 1.0;
  if (!narrow(-dx, s.x0 - lo, t0, t1)) return false;
  if (!narrow(dx, hi - s.x0, t0, t1)) return false;
  if (!narrow(-dy, s.y0 - lo, t0, t1)) return false;
  if (!narrow(dy, hi - s.y0, t0, t1)) return false;
  const Segment whole = s;
  if (t1 < 1.0) {
    s.x1 = whole.x0 + t1 * dx;
    s.y1 = whole.y0 + t1 * dy;
  }
  if (t0 > 0.0) {
    s.x0 = whole.x0 + t0 * dx;
    s.y0 = whole.y0 + t0 * dy;
  }
  return true;
}
