#include <cmath>

#include "figures/curves.h"
#include "figures/shapes.h"

namespace {

constexpr double CURVE_STEP = 0.1;

}  // namespace

void cParaabeli::draw(cMuunnettuIkkuna view) {
  const Matrix kept = pushFigureMatrix(view, matrix);
  const double x0 = position.x();
  const double y0 = position.y();
  const double z0 = position.z();
  const double r = radius;
  const double k = stretch;
  // Its ends reach the height of the grid of this window. A negative extent
  // (a window of no size) counts as 0 rather than giving a NaN range.
  const double g = view.gridExtent > 0 ? view.gridExtent : 0.0;
  const double half = std::sqrt(g);
  drawSampled(view, -half, CURVE_STEP, half, [&](double t) {
    const double d = t - r;
    return Vector(x0 + t, (y0 + d * d) * k, z0, 1.0);
  });
  setMappingMatrix(view, kept);
}
