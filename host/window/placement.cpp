// Showing, hiding, moving, sizing, raising and enabling windows.
#include <algorithm>

#include "host/window/state.h"

namespace host::window {
namespace {

bool Activates(int command) {
  switch (command) {
    case SW_SHOWNORMAL:
    case SW_SHOW:
    case SW_RESTORE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMAXIMIZED: return true;
  }
  return false;
}

BOOL Hide(Window* w) {
  if ((w->style & WS_VISIBLE) == 0) return FALSE;
  Call(w, WM_SHOWWINDOW, FALSE, 0);
  if (w->dead) return TRUE;
  {
    ExposureScope scope;
    w->style &= ~WS_VISIBLE;
  }
  w->update = Region();
  w->erase = false;
  w->ncDirty = false;
  WindowGoing(w);
  return TRUE;
}

// The area a window's icon or its maximised self lies in, in the
// coordinates of its rect.
RECT ParentArea(const Window& w) {
  if (IsTopLevel(w) || w.parent == nullptr) return {0, 0, sys().screen.width, sys().screen.height};
  return ClientLocalRect(*w.parent);
}

// Edges that merely touch do not count: 0 to 10 and 10 to 20 are apart.
bool Overlaps(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Icons line up along the bottom of the area from the left, each in the
// first free place; a window goes back to where its icon lay last.
POINT IconPlace(const Window& w) {
  if (w.hasIconPlace) return w.iconPlace;
  const RECT area = ParentArea(w);
  // In an area lower than a cell the row starts at the top edge.
  const int y = std::max(static_cast<int>(area.top), static_cast<int>(area.bottom) - kIconCellHeight - 2);
  for (int x = area.left + 2;; x += kIconCellWidth + 4) {
    const RECT cell{x, y, x + kIconCellWidth, y + kIconCellHeight};
    bool taken = false;
    for (const Window* sibling : w.parent->children) {
      if (sibling != &w && (sibling->style & WS_MINIMIZE) && (sibling->style & WS_VISIBLE)) {
        taken = taken || Overlaps(sibling->rect, cell);
      }
    }
    // Ends the search when no further cell fits before the right edge: the last place is then used
    // even if taken, so icons may overlap there, but the loop cannot run forever.
    if (!taken || x + 2 * kIconCellWidth > area.right) return {x, y};
  }
}

// Changes the window's state and place; WM_SIZE tells which state it took.
void Place(Window* w, DWORD state, const RECT& next) {
  Pin pin(w);
  // Both are measured before the change, because SendMoveAndSize compares them with the new state
  // to choose its messages.
  RECT oldRect = w->rect;
  RECT oldClient = ClientLocalRect(*w);
  {
    ExposureScope scope;
    // Clears both bits first, so the window does not end up minimised and maximised at once.
    w->style = (w->style & ~(WS_MINIMIZE | WS_MAXIMIZE)) | state;
    w->rect = next;
    MarkFrameDirty(w);
  }
  InvalidateAll(w, true);
  SendMoveAndSize(w, oldRect, oldClient);
}

}  // namespace

// WM_MOVE goes out when the window's corner moved, but carries the client corner: rect.left 50
// with client.left 4 gives 54. WM_SIZE depends on the client area alone, so a pure move sends
// none.
void SendMoveAndSize(Window* w, const RECT& oldRect, const RECT& oldClient) {
  Pin pin(w);
  Layout l = LayoutOf(*w);
  RECT client = ClientLocalRect(*w);
  if (oldRect.left != w->rect.left || oldRect.top != w->rect.top) {
    Call(w, WM_MOVE, 0, MAKEPOINTLPARAM(w->rect.left + l.client.left, w->rect.top + l.client.top));
  }
  const WPARAM how = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                     : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                : SIZE_RESTORED;
  // The WM_MOVE handler may have destroyed the window; the pin keeps w readable for this test.
  if (!w->dead && !(client == oldClient)) {
    Call(w, WM_SIZE, how, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  }
}

RECT MaximizedRect(const Window& w) {
  // The frame lies just outside the area, as the platform does it.
  const RECT area = ParentArea(w);
  // With an area of 640 by 480 and a frame of 4 the result is -4, -4, 644, 484.
  const int frame = LayoutOf(w).frame;
  return {area.left - frame, area.top - frame, area.right + frame, area.bottom + frame};
}

// The caller must hold a Pin, as ShowWindow does: w->dead is read after Place has given up its
// own.
void Minimize(Window* w, bool activateNext) {
  if (w->style & WS_MINIMIZE) return;
  // A maximised window already stored its normal place in Maximize; overwriting it would make
  // Restore return to the maximised size.
  if ((w->style & WS_MAXIMIZE) == 0) w->normalRect = w->rect;
  const POINT at = IconPlace(*w);
  Place(w, WS_MINIMIZE, {at.x, at.y, at.x + kIconCellWidth, at.y + kIconCellHeight});
  if (w->dead) return;
  w->iconPlace = at;
  w->hasIconPlace = true;
  // The keyboard goes to the icon itself; a minimised window is no place to type.
  System& s = sys();
  if (Window* f = Find(s.focus); f != nullptr && f != w && IsSelfOrAncestor(w, f)) SetFocus(w->handle);
  // activateNext is false for SW_SHOWMINIMIZED, where ShowWindow goes on to activate the icon
  // itself.
  if (activateNext && IsTopLevel(*w) && s.active == w->handle) ActivateNext(w);
}

void Maximize(Window* w) {
  if (w->style & WS_MAXIMIZE) return;
  if ((w->style & WS_MINIMIZE) == 0) w->normalRect = w->rect;
  // Measured as a normal window, so that its frame is known.
  const DWORD style = w->style;
  w->style &= ~WS_MINIMIZE;
  const RECT next = MaximizedRect(*w);
  // Put back so that the exposure scope in Place starts from the window's real state.
  w->style = style;
  Place(w, WS_MAXIMIZE, next);
}

// An icon made from a maximised window also goes back to the normal place, not to the maximised
// one.
void Restore(Window* w) {
  if ((w->style & (WS_MINIMIZE | WS_MAXIMIZE)) == 0) return;
  Place(w, 0, w->normalRect);
}

// Shifts a top-level window onto the screen without changing its size: on a screen 640 wide, a
// width of 200 at left 600 moves to 440. One as wide as the screen or wider starts at 0. Child
// windows pass unchanged.
RECT Reachable(const Window& w, const RECT& r) {
  if (!IsTopLevel(w)) return r;
  const System& s = sys();
  const auto inside = [](LONG from, LONG size, LONG screen) {
    if (size >= screen) return LONG{0};
    return std::clamp(from, LONG{0}, screen - size);
  };
  const LONG width = r.right - r.left, height = r.bottom - r.top;
  const LONG left = inside(r.left, width, s.screen.width);
  const LONG top = inside(r.top, height, s.screen.height);
  return RECT{left, top, left + width, top + height};
}

void KeepReachable(Window* w) {
  const RECT inside = Reachable(*w, w->rect);
  if (inside == w->rect) return;
  MoveWindow(w->handle, inside.left, inside.top, inside.right - inside.left, inside.bottom - inside.top, TRUE);
}

}  // namespace host::window

namespace host {

using namespace window;

BOOL ShowWindow(HWND hwnd, int command) {
  Window* w = Find(hwnd);
  if (w == nullptr || w->isDesktop) return FALSE;
  Pin pin(w);
  if (command == SW_HIDE) return Hide(w);
  BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  if (!wasVisible) {
    Call(w, WM_SHOWWINDOW, TRUE, 0);
    if (w->dead) return FALSE;
    // The scope closes with this block, before the switch places the window.
    ExposureScope scope;
    w->style |= WS_VISIBLE;
  }
  switch (command) {
    case SW_MINIMIZE: Minimize(w, true); return wasVisible;
    case SW_SHOWMINIMIZED: Minimize(w, false); break;
    case SW_SHOWMAXIMIZED: Maximize(w); break;
    case SW_RESTORE: Restore(w); break;
  }
  if (w->dead) return wasVisible;
  if (IsTopLevel(*w) && Activates(command) && (w->style & WS_DISABLED) == 0) Activate(w, WA_ACTIVE);
  return wasVisible;
}

BOOL IsIconic(HWND hwnd) {
  Window* w = Find(hwnd);
  return w != nullptr && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
  Window* w = Find(hwnd);
  return w != nullptr && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = Find(hwnd);
  return w != nullptr && IsShown(*w) ? TRUE : FALSE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  // Whatever repaint says, what the move uncovers is painted again: the
  // screen never keeps pixels of a window that is no longer there.
  (void)repaint;
  Window* w = Find(hwnd);
  if (w == nullptr || w->isDesktop) return FALSE;
  // A negative size counts as 0: x 100 with width -5 gives a right edge of 100, before Reachable
  // shifts it.
  const RECT next = Reachable(*w, RECT{x, y, x + std::max(0, width), y + std::max(0, height)});
  if (next == w->rect) return TRUE;
  RECT oldRect = w->rect;
  RECT oldClient = ClientLocalRect(*w);
  {
    ExposureScope scope;
    w->rect = next;
  }
  SendMoveAndSize(w, oldRect, oldClient);
  return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  // Equal sides mean no change: enabling with wasDisabled FALSE, or disabling with wasDisabled
  // TRUE. No WM_ENABLE is sent then.
  if ((enable != FALSE) == (wasDisabled == FALSE)) return wasDisabled;
  Pin pin(w);
  System& s = sys();
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    // The bit is set first, so handlers run by SetFocus already see the window disabled. Focus and
    // capture are withdrawn from descendants too, which could otherwise still receive input.
    w->style |= WS_DISABLED;
    if (Window* f = Find(s.focus); f != nullptr && IsSelfOrAncestor(w, f)) SetFocus(0);
    if (Window* c = Find(s.capture); c != nullptr && IsSelfOrAncestor(w, c)) s.capture = 0;
  }
  Call(w, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = Find(hwnd);
  return w != nullptr && (w->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

}  // namespace host
