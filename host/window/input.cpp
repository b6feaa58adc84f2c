// Input events become messages when the queue is read, not when they
// arrive: the window under the mouse, the capture and the focus are those
// of the moment the program takes the input, as a user would expect after
// an earlier click closed or moved a window.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "host/detail/utf8.h"
#include "host/detail/window_hooks.h"
#include "host/window/state.h"

namespace host::window {
namespace {

constexpr WORD VK_MBUTTON_CODE = 0x04;
constexpr int kKeyCharacterShift = 32;
constexpr LPARAM kKeyCharacterMask = 0x1FFFFF;

WORD ButtonKey(MouseButton b) {
  switch (b) {
    case MouseButton::Left: return VK_LBUTTON;
    case MouseButton::Right: return VK_RBUTTON;
    case MouseButton::Middle: return VK_MBUTTON_CODE;
  }
  return VK_LBUTTON;
}

UINT ButtonMessage(MouseButton b, bool down) {
  switch (b) {
    case MouseButton::Left: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case MouseButton::Right: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case MouseButton::Middle: return down ? 0x0207u : 0x0208u;  // WM_MBUTTONDOWN, WM_MBUTTONUP
  }
  return WM_LBUTTONDOWN;
}

WPARAM MouseKeys() {
  const auto& k = sys().keys;
  WPARAM keys = 0;
  if (k[VK_LBUTTON]) keys |= MK_LBUTTON;
  if (k[VK_RBUTTON]) keys |= MK_RBUTTON;
  if (k[VK_SHIFT]) keys |= MK_SHIFT;
  if (k[VK_CONTROL]) keys |= MK_CONTROL;
  if (k[VK_MBUTTON_CODE]) keys |= 0x0010;  // MK_MBUTTON
  return keys;
}

// A disabled window takes no input: the mouse goes to its nearest enabled
// ancestor, and nowhere when a whole top-level window is disabled.
Window* EnabledTarget(Window* w) {
  Window* target = w;
  for (Window* a = w; a != nullptr && !a->isDesktop; a = a->parent) {
    if ((a->style & WS_DISABLED) == 0) continue;
    if (IsTopLevel(*a)) return nullptr;
    target = a->parent;
  }
  return target;
}

bool EnabledChain(const Window* w) {
  for (; w != nullptr && !w->isDesktop; w = w->parent) {
    if (w->style & WS_DISABLED) return false;
  }
  return true;
}

// The window a mouse event is for, and the hit-test code there.
Window* MouseTarget(POINT pt, LRESULT* hit) {
  System& s = sys();
  if (Window* c = Find(s.capture)) {
    *hit = HTCLIENT;
    return c;
  }
  Window* target = EnabledTarget(WindowAt(pt));
  while (target != nullptr) {
    HWND h = target->handle;
    *hit = Call(target, WM_NCHITTEST, 0, MAKEPOINTLPARAM(pt.x, pt.y));
    target = Find(h);
    if (target == nullptr || *hit != HTTRANSPARENT || IsTopLevel(*target) || target->isDesktop) break;
    target = target->parent;
  }
  if (target != nullptr && *hit == HTTRANSPARENT) *hit = HTCLIENT;
  return target;
}

// A second press of the left button soon after the first, at the same
// place of the same window's frame, is a double-click there. Only the frame
// has them: no class here asks for double-clicks in its client area.
bool IsDoubleClick(const Window& target, LRESULT hit, POINT pt, DWORD now) {
  const LastPress& last = sys().lastPress;
  return hit != HTCLIENT && last.hwnd == target.handle && last.hit == hit && now - last.time <= kDoubleClickTime &&
         std::abs(pt.x - last.at.x) <= kDoubleClickReach && std::abs(pt.y - last.at.y) <= kDoubleClickReach;
}

// A press activates its top-level window unless the window under it
// answers WM_MOUSEACTIVATE otherwise (a popup menu does). False when the
// press is to be eaten.
bool ClickActivates(Window* target, LRESULT hit, UINT clientMessage) {
  Window* top = TopLevelOf(target);
  if (top == nullptr) return true;
  LRESULT answer =
      Call(target, WM_MOUSEACTIVATE, top->handle, MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(clientMessage)));
  if (target->dead) return false;
  if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT) {
    Activate(top, WA_CLICKACTIVE);
    // A captioned child shows itself active only when its caption or frame
    // is pressed: a program that marks its own current child (in its
    // caption text) does so on that press, and the two must agree.
    if (!target->dead && hit != HTCLIENT) MarkActiveChild(target);
  }
  return !target->dead && answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

void Mouse(const InputEvent& e, UINT clientMessage, bool press) {
  System& s = sys();
  POINT pt{e.x, e.y};
  s.mouse = pt;
  LRESULT hit = HTNOWHERE;
  bool captured = Find(s.capture) != nullptr;
  Window* target = MouseTarget(pt, &hit);
  if (target == nullptr) return;
  Pin pin(target);
  if (press && !captured && !ClickActivates(target, hit, clientMessage)) return;
  if (!captured) {
    Call(target, WM_SETCURSOR, target->handle, MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(clientMessage)));
    if (target->dead) return;
  }
  if (target->isDesktop) return;
  if (press && clientMessage == WM_LBUTTONDOWN) {
    const DWORD now = NowTime();
    const bool twice = !captured && IsDoubleClick(*target, hit, pt, now);
    if (twice) clientMessage = WM_LBUTTONDBLCLK;
    // A third press starts a new pair.
    s.lastPress = twice ? LastPress{} : LastPress{target->handle, captured ? HTCLIENT : hit, pt, now};
  }
  if (hit == HTCLIENT) {
    POINT o = ClientOrigin(*target);
    QueueMessage(target->handle, clientMessage, MouseKeys(), MAKEPOINTLPARAM(pt.x - o.x, pt.y - o.y));
    return;
  }
  // The non-client messages sit 0x160 below their client twins.
  QueueMessage(target->handle, clientMessage - (WM_MOUSEMOVE - WM_NCMOUSEMOVE), static_cast<WPARAM>(hit),
               MAKEPOINTLPARAM(pt.x, pt.y));
}

