// Single pixels.
#include "host/gdi.h"
#include "host/gdi/objects.h"

namespace host {
namespace {

// The framebuffer pixel behind a DC coordinate, or nullptr outside its clip.
std::uint32_t* PixelAt(gdi::DCObject& dc, int x, int y) {
  if (dc.target == nullptr) return nullptr;
  // Added in 64 bits, so a coordinate near INT_MAX cannot wrap round to a pixel inside the target.
  const long long tx = static_cast<long long>(x) + dc.origin.x;
  const long long ty = static_cast<long long>(y) + dc.origin.y;
  // This comes before the narrowing casts: once past it, both values fit an int.
  if (tx < 0 || ty < 0 || tx >= dc.target->width || ty >= dc.target->height) return nullptr;
  if (!dc.clip.contains(static_cast<int>(tx), static_cast<int>(ty))) return nullptr;
  return dc.target->row(static_cast<int>(ty)) + tx;
}

}  // namespace

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr) return CLR_INVALID;
  std::uint32_t* p = PixelAt(*object, x, y);
  // A point outside the clip and a bad handle give the caller the same answer.
  if (p == nullptr) return CLR_INVALID;
  *p = gdi::ToPixel(colour);
  // Read back from the stored pixel, so the result carries only the three colour channels.
  return gdi::ToColour(*p);
}

COLORREF GetPixel(HDC dc, int x, int y) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr) return CLR_INVALID;
  const std::uint32_t* p = PixelAt(*object, x, y);
  if (p == nullptr) return CLR_INVALID;
  return gdi::ToColour(*p);
}

}  // namespace host
