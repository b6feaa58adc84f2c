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

}  // namespace

void SendMoveAndSize(Window* w, const RECT& oldRect, const RECT& oldClient) {
  Pin pin(w);
  Layout l = LayoutOf(*w);
  RECT client = ClientLocalRect(*w);
  if (oldRect.left != w->rect.left || oldRect.top != w->rect.top) {
    Call(w, WM_MOVE, 0, MAKEPOINTLPARAM(w->rect.left + l.client.left, w->rect.top + l.client.top));
  }
  if (!w->dead && !(client == oldClient)) {
    Call(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  }
}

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
    ExposureScope scope;
    w->style |= WS_VISIBLE;
  }
  if (IsTopLevel(*w) && Activates(command) && (w->style & WS_DISABLED) == 0) Activate(w, WA_ACTIVE);
  return wasVisible;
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

BOOL BringWindowToTop(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr || w->isDesktop) return FALSE;
  ExposureScope scope;
  Raise(w);
  return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if ((enable != FALSE) == (wasDisabled == FALSE)) return wasDisabled;
  Pin pin(w);
  System& s = sys();
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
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