// The wheel turns for the window under the pointer (or the one holding the
// mouse), as on today's desktops, and clicks nothing: nothing activates.
void Wheel(const InputEvent& e) {
  System& s = sys();
  POINT pt{e.x, e.y};
  s.mouse = pt;
  LRESULT hit = HTNOWHERE;
  Window* target = MouseTarget(pt, &hit);
  if (target == nullptr || target->isDesktop || e.notches == 0) return;
  const int delta = std::clamp(e.notches, -200, 200) * WHEEL_DELTA;
  QueueMessage(target->handle, WM_MOUSEWHEEL,
               static_cast<WPARAM>(
                   MAKELPARAM(static_cast<WORD>(MouseKeys()), static_cast<WORD>(static_cast<std::int16_t>(delta)))),
               MAKEPOINTLPARAM(pt.x, pt.y));
}

Window* KeyboardTarget() {
  System& s = sys();
  Window* target = Find(s.focus);
  if (target == nullptr) target = Find(s.active);
  if (target == nullptr || !EnabledChain(target)) return nullptr;
  return target;
}

void Key(const InputEvent& e, bool down) {
  System& s = sys();
  s.keys[e.key & 0xFF] = down;
  Window* target = KeyboardTarget();
  if (target == nullptr) return;
  bool alt = s.keys[VK_MENU] || e.key == VK_F10;
  UINT message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
  LPARAM lp = 1;
  if (alt) lp |= LPARAM{1} << 29;
  if (!down) lp |= LPARAM{3} << 30;
  if (down && !alt) lp = detail::WithKeyMessageCharacter(lp, e.character);
  QueueMessage(target->handle, message, e.key, lp);
}

void Resize(int width, int height) {
  System& s = sys();
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == s.screen.width && height == s.screen.height) return;
  s.screen.resize(width, height, kDesktopPixel);
  s.desktop->rect = {0, 0, width, height};
  ScreenResized();
  InvalidateAll(s.desktop, true);
  std::vector<HWND> tops;
  for (Window* top : s.desktop->children) tops.push_back(top->handle);
  for (HWND h : tops) {
    if (Window* w = Find(h)) KeepReachable(w);
  }
}

