/*
 * Resolves typed handles to graphics objects and keeps the state derived from a DC in step with
 * its settings. UpdateClip rebuilds the clip and marks the cached line style stale; TakeLineStyle
 * rebuilds that style from the pen, raster mode, clip and target when CurrentLineStyle next finds
 * it out of date. NewDC gives a DC its stock objects and its first clip. The rest converts colours
 * and raster modes, and counts live objects.
 */
#include "host/gdi/objects.h"

#include <vector>

#include "host/gdi.h"

namespace host::gdi {

PenObject* LookupPen(HPEN pen) { return detail::Lookup<PenObject>(pen, detail::HandleKind::Pen); }
BrushObject* LookupBrush(HBRUSH brush) { return detail::Lookup<BrushObject>(brush, detail::HandleKind::Brush); }
FontObject* LookupFont(HFONT font) { return detail::Lookup<FontObject>(font, detail::HandleKind::Font); }
BitmapObject* LookupBitmap(HBITMAP bitmap) { return detail::Lookup<BitmapObject>(bitmap, detail::HandleKind::Bitmap); }

void UpdateClip(DCObject& dc) {
  // The style's box was cut from the old clip, so it goes stale before any return below.
  dc.line.current = false;
  dc.clip = dc.visible;
  if (dc.target == nullptr) {
    dc.clip = detail::Region();
    return;
  }
  // Pixel code indexes framebuffer rows straight from the clip, so nothing outside the target may
  // remain in it.
  dc.clip.intersect(RECT{0, 0, dc.target->width, dc.target->height});
  if (!dc.userClip) return;
  // The copy is moved, not the original, which stays in DC coordinates: with origin 5, a user clip
  // of 0 to 10 becomes 5 to 15 here.
  detail::Region user = *dc.userClip;
  user.offset(dc.origin.x, dc.origin.y);
  dc.clip.intersect(user);
}

void TakeLineStyle(DCObject& dc) {
  LineStyle& s = dc.line;
  s = LineStyle{};
  // Set before the early returns, so that "draws nothing" is cached as well; the reset above left
  // draws false.
  s.current = true;
  s.target = dc.target;
  if (dc.target == nullptr) return;
  s.width = dc.target->width;
  s.height = dc.target->height;
  const PenObject* pen = LookupPen(dc.pen);
  if (pen == nullptr || pen->style == PS_NULL) return;
  s.pixel = pen->pixel;
  s.op = dc.rop2;
  const RECT picture{0, 0, s.width, s.height};
  const std::vector<RECT>& parts = dc.clip.rects();
  bool visible = false;
  for (const RECT& part : parts) visible = visible || !detail::IsEmptyRect(detail::IntersectRects(part, picture));
  s.draws = visible && s.op != Rop2::Nop;
  if (parts.size() != 1) return;
  s.oneBox = true;
  s.box = detail::IntersectRects(parts[0], picture);
}

LiveCounts& Live() {
  static LiveCounts counts;
  return counts;
}

HDC NewDC(DCObject* dc) {
  dc->pen = StockPen(BLACK_PEN);
  dc->brush = StockBrush(WHITE_BRUSH);
  dc->font = StockFont(false);
  HDC handle = detail::AllocHandle(detail::HandleKind::DC, dc);
  // A full handle table costs the caller the object: dc is deleted here. The selection counts rise
  // only after this point, so there are none to undo.
  if (handle == 0) {
    delete dc;
    return 0;
  }
  ++LookupPen(dc->pen)->selections;
  ++LookupBrush(dc->brush)->selections;
  ++LookupFont(dc->font)->selections;
  UpdateClip(*dc);
  return handle;
}

std::uint32_t ToPixel(COLORREF colour) {
  // Red ends up highest: RGB(0x12, 0x34, 0x56) gives 0x123456.
  return static_cast<std::uint32_t>(GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour));
}

COLORREF ToColour(std::uint32_t pixel) { return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF); }

std::optional<Rop2> Rop2FromMode(int mode) {
  // A new Rop2 value must join this list too, or SetROP2 refuses its mode. 13 finds CopyPen; 2
  // finds nothing.
  for (Rop2 op : {Rop2::Black, Rop2::Not, Rop2::XorPen, Rop2::Nop, Rop2::CopyPen, Rop2::White}) {
    if (static_cast<int>(op) == mode) return op;
  }
  return std::nullopt;
}

}  // namespace host::gdi

namespace host {

GdiCounts GetGdiCounts() {
  const gdi::LiveCounts& live = gdi::Live();
  // DCs are counted in the handle table; the other counts are kept by hand and leave out stock
  // objects.
  return GdiCounts{detail::CountHandles(detail::HandleKind::DC), live.pens, live.brushes, live.bitmaps, live.fonts};
}

}  // namespace host
