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

constexpr int kKeyStep = 8;  // pixels an arrow key moves a window or an edge

void MoveTo(Window* w, const RECT& r) {
  MoveWindow(w->handle, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void End() {
  System& s = sys();
  HWND was = s.drag.hwnd;
  LRESULT hit = s.drag.hit;
  if (s.capture == s.drag.hwnd) s.capture = 0;
  s.drag = DragState{};
  if (Window* w = Find(was); w != nullptr && (hit == HTMINBUTTON || hit == HTMAXBUTTON)) MarkFrameDirty(w);
}

bool IsBox(LRESULT hit) { return hit == HTMINBUTTON || hit == HTMAXBUTTON; }

// What a box does when the button comes up over it.
WPARAM BoxCommand(const Window& w, LRESULT hit) {
  if (hit == HTMINBUTTON) return SC_MINIMIZE;
  return (w.style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
}

// Sizing by the keyboard: the first arrow chooses the edge.
LRESULT EdgeOf(WORD key) {
  switch (key) {
    case VK_LEFT: return HTLEFT;
    case VK_RIGHT: return HTRIGHT;
    case VK_UP: return HTTOP;
  }
  return HTBOTTOM;
}

bool KeyboardInput(Window* w, const InputEvent& e) {
  System& s = sys();
  DragState& d = s.drag;
  switch (e.type) {
    case InputEvent::Type::KeyDown: break;
    case InputEvent::Type::MouseDown: End(); return true;
    case InputEvent::Type::MouseMove:
    case InputEvent::Type::MouseUp:
    case InputEvent::Type::Wheel:
    case InputEvent::Type::KeyUp:
    case InputEvent::Type::Text: return true;
    case InputEvent::Type::Resize:
    case InputEvent::Type::CloseScreen: return false;
  }
  if (e.key == VK_RETURN) {
    End();
    return true;
  }
  if (e.key == VK_ESCAPE) {
    const RECT back = d.startRect;
    End();
    MoveTo(w, back);
    return true;
  }
  if (e.key < VK_LEFT || e.key > VK_DOWN) return true;
  if (d.hit == HTBORDER) d.hit = EdgeOf(e.key);
  const int dx = e.key == VK_LEFT ? -kKeyStep : e.key == VK_RIGHT ? kKeyStep : 0;
  const int dy = e.key == VK_UP ? -kKeyStep : e.key == VK_DOWN ? kKeyStep : 0;
  s.mouse = {s.mouse.x + dx, s.mouse.y + dy};
  MoveTo(w, Tracked(*w, d, s.mouse));
  return true;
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
  s.drag.pressTime = s.lastPress.time;
  s.capture = w->handle;
}

void StartKeyboardTracking(Window* w, LRESULT hit) {
  System& s = sys();
  if (s.drag.hwnd != 0 || (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) != 0) return;
  s.drag = DragState{};
  s.drag.hwnd = w->handle;
  s.drag.hit = hit;
  s.drag.keyboard = true;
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
  if (s.drag.keyboard) return KeyboardInput(w, e);
  DragState d = s.drag;
  switch (e.type) {
    case InputEvent::Type::MouseMove:
      s.mouse = {e.x, e.y};
      if (IsBox(d.hit)) {
        MarkFrameDirty(w);  // the box shows pressed while the mouse is on it
        return true;
      }
      s.drag.moved = s.drag.moved || s.mouse.x != d.start.x || s.mouse.y != d.start.y;
      MoveTo(w, Tracked(*w, d, ClampToScreen(s.mouse)));
      return true;
    case InputEvent::Type::MouseUp:
      s.mouse = {e.x, e.y};
      if (e.button != MouseButton::Left) return true;
      s.keys[VK_LBUTTON] = false;
      d.moved = s.drag.moved;
      End();
      if (IsBox(d.hit) && HitTest(*w, s.mouse) == d.hit) {
        Call(w, WM_SYSCOMMAND, BoxCommand(*w, d.hit), MAKEPOINTLPARAM(e.x, e.y));
      }
      // A click on an icon, not a drag of it, opens its system menu; it
      // runs a loop of its own, so it opens from the queue, not from here.
      if (d.hit == HTCAPTION && !d.moved && (w->style & WS_MINIMIZE)) {
        PostMessage(w->handle, WM_SYSCOMMAND, SC_MOUSEMENU, static_cast<LPARAM>(d.pressTime));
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
    case InputEvent::Type::Wheel:
    case InputEvent::Type::Text:
    case InputEvent::Type::Resize:
    case InputEvent::Type::CloseScreen: return false;
  }
  return false;
}

}  // namespace host::window
