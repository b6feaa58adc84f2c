// Bitmap copies into a device context: at a position, stretched over a
// window's client area, or tiled over it. Each selects the bitmap into a
// memory DC only for the length of its copy.
#include <algorithm>

#include "host/gdi.h"
#include "mdialog/mdialog.h"
#include "mdialog/platform.h"

namespace {

// Holds the bitmap selected into a memory DC compatible with dc.
class BitmapSource {
 public:
  BitmapSource(host::HDC dc, host::HBITMAP bitmap) : memory_(host::CreateCompatibleDC(dc)) {
    if (memory_ == 0) return;
    previous_ = host::SelectObject(memory_, bitmap);
    host::BITMAP info;
    if (host::GetObject(bitmap, sizeof info, &info) == 0) return;
    width_ = info.bmWidth;
    height_ = info.bmHeight;
  }
  ~BitmapSource() {
    if (memory_ == 0) return;
    if (previous_ != 0) host::SelectObject(memory_, previous_);
    host::DeleteDC(memory_);
  }
  BitmapSource(const BitmapSource&) = delete;
  BitmapSource& operator=(const BitmapSource&) = delete;

  bool usable() const { return memory_ != 0 && width_ > 0 && height_ > 0; }
  host::HDC dc() const { return memory_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  host::HDC memory_ = 0;
  host::HGDIOBJ previous_ = 0;
  int width_ = 0;
  int height_ = 0;
};

host::RECT clientOf(host::HWND window) {
  host::RECT r;
  if (!mdialog::platform().GetClientRect(window, &r)) return host::RECT{};
  return r;
}

}  // namespace

int MDialogBlit(host::HDC dc, host::HBITMAP bitmap, int x, int y) {
  BitmapSource source(dc, bitmap);
  if (!source.usable()) return 0;
  host::BitBlt(dc, x, y, source.width(), source.height(), source.dc(), 0, 0, host::SRCCOPY);
  return 0;
}

int MDialogStretch(host::HWND window, host::HDC dc, host::HBITMAP bitmap) {
  BitmapSource source(dc, bitmap);
  if (!source.usable()) return 0;
  host::RECT client = clientOf(window);
  host::StretchBlt(dc, 0, 0, client.right, client.bottom, source.dc(), 0, 0, source.width(), source.height(),
                   host::SRCCOPY);
  return 0;
}

int MDialogTile(host::HWND window, host::HDC dc, host::HBITMAP bitmap) {
  BitmapSource source(dc, bitmap);
  if (!source.usable()) return 0;
  host::RECT client = clientOf(window);
  for (int y = 0; y < client.bottom; y += source.height()) {
    for (int x = 0; x < client.right; x += source.width()) {
      // Cut at the client edge even where the DC itself reaches further.
      int width = std::min(source.width(), client.right - x);
      int height = std::min(source.height(), client.bottom - y);
      host::BitBlt(dc, x, y, width, height, source.dc(), 0, 0, host::SRCCOPY);
    }
  }
  return 0;
}
