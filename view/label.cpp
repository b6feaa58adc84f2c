/*
 * Projects a point and writes text at its pixel; the surface's text colours stay changed
 * afterwards.
 */
#include "host/gdi.h"
#include "view/projection.h"

void drawLabel(cMuunnettuIkkuna& view, const Vector& p, std::string_view text) {
  const Pixel at = projectPoint(view, p);
  host::SetTextColor(view.surface, host::RGB(255, 255, 255));
  host::SetBkColor(view.surface, host::RGB(0, 0, 0));
  host::TextOut(view.surface, at.x, at.y, text.data(), static_cast<int>(text.size()));
}
