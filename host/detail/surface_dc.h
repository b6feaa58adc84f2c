// Device contexts that draw straight onto a framebuffer owned by someone
// else: the window system makes its window DCs this way, on the screen.
#pragma once

#include "host/detail/framebuffer.h"
#include "host/detail/region.h"
#include "host/types.h"

namespace host::detail {

// origin: where the DC's (0, 0) lies in the framebuffer. visible: the
// pixels the DC may touch, in framebuffer coordinates. The framebuffer must
// outlive the DC (DeleteDC or ReleaseDC ends it).
HDC CreateSurfaceDC(Framebuffer* target, POINT origin, const Region& visible);
// Moves a DC to a new place or visible area (when its window moves while
// the DC is held).
void SetSurfaceDCGeometry(HDC dc, POINT origin, const Region& visible);
// Called when the framebuffer is reallocated (the screen was resized).
void RetargetSurfaceDC(HDC dc, Framebuffer* target);
// The framebuffer behind a bitmap handle, or nullptr.
Framebuffer* BitmapPixels(HBITMAP bitmap);
// The target a DC draws on and its origin, or nullptr for a bad handle.
Framebuffer* DCTarget(HDC dc, POINT* origin);

}  // namespace host::detail
