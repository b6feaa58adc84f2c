// Line drawing on a framebuffer: which pixels a line covers and the walk
// that visits the visible ones.
#pragma once

#include <cstdint>

#include "host/detail/framebuffer.h"
#include "host/detail/region.h"
#include "host/gdi/raster.h"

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
// it, and least for those of a single pixel, which most lines of a curve are.
void DrawLineInBox(detail::Framebuffer& target, const RECT& box, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                   std::int64_t y1, std::uint32_t pixel, Rop2 op);

}  // namespace host::gdi
