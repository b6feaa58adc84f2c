#include "view/preview.h"

#include "figures/figure.h"
#include "host/gdi.h"
#include "view/projection.h"

void drawPreview(cPiirrettava_objekti& figure, cMuunnettuIkkuna view) {
  selectPen(view, figure.pen);
  const int previousMode = host::SetROP2(view.surface, host::R2_NOT);
  if (isInvertible3x3(figure.matrix)) {
    figure.draw(view);
  } else {
    // A figure whose placement has collapsed (a box dragged out along a
    // line) would show nothing useful; one line from its placed anchor to
    // its reference point stands in for it. A cube's reference point is
    // already carried through its matrix, so only the anchor is: pushing
    // the matrix for both would send the line's end past the mouse.
    moveToPoint(view, figure.matrix * figure.position);
    lineToPoint(view, figure.referencePoint());
  }
  host::SetROP2(view.surface, previousMode);
  restorePen(view);
}
