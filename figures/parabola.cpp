#include <cmath>

#include "figures/curves.h"
#include "figures/shapes.h"

namespace {

constexpr double CURVE_STEP = 0.1;

}  // namespace

void cParaabeli::draw(cMuunnettuIkkuna view) {
  const FigureTerms f = figureTerms(*this);
  // Its ends reach the height of the grid of this window. A negative extent
  // (a window of no size) counts as 0 rather than giving a NaN range.
  const double g = view.gridExtent > 0 ? view.gridExtent : 0.0;
  const double half = std::sqrt(g);
  drawCurve(view, matrix, -half, CURVE_STEP, half, [&](double t) {
    const double d = t - f.r;
    return Vector(f.x0 + t, (f.y0 + d * d) * f.k, f.z0, 1.0);
  });
}
