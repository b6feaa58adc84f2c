// Where the parts of a window lie: frame, caption, menu bar, client area,
// and the conversions between window, client and screen coordinates.
#include <algorithm>

#include "host/window/state.h"

namespace host::window {
namespace {

// Works out the parts of a window from its style, rectangle and menu, afresh at each call, so a
// change to any of them counts at once. LayoutOf measures from the window's own top left corner. A
// window's rectangle is relative to its parent's client area, so WindowScreenRect and ClientOrigin
// call each other up the chain until a window without a parent ends it. WindowAt goes the other
// way, from the desktop down through the children.
constexpr int kThickFrame = 4;
constexpr int kCaptionBar = 19;  // the caption's own height; a line follows it
constexpr int kMenuBar = 18;
// The smallest window the user can size: the frame, three caption boxes
// and a few letters of the title across, the frame and the caption down.
constexpr int kMinTrackWidth = 2 * kThickFrame + 3 * (kCaptionBar + 1) + 48;
// Comes to 28 pixels, and the width above to 116.
constexpr int kMinTrackHeight = 2 * kThickFrame + kCaptionBar + 1;

bool HasModalFrame(const Window& w) {
  if (w.exStyle & WS_EX_DLGMODALFRAME) return true;
  // WS_CAPTION contains both bits, so testing for WS_DLGFRAME without WS_BORDER keeps an ordinary
  // captioned window from counting as modal.
  return (w.style & WS_DLGFRAME) != 0 && (w.style & WS_BORDER) == 0;
}

}  // namespace

int MenuBarHeight(const Window& w) {
  const auto& hooks = MenuHooks();
  // An installed hook decides the height, with negative answers raised to 0; otherwise a bar takes
  // 19 pixels.
  if (hooks.height != nullptr) return std::max(0, hooks.height(w.handle, w.menu));
  return kMenuBar + 1;
}

Layout LayoutOf(const Window& w) {
  Layout l;
  int width = std::max(0, w.rect.right - w.rect.left);
  int height = std::max(0, w.rect.bottom - w.rect.top);
  if (w.isDesktop) {
    l.client = {0, 0, width, height};
    return l;
  }
  // An icon has no parts and an empty client area, so WindowAt never descends into its children.
  if (w.style & WS_MINIMIZE) {
    l.iconic = true;
    l.client = {0, 0, 0, 0};
    return l;
  }
  l.thick = (w.style & WS_THICKFRAME) != 0;
  if (l.thick || HasModalFrame(w)) {
    l.frame = kThickFrame;
  } else if (w.style & WS_BORDER) {
    l.frame = 1;
  }
  int y = l.frame;
  // The whole mask is compared because WS_BORDER alone is one of its bits.
  if ((w.style & WS_CAPTION) == WS_CAPTION) {
    l.caption = {l.frame, y, width - l.frame, y + kCaptionBar};
    y += kCaptionBar + 1;
    // Each box is as wide as the caption is high, a black line on its
    // inner side included.
    const int box = kCaptionBar;
    int right = l.caption.right;
    if (w.style & WS_MAXIMIZEBOX) {
      // Boxes are placed from the right end inwards. In a thick-framed window 200 wide the caption
      // runs from 4 to 196, this box from 177 to 196 and the minimize box from 158 to 177. In a
      // narrow caption they shrink instead of passing its left end.
      l.maxBox = {std::max(l.caption.left, right - box), l.caption.top, right, l.caption.bottom};
      right = l.maxBox.left;
    }
    if (w.style & WS_MINIMIZEBOX) {
      l.minBox = {std::max(l.caption.left, right - box), l.caption.top, right, l.caption.bottom};
      right = l.minBox.left;
    }
    if (w.style & WS_SYSMENU) {
      // Stops where the boxes on the right begin, so it never overlaps them.
      l.sysBox = {l.caption.left, l.caption.top, std::min(right, l.caption.left + box), l.caption.bottom};
    }
  }
  if (IsTopLevel(w) && w.menu != 0) {
    int h = MenuBarHeight(w);
    l.menuBar = {l.frame, y, width - l.frame, y + h};
    y += h;
  }
  // The client area can be empty but never inverted: with a frame of 4 and a width of 6, left and
  // right are both 4.
  l.client = {l.frame, y, std::max(l.frame, width - l.frame), std::max(y, height - l.frame)};
  return l;
}

RECT WindowScreenRect(const Window& w) {
  RECT r = w.rect;
  if (w.parent == nullptr) return r;
  POINT o = ClientOrigin(*w.parent);
  return {r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y};
}

POINT ClientOrigin(const Window& w) {
  RECT r = WindowScreenRect(w);
  Layout l = LayoutOf(w);
  return {r.left + l.client.left, r.top + l.client.top};
}

RECT ClientScreenRect(const Window& w) {
  POINT o = ClientOrigin(w);
  RECT c = ClientLocalRect(w);
  // The local rectangle starts at 0, so its right and bottom are the width and height.
  return {o.x, o.y, o.x + c.right, o.y + c.bottom};
}

RECT ClientLocalRect(const Window& w) {
  Layout l = LayoutOf(w);
  return {0, 0, l.client.right - l.client.left, l.client.bottom - l.client.top};
}

// The right and bottom edges lie outside, so a point on the border between two adjoining
// rectangles belongs to just one.
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

Window* WindowAt(POINT screen) {
  System& s = sys();
  if (s.desktop == nullptr) return nullptr;
  Window* found = s.desktop;
  for (bool descended = true; descended;) {
    descended = false;
    // A point on the frame, caption or menu bar belongs to the window itself, even if a child's
    // rectangle reaches there.
    if (found != s.desktop && !Contains(ClientScreenRect(*found), screen)) break;
    for (Window* child : found->children) {
      // The first match wins, so the order of the children decides between overlapping ones. A
      // hidden child is passed over with everything inside it.
      if ((child->style & WS_VISIBLE) == 0 || !Contains(WindowScreenRect(*child), screen)) continue;
      found = child;
      descended = true;
      break;
    }
  }
  return found;
}

}  // namespace host::window

