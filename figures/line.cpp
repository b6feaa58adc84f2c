/*
 * Draws one segment from position to secondPoint; the matrix kept from before is set again last,
 * so later drawing does not inherit this figure's placement.
 */
#include "figures/shapes.h"
#include "view/projection.h"

Vector cViiva::referencePoint() { return secondPoint; }

void cViiva::draw(cMuunnettuIkkuna view) {
  const Matrix kept = pushFigureMatrix(view, matrix);
  moveToPoint(view, position);
  lineToPoint(view, secondPoint);
  setMappingMatrix(view, kept);
}

std::int16_t cViiva::setFirstPoint(const Vector& v) {
  position = v;
  return 0;
}

std::int16_t cViiva::setSecondPoint(const Vector& v) {
  secondPoint = v;
  return 0;
}
