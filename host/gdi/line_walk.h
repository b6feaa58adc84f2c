// Line drawing on a framebuffer: which pixels a line covers and the walk
// that visits the visible ones.
#pragma once

#include <cstdint>

#include "host/detail/framebuffer.h"
#include "host/detail/region.h"
#include "host/gdi/raster.h"
#include "host/types.h"

namespace host::gdi {

// Draws the line from (x0, y0) to (x1, y1), in target coordinates, with
// the pen pixel and raster operation op, on the pixels of clip only. It
// covers its start pixel and not its end pixel, and covers the same pixels
// whichever way it is given. Any 64-bit values up to about 2^40 work; the
// cost is that of the visible part.
void DrawLine(detail::Framebuffer& target, const detail::Region& clip, std::int64_t x0, std::int64_t y0,
              std::int64_t x1, std::int64_t y1, std::uint32_t pixel, Rop2 op);
// The same for a clip that is the one rectangle box, which lies inside the
// target: the same pixels, with less to decide for the lines wholly inside
// it, and least for those of a single pixel, which most lines of a curve
// are: those are drawn here, inline, and the others out of line.
void DrawLongerInBox(detail::Framebuffer& target, const RECT& box, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                     std::int64_t y1, std::uint32_t pixel, Rop2 op);

inline void DrawLineInBox(detail::Framebuffer& target, const RECT& box, std::int64_t x0, std::int64_t y0,
                          std::int64_t x1, std::int64_t y1, std::uint32_t pixel, Rop2 op) {
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const bool oneStep = dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
  const bool startInside = x0 >= box.left && x0 < box.right && y0 >= box.top && y0 < box.bottom;
  if (!oneStep || !startInside) return DrawLongerInBox(target, box, x0, y0, x1, y1, pixel, op);
  // One step either way covers the start pixel only, whichever way the
  // canonical form would walk it; no step covers nothing.
  if (dx == 0 && dy == 0) return;
  std::uint32_t* p = target.row(static_cast<int>(y0)) + x0;
  // Only the operations that need the pixel under the pen read it: a read
  // that misses the cache would hold everything after it up.
  switch (op) {
    case Rop2::Black: *p = 0; return;
    case Rop2::Not:
    case Rop2::XorPen: *p = ApplyRop2(op, *p, pixel); return;
    case Rop2::Nop: return;
    case Rop2::CopyPen: *p = pixel; return;
    case Rop2::White: *p = 0xFFFFFF; return;
  }
}

// The lines from points[0] through points[count - 1] (count >= 2), each
// moved by origin into target coordinates, on clip: the pixels DrawLine
// gives each of them in turn.
void DrawPolyline(detail::Framebuffer& target, const detail::Region& clip, const POINT* points, int count, POINT origin,
                  std::uint32_t pixel, Rop2 op);
// The same on the one-rectangle clip box, as DrawLineInBox.
void DrawPolylineInBox(detail::Framebuffer& target, const RECT& box, const POINT* points, int count, POINT origin,
                       std::uint32_t pixel, Rop2 op);

}  // namespace host::gdi
