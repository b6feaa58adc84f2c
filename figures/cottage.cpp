#include "core/app_state.h"
#include "figures/pens.h"
#include "figures/shapes.h"
#include "view/projection.h"

namespace {

void segment(cMuunnettuIkkuna& view, const Vector& from, const Vector& to) {
  moveToPoint(view, from);
  lineToPoint(view, to);
}

// Four panes on the front face: three bars each way.
void drawWindow(cMuunnettuIkkuna& view) {
  const double lo = 0.25;
  const double mid = 0.5;
  const double hi = 0.75;
  segment(view, Vector(lo, lo, 0, 1), Vector(lo, hi, 0, 1));
  segment(view, Vector(mid, lo, 0, 1), Vector(mid, hi, 0, 1));
  segment(view, Vector(hi, lo, 0, 1), Vector(hi, hi, 0, 1));
  segment(view, Vector(lo, lo, 0, 1), Vector(hi, lo, 0, 1));
  segment(view, Vector(lo, hi, 0, 1), Vector(hi, hi, 0, 1));
  segment(view, Vector(lo, mid, 0, 1), Vector(hi, mid, 0, 1));
}

// On the side face x = 1, open at the bottom.
void drawDoor(cMuunnettuIkkuna& view) {
  moveToPoint(view, Vector(1, 0, 0.25, 1));
  lineToPoint(view, Vector(1, 0.75, 0.25, 1));
  lineToPoint(view, Vector(1, 0.75, 0.75, 1));
  lineToPoint(view, Vector(1, 0, 0.75, 1));
}

}  // namespace

cMokki::cMokki(const Vector& position, host::HPEN pen, const Matrix& matrix, double radius, const Vector& secondPoint)
    : cSateellinen(position, pen, matrix, radius, secondPoint),
      body(Vector(), penTable().penAt(PEN_GREEN), Matrix::identity()),
      roof(Vector(), penTable().penAt(PEN_GREEN), Matrix::identity()) {}

void cMokki::draw(cMuunnettuIkkuna view) {
  const Matrix kept = pushFigureMatrix(view, matrix);
  body.draw(view);
  drawWindow(view);
  if (appState().currentDimension > 3) drawDoor(view);
  // The roof's triangle, widened by half and lifted onto the body so that
  // it overhangs by a quarter on either side.
  Matrix shift;
  setTranslation(shift, -0.25, 1.0, 0.0);
  pushFigureMatrix(view, shift);
  Matrix widen;
  setScaling(widen, 1.5, 1.0, 1.0);
  pushFigureMatrix(view, widen);
  roof.draw(view);
  setMappingMatrix(view, kept);
}