namespace host {

using namespace window;

BOOL GetClientRect(HWND hwnd, RECT* out) {
  Window* w = Find(hwnd);
  if (w == nullptr || out == nullptr) return FALSE;
  *out = ClientLocalRect(*w);
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* out) {
  Window* w = Find(hwnd);
  if (w == nullptr || out == nullptr) return FALSE;
  *out = WindowScreenRect(*w);
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* p) {
  Window* w = Find(hwnd);
  if (w == nullptr || p == nullptr) return FALSE;
  POINT o = ClientOrigin(*w);
  p->x += o.x;
  p->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* p) {
  Window* w = Find(hwnd);
  if (w == nullptr || p == nullptr) return FALSE;
  POINT o = ClientOrigin(*w);
  p->x -= o.x;
  p->y -= o.y;
  return TRUE;
}

HWND WindowFromPoint(POINT screen) {
  EnsureRunning();
  Window* w = WindowAt(screen);
  // The desktop is the answer when no other window holds the point, even for a point beyond the
  // screen.
  return w != nullptr ? w->handle : 0;
}

HWND GetDesktopWindow() {
  EnsureRunning();
  return sys().desktop->handle;
}

int GetSystemMetrics(int index) {
  EnsureRunning();
  switch (index) {
    case SM_CXSCREEN: return sys().screen.width;
    case SM_CYSCREEN: return sys().screen.height;
    // Includes the line below the caption, matching the step LayoutOf takes; the menu metric
    // leaves out the extra pixel that MenuBarHeight adds.
    case SM_CYCAPTION: return kCaptionBar + 1;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXFRAME:
    case SM_CYFRAME: return kThickFrame;
    case SM_CYMENU: return kMenuBar;
    case SM_CXMINTRACK: return kMinTrackWidth;
    case SM_CYMINTRACK: return kMinTrackHeight;
  }
  return 0;
}

}  // namespace host
