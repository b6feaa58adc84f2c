// Bitmaps: made empty or from pixels, described, read back.
#include <algorithm>
#include <cstring>

#include "host/detail/surface_dc.h"
#include "host/gdi.h"
#include "host/gdi/objects.h"

namespace host {
namespace {

// Larger requests are refused rather than attempted (4 GiB of pixels).
constexpr long long kMaxPixels = 1LL << 30;

HBITMAP NewBitmap(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  // The product is taken in 64 bits, since 65536 x 65536 would overflow an int. 32768 x 32768 is
  // exactly the limit and still passes.
  if (static_cast<long long>(width) * height > kMaxPixels) return 0;
  auto* bitmap = new gdi::BitmapObject;
  bitmap->pixels.resize(width, height);
  HBITMAP handle = detail::AllocHandle(detail::HandleKind::Bitmap, bitmap);
  // Without a handle nobody could reach or delete the bitmap, so it is freed here and not counted
  // as live.
  if (handle == 0) {
    delete bitmap;
    return 0;
  }
  ++gdi::Live().bitmaps;
  return handle;
}

}  // namespace

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  // The DC is only checked, never read for a format: 0 is fine, a stale handle is refused.
  if (dc != 0 && gdi::LookupDC(dc) == nullptr) return 0;
  return NewBitmap(width, height);
}

HBITMAP CreateBitmapFromPixels(int width, int height, const std::uint32_t* pixels) {
  if (pixels == nullptr) return 0;
  HBITMAP handle = NewBitmap(width, height);
  if (handle == 0) return 0;
  auto& target = gdi::LookupBitmap(handle)->pixels.pixels;
  // The caller's array must hold width * height pixels. The top byte is dropped to keep the
  // 0x00RRGGBB form, so 0xFF123456 is stored as 0x00123456.
  std::transform(pixels, pixels + target.size(), target.begin(), [](std::uint32_t p) { return p & 0xFFFFFF; });
  return handle;
}

int GetObject(HGDIOBJ object, int size, void* out) {
  const gdi::BitmapObject* bitmap = gdi::LookupBitmap(object);
  if (bitmap == nullptr) return 0;
  // A null out asks for the size needed, while a buffer that is too small gets 0 and is not
  // written.
  if (out == nullptr) return sizeof(BITMAP);
  if (size < static_cast<int>(sizeof(BITMAP))) return 0;
  BITMAP description;
  description.bmWidth = bitmap->pixels.width;
  description.bmHeight = bitmap->pixels.height;
  description.bmWidthBytes = bitmap->pixels.width * 4;
  std::memcpy(out, &description, sizeof description);
  return sizeof(BITMAP);
}

BOOL GetBitmapPixels(HBITMAP bitmap, std::uint32_t* out, int count) {
  const gdi::BitmapObject* object = gdi::LookupBitmap(bitmap);
  if (object == nullptr || out == nullptr) return FALSE;
  const auto& pixels = object->pixels.pixels;
  // count is in pixels, not bytes. The negative test comes first because the cast would turn -1
  // into a huge size; a larger buffer is accepted and its tail left alone.
  if (count < 0 || static_cast<size_t>(count) < pixels.size()) return FALSE;
  std::copy(pixels.begin(), pixels.end(), out);
  return TRUE;
}

BOOL WriteBitmapPng(HBITMAP bitmap, const std::string& path) {
  const gdi::BitmapObject* object = gdi::LookupBitmap(bitmap);
  if (object == nullptr) return FALSE;
  return detail::WriteFramebufferPng(object->pixels, path) ? TRUE : FALSE;
}

}  // namespace host

namespace host::detail {

// The pointer reaches into the bitmap object, which keeps ownership, so it must not be used after
// DeleteObject succeeds.
Framebuffer* BitmapPixels(HBITMAP bitmap) {
  gdi::BitmapObject* object = gdi::LookupBitmap(bitmap);
  return object == nullptr ? nullptr : &object->pixels;
}

}  // namespace host::detail
