#include <cmath>

#include "core/app_state.h"
#include "figures/curves.h"
#include "figures/shapes.h"

namespace {

constexpr double ELLIPSE_STEP = 0.031415926535897934;  // pi / 100
constexpr double ELLIPSE_END = 6.283185307179586;      // 2 pi
constexpr double EDGE_TOLERANCE = 0.00001;

}  // namespace

void cEllipsi::draw(cMuunnettuIkkuna view) {
  const Matrix kept = pushFigureMatrix(view, matrix);
  const FigureTerms f = figureTerms(*this);
  auto at = [&](double t, double z) {
    const CosSin cs = cosSin(t);
    return Vector(f.x0 + f.r * cs.c, f.y0 + f.k * f.r * cs.s, z, 1.0);
  };
  drawSampled(view, 0.0, ELLIPSE_STEP, ELLIPSE_END, [&](double t) { return at(t, f.z0); });
  if (appState().currentDimension > 3) {
    // The back ellipse, joined to the front one where cos t vanishes.
    const double zb = (f.z0 + f.r) * f.k;
    double t = 0.0;
    moveToPoint(view, at(t, zb));
    while (t <= ELLIPSE_END) {
      t += ELLIPSE_STEP;
      const Vector back = at(t, zb);
      const double c = cosSin(t).c;
      if (-EDGE_TOLERANCE < c && c < EDGE_TOLERANCE) lineToPoint(view, Vector(back.x(), back.y(), f.z0, 1.0));
      lineToPoint(view, back);
    }
  }
  setMappingMatrix(view, kept);
}
