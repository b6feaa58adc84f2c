// Keyboard focus, the active window, the captioned child drawn active,
// and mouse capture.
#include "host/window/state.h"

namespace host::window {
namespace {

bool CanActivate(const Window* w, const Window* leaving) {
  if (w == nullptr || w == leaving || w->destroying || !IsShown(*w)) return false;
  if (w->style & WS_DISABLED) return false;
  for (const Window* o = Find(w->owner); o != nullptr; o = Find(o->owner)) {
    if (o == leaving) return false;
  }
  return true;
}

// Who becomes active when `leaving` goes: its owner, else the topmost
// window that can.
Window* NextActive(Window* leaving) {
  Window* owner = Find(leaving->owner);
  if (CanActivate(owner, leaving)) return owner;
  for (Window* top : sys().desktop->children) {
    if (CanActivate(top, leaving)) return top;
  }
  return nullptr;
}

void KillFocusInside(Window* w) {
  System& s = sys();
  Window* f = Find(s.focus);
  if (f == nullptr || !IsSelfOrAncestor(w, f)) return;
  s.focus = 0;
  Call(f, WM_KILLFOCUS, 0, 0);
}

}  // namespace

void Activate(Window* top, WORD how) {
  System& s = sys();
  Window* old = Find(s.active);
  if (top != nullptr && (top->style & WS_DISABLED)) return;
  if (top == old) {
    if (top != nullptr) {
      ExposureScope scope;
      Raise(top);
    }
    return;
  }
  s.active = top != nullptr ? top->handle : 0;
  if (old != nullptr) {
    Pin pin(old);
    Call(old, WM_NCACTIVATE, FALSE, 0);
    Call(old, WM_ACTIVATE, WA_INACTIVE, top != nullptr ? top->handle : 0);
    if (top == nullptr) KillFocusInside(old);
  }
  if (top == nullptr || top->dead) return;
  Pin pin(top);
  {
    ExposureScope scope;
    Raise(top);
  }
  Call(top, WM_NCACTIVATE, TRUE, 0);
  Call(top, WM_ACTIVATE, how, old != nullptr ? old->handle : 0);
  if (top->dead || s.active != top->handle) return;
  // A window that took the activation without choosing a focus gets it.
  Window* f = Find(s.focus);
  if (f == nullptr || TopLevelOf(f) != top) SetFocus(top->handle);
}

// With no other window to take it, the activation stays where it is.
void ActivateNext(Window* leaving) {
  if (Window* next = NextActive(leaving)) Activate(next, WA_ACTIVE);
}

void MarkActiveChild(Window* clicked) {
  for (Window* w = clicked; w != nullptr && !IsTopLevel(*w) && !w->isDesktop; w = w->parent) {
    if ((w->style & WS_CAPTION) != WS_CAPTION) continue;
    Window* parent = w->parent;
    if (parent->activeChild == w) continue;
    Window* old = parent->activeChild;
    parent->activeChild = w;
    Pin pin(w);
    if (old != nullptr) Call(old, WM_NCACTIVATE, FALSE, 0);
    Call(w, WM_NCACTIVATE, TRUE, 0);
    if (w->dead) return;
    ExposureScope scope;
    Raise(w);
  }
}

void WindowGoing(Window* w) {
  System& s = sys();
  if (Window* d = Find(s.drag.hwnd); d != nullptr && IsSelfOrAncestor(w, d)) CancelTracking();
  if (Window* c = Find(s.capture); c != nullptr && IsSelfOrAncestor(w, c)) s.capture = 0;
  KillFocusInside(w);
  if (w->parent != nullptr && w->parent->activeChild == w) w->parent->activeChild = nullptr;
  if (Window* a = Find(s.active); a != nullptr && IsSelfOrAncestor(w, a)) Activate(NextActive(a), WA_ACTIVE);
}

}  // namespace host::window

namespace host {

using namespace window;

HWND SetFocus(HWND hwnd) {
  EnsureRunning();
  System& s = sys();
  HWND old = s.focus;
  Window* w = nullptr;
  if (hwnd != 0) {
    w = Find(hwnd);
    if (w == nullptr || w->isDesktop) return 0;
  }
  if (hwnd == old) return old;
  if (w != nullptr) {
    Window* top = TopLevelOf(w);
    if (top != nullptr && s.active != top->handle) {
      Activate(top, WA_ACTIVE);
      w = Find(hwnd);
      if (w == nullptr || s.focus == hwnd) return old;
    }
  }
  HWND previous = s.focus;
  s.focus = hwnd;
  if (Window* p = Find(previous)) Call(p, WM_KILLFOCUS, hwnd, 0);
  if (w != nullptr && s.focus == hwnd && !w->dead) Call(w, WM_SETFOCUS, previous, 0);
  return old;
}

HWND GetFocus() { return Find(sys().focus) != nullptr ? sys().focus : 0; }

HWND GetActiveWindow() { return Find(sys().active) != nullptr ? sys().active : 0; }

HWND SetActiveWindow(HWND hwnd) {
  EnsureRunning();
  HWND previous = GetActiveWindow();
  Window* top = TopLevelOf(Find(hwnd));
  if (top == nullptr || !IsShown(*top)) return 0;
  Activate(top, WA_ACTIVE);
  return previous;
}

HWND SetCapture(HWND hwnd) {
  System& s = sys();
  HWND previous = GetCapture();
  Window* w = Find(hwnd);
  if (w == nullptr || w->isDesktop) return previous;
  s.capture = hwnd;
  return previous;
}

void ReleaseCapture() {
  System& s = sys();
  // The window system's own drag keeps the capture, and takes it back from
  // a window that took it meanwhile (a menu opened with a key): else the
  // drag's end, which lets go only of its own, would leave it there.
  if (s.drag.hwnd != 0) {
    s.capture = s.drag.hwnd;
    return;
  }
  s.capture = 0;
}

HWND GetCapture() { return Find(sys().capture) != nullptr ? sys().capture : 0; }

}  // namespace host
