#include <cmath>

#include "figures/curves.h"
#include "figures/shapes.h"

namespace {

constexpr double CURVE_STEP = 0.1;
constexpr double ANGLE_FACTOR = 1.5707963267948966;  // pi / 2 per unit of t
constexpr float RISE_DIVISOR = 2.0f;
constexpr double Y_SPIRAL_END = 12.566370614359172;  // 4 pi
constexpr double Z_SPIRAL_END = 18.84955592153876;   // 6 pi

}  // namespace

void cYspiraali::draw(cMuunnettuIkkuna view) {
  const FigureTerms f = figureTerms(*this);
  drawCurve(view, matrix, 0.0, CURVE_STEP, Y_SPIRAL_END, [&](double t) {
    const CosSin cs = cosSin(ANGLE_FACTOR * t);
    return Vector(f.x0 + f.r * cs.c, f.y0 + t / RISE_DIVISOR, f.z0 - f.k * f.r * cs.s, 1.0);
  });
}

void cZspiraali::draw(cMuunnettuIkkuna view) {
  const FigureTerms f = figureTerms(*this);
  drawCurve(view, matrix, 0.0, CURVE_STEP, Z_SPIRAL_END, [&](double t) {
    const CosSin cs = cosSin(ANGLE_FACTOR * t);
    return Vector(f.x0 + f.r * cs.c, f.y0 + f.k * f.r * cs.s, f.z0 + t / RISE_DIVISOR, 1.0);
  });
}
