// Moving a window by its caption, sizing it by its frame, and pressing its
// close box. A state machine on the input that follows the press, so that
// it works the same whether the program waits in GetMessage or polls with
// PeekMessage; the window moves as the mouse does.
#include <algorithm>

#include "host/window/state.h"

namespace host::window {
namespace {

bool MovesLeft(LRESULT hit) { return hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT; }
bool MovesRight(LRESULT hit) { return hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT; }
bool MovesTop(LRESULT hit) { return hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT; }
bool MovesBottom(LRESULT hit) { return hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT; }

POINT ClampToScreen(POINT p) {
  const auto& screen = sys().screen;
  return {std::clamp(p.x, 0, std::max(0, screen.width - 1)), std::clamp(p.y, 0, std::max(0, screen.height - 1))};
}

RECT Tracked(const Window& w, const DragState& d, POINT p) {
  int dx = p.x - d.start.x;
  int dy = p.y - d.start.y;
  RECT r = d.startRect;
  if (d.hit == HTCAPTION) return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  if (MovesLeft(d.hit)) r.left += dx;
  if (MovesRight(d.hit)) r.right += dx;
  if (MovesTop(d.hit)) r.top += dy;
  if (MovesBottom(d.hit)) r.bottom += dy;
  // The platform's minimum tracking size, and never less than the caption
  // and the menu bar as they lie now.
  Layout l = LayoutOf(w);
  int minWidth = GetSystemMetrics(SM_CXMINTRACK);
  int minHeight = std::max(GetSystemMetrics(SM_CYMINTRACK), static_cast<int>(l.client.top + l.frame));
  // Too small: the edge that moves stops; the other one stays.
  if (r.right - r.left < minWidth) {
    if (MovesLeft(d.hit)) {
      r.left = r.right - minWidth;
    } else {
      r.right = r.left + minWidth;
    }
  }
  if (r.bottom - r.top < minHeight) {
    if (MovesTop(d.hit)) {
      r.top = r.bottom - minHeight;
    } else {
      r.bottom = r.top + minHeight;
    }
  }
  return r;
}

void MoveTo(Window* w, const RECT& r) {
  MoveWindow(w->handle, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void End() {
  System& s = sys();
  if (s.capture == s.drag.hwnd) s.capture = 0;
  s.drag = DragState{};
}

}  // namespace

void StartTracking(Window* w, LRESULT hit) {
  System& s = sys();
  // The press that would start it is already over.
  if (!s.keys[VK_LBUTTON]) return;
  s.drag.hwnd = w->handle;
  s.drag.hit = hit;
  s.drag.start = s.mouse;
  s.drag.startRect = w->rect;
  s.capture = w->handle;
}

void CancelTracking() { End(); }

bool TrackingInput(const InputEvent& e) {
  System& s = sys();
  if (s.drag.hwnd == 0) return false;
  Window* w = Find(s.drag.hwnd);
  if (w == nullptr) {
    End();
    return false;
  }
  DragState d = s.drag;
  switch (e.type) {
    case InputEvent::Type::MouseMove:
      s.mouse = {e.x, e.y};
      if (d.hit != HTCLOSE) MoveTo(w, Tracked(*w, d, ClampToScreen(s.mouse)));
      return true;
    case InputEvent::Type::MouseUp:
      s.mouse = {e.x, e.y};
      if (e.button != MouseButton::Left) return true;
      s.keys[VK_LBUTTON] = false;
      End();
      if (d.hit == HTCLOSE && HitTest(*w, s.mouse) == HTCLOSE) {
        Call(w, WM_SYSCOMMAND, SC_CLOSE, MAKEPOINTLPARAM(e.x, e.y));
      }
      return true;
    case InputEvent::Type::MouseDown: return true;
    case InputEvent::Type::KeyDown:
      // Esc puts the window back where it was.
      if (e.key != VK_ESCAPE) return false;
      End();
      MoveTo(w, d.startRect);
      return true;
    case InputEvent::Type::KeyUp:
    case InputEvent::Type::Text:
    case InputEvent::Type::Resize:
    case InputEvent::Type::CloseScreen: return false;
  }
  return false;
}

}  // namespace host::window
