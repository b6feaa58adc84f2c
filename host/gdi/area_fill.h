// Visiting the pixels of a rectangle that a DC may draw on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "host/gdi/objects.h"

namespace host::gdi {

// A rectangle in DC coordinates moved to target coordinates; values
// beyond the int range are pinned, which keeps the clipped result exact.
inline RECT ToTarget(const DCObject& dc, long long left, long long top, long long right, long long bottom) {
  auto pin = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
  return {pin(left + dc.origin.x), pin(top + dc.origin.y), pin(right + dc.origin.x), pin(bottom + dc.origin.y)};
}

// count pixels from first on set to pixel, at the speed of memory: two to
// eight times what a loop of 32-bit stores reaches. A pixel of four equal
// bytes (black) goes by memset, whose string stores claim the cache lines
// without reading them first, which counts once the area no longer fits
// the cache; any other by wmemset (wchar_t is 32 bits wide here).
inline void FillPixels(std::uint32_t* first, int count, std::uint32_t pixel) {
  static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "a wide character holds a pixel");
  if ((pixel & 0xFF) * 0x01010101u == pixel) {
    std::memset(first, static_cast<int>(pixel & 0xFF), static_cast<std::size_t>(count) * sizeof pixel);
    return;
  }
  std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(pixel), static_cast<std::size_t>(count));
}

// Calls paint(first, count) for every run of pixels of a row of area
// (target coordinates) inside the clip.
template <typename PaintRun>
void ForEachClippedRun(DCObject& dc, const RECT& area, PaintRun paint) {
  if (dc.target == nullptr) return;
  for (const RECT& piece : dc.clip.rects()) {
    const RECT r = detail::IntersectRects(piece, area);
    if (r.right <= r.left) continue;
    for (int y = r.top; y < r.bottom; ++y) paint(dc.target->row(y) + r.left, r.right - r.left);
  }
}

// Calls paint(pixel&) for every pixel of area (target coordinates) inside the clip.
template <typename Paint>
void ForEachClippedPixel(DCObject& dc, const RECT& area, Paint paint) {
  ForEachClippedRun(dc, area, [&paint](std::uint32_t* first, int count) {
    for (int x = 0; x < count; ++x) paint(first[x]);
  });
}

}  // namespace host::gdi
