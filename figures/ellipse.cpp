/*
 * Draws an ellipse as a polyline over precomputed samples, and above dimension 3 a second one
 * behind it with joining edges.
 */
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
  // Taken at the first draw and shared by every ellipse, since position and size enter only in the
  // lambda below.
  static const std::vector<CurveSample> samples = sampleCurve(0.0, ELLIPSE_STEP, ELLIPSE_END, 1.0);
  const FigureTerms f = figureTerms(*this);
  auto at = [&](const CurveSample& t, double z) { return Vector(f.x0 + f.r * t.c, f.y0 + f.k * f.r * t.s, z, 1.0); };
  drawSamples(view, samples, [&](const CurveSample& t) { return at(t, f.z0); });
  if (appState().currentDimension > 3) {
    // The back ellipse, joined to the front one where cos t vanishes.
    const double zb = (f.z0 + f.r) * f.k;
    moveToPoint(view, at(samples[0], zb));
    LineRun run(view);
    for (std::size_t i = 1; i < samples.size(); ++i) {
      const Vector back = at(samples[i], zb);
      const double c = samples[i].c;
      // Holds only near t = pi/2 and 3 pi/2; one step away the cosine is already about 0.031 in
      // size. The run visits the front point first, then the back one.
      if (-EDGE_TOLERANCE < c && c < EDGE_TOLERANCE) run.to(Vector(back.x(), back.y(), f.z0, 1.0));
      run.to(back);
    }
  }
  setMappingMatrix(view, kept);
}
