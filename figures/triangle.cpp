/*
 * Outlines a triangle from position and, above dimension 3, a second one displaced in depth and
 * joined to it corner by corner.
 */
#include "core/app_state.h"
#include "figures/curves.h"
#include "figures/shapes.h"
#include "view/projection.h"

void cKolmio::draw(cMuunnettuIkkuna view) {
  const Matrix kept = pushFigureMatrix(view, matrix);
  const auto [x0, y0, z0, r, k] = figureTerms(*this);
  // B and C lie at depth 0 whatever the depth of A.
  const Vector b(x0 + r, y0, 0.0, 1.0);
  // With r = 2 at the origin, B is (2, 0) and C is (1, 2).
  const Vector c(x0 + r / 2.0, y0 + r, 0.0, 1.0);
  moveToPoint(view, position);
  lineToPoint(view, b);
  lineToPoint(view, c);
  lineToPoint(view, position);
  if (appState().currentDimension > 3) {
    const Vector aBack(x0, y0, (z0 + r) * k, 1.0);
    const Vector bBack(x0 + r, y0, (0.0 + r) * k, 1.0);
    const Vector cBack(x0 + r / 2.0, y0 + r, (0.0 + r) * k, 1.0);
    // The outline ended at A, so this line is already A's depth edge; B and C need a move first.
    lineToPoint(view, aBack);
    lineToPoint(view, bBack);
    lineToPoint(view, cBack);
    lineToPoint(view, aBack);
    moveToPoint(view, b);
    lineToPoint(view, bBack);
    moveToPoint(view, c);
    lineToPoint(view, cBack);
  }
  setMappingMatrix(view, kept);
}
