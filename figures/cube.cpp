/*
 * Draws a box edge by edge in its own coordinates, with the placement matrix pushed on the view
 * meanwhile and the old mapping put back at the end.
 */
#include "core/app_state.h"
#include "figures/shapes.h"
#include "view/projection.h"

Vector cKuutio::referencePoint() {
  const Vector& p = position;
  return matrix * Vector(p.x() + radius, p.y() + radius, p.z() + stretch * radius, 1.0);
}

void cKuutio::draw(cMuunnettuIkkuna view) {
  const Matrix kept = pushFigureMatrix(view, matrix);
  const double x0 = position.x();
  const double y0 = position.y();
  const double z0 = position.z();
  const double r = radius;
  const Vector p1(x0 + r, y0, z0, 1.0);
  const Vector p2(x0 + r, y0 + r, z0, 1.0);
  const Vector p3(x0, y0 + r, z0, 1.0);
  moveToPoint(view, position);
  lineToPoint(view, p1);
  lineToPoint(view, p2);
  lineToPoint(view, p3);
  lineToPoint(view, position);
  if (appState().currentDimension > 3) {
    const double zb = (z0 + r) * stretch;
    const Vector q0(x0, y0, zb, 1.0);
    const Vector q1(x0 + r, y0, zb, 1.0);
    const Vector q2(x0 + r, y0 + r, zb, 1.0);
    const Vector q3(x0, y0 + r, zb, 1.0);
    // The pen still stands on position after closing the front square, so this line is itself a
    // joining edge; only p1, p2 and p3 need a move.
    lineToPoint(view, q0);
    lineToPoint(view, q1);
    lineToPoint(view, q2);
    lineToPoint(view, q3);
    lineToPoint(view, q0);
    moveToPoint(view, p1);
    lineToPoint(view, q1);
    moveToPoint(view, p2);
    lineToPoint(view, q2);
    moveToPoint(view, p3);
    lineToPoint(view, q3);
  }
  setMappingMatrix(view, kept);
}

std::int16_t cKuutio::setSecondPoint(const Vector& v) {
  // Picks the scale that sends own x = 1 to v.x while the off-diagonal elements are 0: translation
  // 2 and v.x 5 give 3, and 3 * 1 + 2 = 5.
  matrix(0, 0) = v.x() - matrix(0, 3);
  matrix(1, 1) = v.y() - matrix(1, 3);
  return 0;
}

Matrix cKuutio::exchangeMatrix(const Matrix& m) {
  const Matrix previous = matrix;
  matrix = m;
  return previous;
}
