/*
 * Both helices sample their parameter once, on the first draw; each draw then maps those samples
 * through the figure's current terms while the figure's matrix is in force.
 */
#include <cmath>

#include "figures/curves.h"
#include "figures/shapes.h"

namespace {

constexpr double CURVE_STEP = 0.1;
// A full turn takes 4 units of t and so climbs 4 / 2 = 2, whatever the radius.
constexpr double ANGLE_FACTOR = 1.5707963267948966;  // pi / 2 per unit of t
constexpr float RISE_DIVISOR = 2.0f;
constexpr double Y_SPIRAL_END = 12.566370614359172;  // 4 pi
constexpr double Z_SPIRAL_END = 18.84955592153876;   // 6 pi

}  // namespace

void cYspiraali::draw(cMuunnettuIkkuna view) {
  // Static is sound here because the samples depend on constants alone, not on the figure.
  static const std::vector<CurveSample> samples = sampleCurve(0.0, CURVE_STEP, Y_SPIRAL_END, ANGLE_FACTOR);
  const FigureTerms f = figureTerms(*this);
  const Matrix kept = pushFigureMatrix(view, matrix);
  drawSamples(view, samples, [&](const CurveSample& t) {
    return Vector(f.x0 + f.r * t.c, f.y0 + t.t / RISE_DIVISOR, f.z0 - f.k * f.r * t.s, 1.0);
  });
  setMappingMatrix(view, kept);
}

void cZspiraali::draw(cMuunnettuIkkuna view) {
  static const std::vector<CurveSample> samples = sampleCurve(0.0, CURVE_STEP, Z_SPIRAL_END, ANGLE_FACTOR);
  const FigureTerms f = figureTerms(*this);
  const Matrix kept = pushFigureMatrix(view, matrix);
  drawSamples(view, samples, [&](const CurveSample& t) {
    // k scales the sine term only; the climb, up to about 9.42, is left unscaled.
    return Vector(f.x0 + f.r * t.c, f.y0 + f.k * f.r * t.s, f.z0 + t.t / RISE_DIVISOR, 1.0);
  });
  setMappingMatrix(view, kept);
}
