// The objects behind the graphics handles, and the lookups every entry
// point starts with. Internal to the graphics layer.
#pragma once

#include <cstdint>
#include <optional>

#include "host/detail/framebuffer.h"
#include "host/detail/handles.h"
#include "host/detail/region.h"
#include "host/gdi.h"
#include "host/gdi/raster.h"
#include "host/types.h"

namespace host::gdi {

// Stock objects live for the whole run; DeleteObject refuses them.
// `selections` counts the DCs that have the object selected, so that
// DeleteObject can refuse an object in use.
struct PenObject {
  int style = 0;
  std::uint32_t pixel = 0;  // 0x00RRGGBB
  bool stock = false;
  int selections = 0;
};

struct BrushObject {
  bool null = false;
  std::uint32_t pixel = 0;
  bool stock = false;
  int selections = 0;
};

struct FontObject {
  bool bold = false;
  bool stock = false;
  int selections = 0;
};

struct BitmapObject {
  detail::Framebuffer pixels;
  bool stock = false;  // the 1x1 bitmap of fresh memory DCs, shared by all of them
  int selections = 0;
  HDC owner = 0;  // the one DC a non-stock bitmap is selected into
};

// What LineTo takes from a DC's pen, raster mode, clip and target: taken
// at the first LineTo after one of them changed, and kept for the run of
// LineTo calls that follows, which then looks up none of them.
struct LineStyle {
  bool current = false;  // false: to be taken again at the next LineTo
  bool draws = false;    // a pen that draws, a target, and something visible
  std::uint32_t pixel = 0;
  Rop2 op = Rop2::CopyPen;
  bool oneBox = false;  // the clip is the one rectangle box, inside the target
  RECT box{};           // target coordinates
  // The target it was taken for: the screen's pixels may be reallocated.
  const detail::Framebuffer* target = nullptr;
  int width = 0, height = 0;
};

struct DCObject {
  bool memory = true;
  detail::Framebuffer* target = nullptr;
  POINT origin;                            // where the DC's (0, 0) lies in the target
  detail::Region visible;                  // target coordinates: what the DC may touch at all
  std::optional<detail::Region> userClip;  // DC coordinates, from IntersectClipRect
  detail::Region clip;                     // target coordinates: visible ∩ userClip, what drawing uses

  HPEN pen = 0;
  HBRUSH brush = 0;
  HFONT font = 0;
  HBITMAP bitmap = 0;  // memory DCs only; a new one keeps the user clip
  Rop2 rop2 = Rop2::CopyPen;
  COLORREF textColour = RGB(0, 0, 0);
  COLORREF bkColour = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  POINT position;
  LineStyle line;  // see LineStyle; cleared wherever the pen, rop2 or clip changes
};

inline DCObject* LookupDC(HDC dc) { return detail::Lookup<DCObject>(dc, detail::HandleKind::DC); }
PenObject* LookupPen(HPEN pen);
BrushObject* LookupBrush(HBRUSH brush);
FontObject* LookupFont(HFONT font);
BitmapObject* LookupBitmap(HBITMAP bitmap);

// Recomputes dc.clip after its target, origin, visible area or user clip changed.
void UpdateClip(DCObject& dc);

void TakeLineStyle(DCObject& dc);
inline const LineStyle& CurrentLineStyle(DCObject& dc) {
  const LineStyle& s = dc.line;
  const bool same = s.current && s.target == dc.target &&
                    (dc.target == nullptr || (s.width == dc.target->width && s.height == dc.target->height));
  if (!same) TakeLineStyle(dc);
  return s;
}

// The stock objects, made on first use.
HPEN StockPen(int which);
HBRUSH StockBrush(int which);
HFONT StockFont(bool bold);
HBITMAP StockBitmap();

// Live objects that are not stock, per kind.
struct LiveCounts {
  int pens = 0;
  int brushes = 0;
  int bitmaps = 0;
  int fonts = 0;
};
LiveCounts& Live();

// Registers a new DC (memory or surface) with the stock pen, brush and
// font selected; returns 0 when the handle table is full.
HDC NewDC(DCObject* dc);

std::uint32_t ToPixel(COLORREF colour);
COLORREF ToColour(std::uint32_t pixel);

}  // namespace host::gdi
