#include <cmath>

#include "figures/curves.h"
#include "figures/shapes.h"

namespace {

constexpr double CURVE_STEP = 0.1;

}  // namespace

void cParaabeli::draw(cMuunnettuIkkuna view) {
  const auto [x0, y0, z0, r, k] = figureTerms(*this);
  // Its ends reach the height of the grid of this window. A negative extent
  // (a window of no size) counts as 0 rather than giving a NaN range.
  const double g = view.gridExtent > 0 ? view.gridExtent : 0.0;
  const double half = std::sqrt(g);
  drawCurve(view, matrix, -half, CURVE_STEP, half, [&](double t) {
    const double d = t - r;
    return Vector(x0 + t, (y0 + d * d) * k, z0, 1.0);
  });
}
