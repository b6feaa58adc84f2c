// Pens and brushes made by the program.
#include "host/gdi.h"
#include "host/gdi/objects.h"

namespace host {

HPEN CreatePen(int style, int width, COLORREF colour) {
  // Only solid and null pens exist; every pen is drawn one pixel wide.
  if ((style != PS_SOLID && style != PS_NULL) || width < 0) return 0;
  auto* pen = new gdi::PenObject{style, gdi::ToPixel(colour), false, 0};
  HPEN handle = detail::AllocHandle(detail::HandleKind::Pen, pen);
  if (handle == 0) {
    delete pen;
    return 0;
  }
  ++gdi::Live().pens;
  return handle;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  auto* brush = new gdi::BrushObject{false, gdi::ToPixel(colour), false, 0};
  HBRUSH handle = detail::AllocHandle(detail::HandleKind::Brush, brush);
  if (handle == 0) {
    delete brush;
    return 0;
  }
  ++gdi::Live().brushes;
  return handle;
}

}  // namespace host