// Closing the whole screen asks the program's main windows to close, as
// their close boxes would; owned windows go with their owners. While a
// modal window keeps its owner disabled, the modal window is asked.
void CloseScreen() {
  std::vector<HWND> tops;
  for (Window* top : sys().desktop->children) {
    if (IsShown(*top) && top->owner == 0 && (top->style & WS_DISABLED) == 0) tops.push_back(top->handle);
  }
  if (tops.empty() && Find(sys().active) != nullptr) tops.push_back(sys().active);
  for (HWND h : tops) QueueMessage(h, WM_CLOSE, 0, 0);
}

}  // namespace

DWORD NowTime() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

bool TypeText(const InputEvent& e, std::size_t* at) {
  // A long text goes a piece at a time, each piece once the program has
  // taken the one before: every character of it as a message at once would
  // take many times the text's memory.
  constexpr std::size_t kPiece = 256;  // code points
  Window* target = KeyboardTarget();
  if (target == nullptr) {
    *at = e.text.size();
    return true;
  }
  for (std::size_t n = 0; n < kPiece && *at < e.text.size(); ++n) {
    const detail::Utf8Char c = detail::DecodeUtf8(e.text, *at);
    QueueMessage(target->handle, WM_CHAR, c.codePoint, 1);
    *at += c.length;
  }
  return *at >= e.text.size();
}

void TakeInput(const InputEvent& e) {
  System& s = sys();
  if (s.desktop == nullptr) return;
  if (TrackingInput(e)) return;
  switch (e.type) {
    case InputEvent::Type::MouseMove: Mouse(e, WM_MOUSEMOVE, false); return;
    case InputEvent::Type::MouseDown:
      s.keys[ButtonKey(e.button)] = true;
      Mouse(e, ButtonMessage(e.button, true), true);
      return;
    case InputEvent::Type::MouseUp:
      s.keys[ButtonKey(e.button)] = false;
      Mouse(e, ButtonMessage(e.button, false), false);
      return;
    case InputEvent::Type::Wheel: Wheel(e); return;
    case InputEvent::Type::KeyDown: Key(e, true); return;
    case InputEvent::Type::KeyUp: Key(e, false); return;
    case InputEvent::Type::Text: {
      std::size_t at = 0;
      while (!TypeText(e, &at)) {
      }
      return;
    }
    case InputEvent::Type::Resize: Resize(e.width, e.height); return;
    case InputEvent::Type::CloseScreen: CloseScreen(); return;
  }
}

bool PumpPresenter() {
  System& s = sys();
  if (!s.presenter) return false;
  bool any = false;
  InputEvent e;
  while (s.presenter->Poll(&e)) {
    s.input.push_back(e);
    any = true;
  }
  return any;
}

bool WaitForInput() {
  System& s = sys();
  Flush(true);
  if (s.source != nullptr) return s.source->Produce();
  if (!s.presenter) return false;
  InputEvent e;
  if (!s.presenter->Wait(&e)) return false;
  s.input.push_back(e);
  return true;
}

}  // namespace host::window

namespace host::detail {

char32_t KeyMessageCharacter(LPARAM lParam) {
  return static_cast<char32_t>((lParam >> window::kKeyCharacterShift) & window::kKeyCharacterMask);
}

LPARAM WithKeyMessageCharacter(LPARAM lParam, char32_t character) {
  LPARAM cleared = lParam & ~(window::kKeyCharacterMask << window::kKeyCharacterShift);
  return cleared | (static_cast<LPARAM>(character & window::kKeyCharacterMask) << window::kKeyCharacterShift);
}

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> out;
  window::Window* w = window::Find(parent);
  if (w == nullptr) return out;
  for (window::Window* c : w->children) out.push_back(c->handle);
  return out;
}

}  // namespace host::detail

namespace host {

short GetKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  return window::sys().keys[virtualKey] ? static_cast<short>(0x8000) : 0;
}

}  // namespace host
