// Filled, framed and inverted rectangles.
#include <algorithm>

#include "host/gdi.h"
#include "host/gdi/area_fill.h"

namespace host {
namespace {

// Fill and Invert work in target coordinates, so each rectangle from a caller passes through here
// once: with the DC's origin at (10, 20), {0, 0, 5, 5} becomes {10, 20, 15, 25}.
RECT TargetRect(const gdi::DCObject& dc, const RECT& r) { return gdi::ToTarget(dc, r.left, r.top, r.right, r.bottom); }

// Row by row as one run each: the erase of a large window is mostly this.
void Fill(gdi::DCObject& dc, const RECT& targetArea, std::uint32_t pixel) {
  gdi::ForEachClippedRun(dc, targetArea,
                         [pixel](std::uint32_t* first, int count) { gdi::FillPixels(first, count, pixel); });
}

void Invert(gdi::DCObject& dc, const RECT& targetArea) {
  // The mask keeps the unused top byte zero, so 0x00FF8000 turns into 0x00007FFF, and a second
  // inversion gives the first value back.
  gdi::ForEachClippedPixel(dc, targetArea, [](std::uint32_t& p) { p = ~p & 0xFFFFFF; });
}

}  // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  const gdi::BrushObject* b = gdi::LookupBrush(brush);
  if (object == nullptr || b == nullptr || rect == nullptr) return 0;
  // A null brush paints nothing but still counts as success; 0 is left for a bad handle or a
  // missing rectangle.
  if (!b->null) Fill(*object, TargetRect(*object, *rect), b->pixel);
  return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  const gdi::BrushObject* b = gdi::LookupBrush(brush);
  if (object == nullptr || b == nullptr || rect == nullptr) return 0;
  if (b->null || detail::IsEmptyRect(*rect)) return 1;
  const RECT r = TargetRect(*object, *rect);
  // Four one-pixel bands that do not overlap, inside the rectangle.
  Fill(*object, {r.left, r.top, r.right, r.top + 1}, b->pixel);
  // For {0, 0, 10, 5} the bands are row 0, row 4, and columns 0 and 9 over rows 1 to 3; the sides
  // leave out the rows already filled.
  Fill(*object, {r.left, r.bottom - 1, r.right, r.bottom}, b->pixel);
  Fill(*object, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, b->pixel);
  Fill(*object, {r.right - 1, r.top + 1, r.right, r.bottom - 1}, b->pixel);
  return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr || rect == nullptr) return FALSE;
  Invert(*object, TargetRect(*object, *rect));
  return TRUE;
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr) return FALSE;
  // The sums are made in long long, so x + width cannot overflow before ToTarget pins it.
  const RECT r = gdi::ToTarget(*object, x, y, static_cast<long long>(x) + width, static_cast<long long>(y) + height);
  switch (rop) {
    case PATCOPY: {
      // The brush comes from the DC, as there is no brush argument; a null one leaves the pixels
      // alone and still answers TRUE.
      const gdi::BrushObject* brush = gdi::LookupBrush(object->brush);
      if (brush != nullptr && !brush->null) Fill(*object, r, brush->pixel);
      return TRUE;
    }
    case DSTINVERT: Invert(*object, r); return TRUE;
    case BLACKNESS: Fill(*object, r, 0x000000); return TRUE;
    case WHITENESS: Fill(*object, r, 0xFFFFFF); return TRUE;
    default: return FALSE;  // the others need a source
  }
}

}  // namespace host
