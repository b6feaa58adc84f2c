// What a window does with a message its procedure leaves alone.
#include <algorithm>

#include "host/detail/utf8.h"
#include "host/gdi.h"
#include "host/window/state.h"

namespace host::window {
namespace {

constexpr WPARAM kCommandMask = 0xFFF0;

bool IsSizingHit(LRESULT hit) { return hit >= HTLEFT && hit <= HTBOTTOMRIGHT; }

const char* SizeCursor(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT: return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM: return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return IDC_SIZENESW;
  }
  return IDC_ARROW;
}

LRESULT SetCursorFor(Window* w, WPARAM wParam, LPARAM lParam) {
  // A parent may choose the cursor for its children first.
  if (!IsTopLevel(*w) && w->parent != nullptr && !w->parent->isDesktop) {
    if (Call(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
  }
  if (static_cast<HWND>(wParam) != w->handle) return FALSE;
  auto hit = static_cast<short>(LOWORD(lParam));
  if (hit == HTCLIENT) {
    if (w->cls->wc.hCursor == 0) return FALSE;
    SetCursor(w->cls->wc.hCursor);
    return TRUE;
  }
  SetCursor(LoadCursor(0, SizeCursor(hit)));
  return TRUE;
}

LRESULT NonClientPress(Window* w, WPARAM hit, LPARAM lParam) {
  auto code = static_cast<LRESULT>(hit);
  if (code == HTCAPTION) return Call(w, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lParam);
  // SC_SIZE carries which edge in its low bits: 1 left ... 8 bottom right.
  if (IsSizingHit(code)) return Call(w, WM_SYSCOMMAND, SC_SIZE + (code - HTLEFT + 1), lParam);
  if (code == HTSYSMENU) {
    OpenSystemMenu(w, false, GetMessageTime());
    return 0;
  }
  if (code == HTMINBUTTON || code == HTMAXBUTTON) {
    StartTracking(w, code);
    MarkFrameDirty(w);
    return 0;
  }
  if (code == HTMENU && MenuHooks().press != nullptr) {
    MenuHooks().press(w->handle, w->menu, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  }
  return 0;
}

// A double-click on the system-menu box closes, on an icon restores, and on
// the caption of a window that can be maximised maximises or restores it;
// anywhere else it is a press as the first one was.
LRESULT NonClientDoubleClick(Window* w, WPARAM hit, LPARAM lParam) {
  auto code = static_cast<LRESULT>(hit);
  if (w->style & WS_MINIMIZE) return Call(w, WM_SYSCOMMAND, SC_RESTORE, lParam);
  if (code == HTSYSMENU) return Call(w, WM_SYSCOMMAND, SC_CLOSE, lParam);
  if (code == HTCAPTION && (w->style & WS_MAXIMIZEBOX)) {
    return Call(w, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
  }
  return NonClientPress(w, hit, lParam);
}

// The captioned child whose system menu Alt+- opens: the one the key came
// from or lies in, else the one drawn active.
Window* SystemMenuChild(Window* w) {
  auto wanted = [](const Window* c) {
    return c != nullptr && !IsTopLevel(*c) && (c->style & WS_CAPTION) == WS_CAPTION && (c->style & WS_SYSMENU);
  };
  Window* top = TopLevelOf(w);
  // The key travels up from the focus to the top-level window's default.
  Window* focus = Find(sys().focus);
  for (Window* from : {w, focus}) {
    if (from == nullptr || TopLevelOf(from) != top) continue;
    for (Window* c = from; c != nullptr && !c->isDesktop; c = c->parent) {
      if (wanted(c)) return c;
    }
  }
  for (Window* c = top != nullptr ? top->activeChild : nullptr; c != nullptr; c = c->activeChild) {
    if (wanted(c)) return c;
  }
  return nullptr;
}

// Alt+Space opens the top-level window's system menu and Alt+- a child's.
bool SystemMenuKey(Window* w, WPARAM character) {
  if (character == ' ') {
    Window* top = TopLevelOf(w);
    if (top != nullptr && (top->style & WS_SYSMENU)) Call(top, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    return true;
  }
  if (character != '-') return false;
  if (Window* child = SystemMenuChild(w)) Call(child, WM_SYSCOMMAND, SC_KEYMENU, '-');
  return true;
}

LRESULT SysCommand(Window* w, WPARAM wParam, LPARAM lParam) {
  const WPARAM low = wParam & 0xF;
  switch (wParam & kCommandMask) {
    case SC_MOVE:
      // From the system menu (no low bits) the arrow keys move it.
      if (low == 0) {
        StartKeyboardTracking(w, HTCAPTION);
      } else {
        StartTracking(w, HTCAPTION);
      }
      return 0;
    case SC_SIZE:
      if (low == 0) {
        StartKeyboardTracking(w, HTBORDER);
      } else if (low <= 8) {
        StartTracking(w, HTLEFT + static_cast<LRESULT>(low) - 1);
      }
      return 0;
    case SC_MINIMIZE: Minimize(w, true); return 0;
    case SC_MAXIMIZE: Maximize(w); return 0;
    case SC_RESTORE: {
      const bool wasIconic = (w->style & WS_MINIMIZE) != 0;
      Restore(w);
      if (!wasIconic || w->dead) return 0;
      if (IsTopLevel(*w)) Activate(w, WA_ACTIVE);
      // The icon had the focus itself; the window hands it on again (a
      // dialog to its control).
      if (!w->dead && sys().focus == w->handle) {
        sys().focus = 0;
        SetFocus(w->handle);
      }
      return 0;
    }
    case SC_CLOSE: Call(w, WM_CLOSE, 0, 0); return 0;
    case SC_MOUSEMENU: OpenSystemMenu(w, false, static_cast<DWORD>(lParam)); return 0;
    case SC_KEYMENU:
      if (lParam == ' ' || lParam == '-') OpenSystemMenu(w, true, 0);
      return 0;
  }
  return 0;
}

LRESULT GetText(const Window& w, WPARAM size, LPARAM lParam) {
  return static_cast<LRESULT>(detail::CopyUtf8ToBuffer(w.text, reinterpret_cast<char*>(lParam), size));
}

LRESULT EraseBackground(const Window& w, HDC dc) {
  HBRUSH brush = w.cls->wc.hbrBackground;
  if (brush == 0) return 0;
  RECT client = ClientLocalRect(w);
  FillRect(dc, &client, brush);
  return 1;
}

bool MenuKey(Window* w, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto& hooks = MenuHooks();
  if (hooks.key == nullptr || w->menu == 0 || !IsTopLevel(*w)) return false;
  return hooks.key(w->handle, w->menu, message, wParam, lParam);
}

}  // namespace

void OpenSystemMenu(Window* w, bool byKey, DWORD pressTime) {
  if ((w->style & WS_SYSMENU) == 0 || MenuHooks().systemMenu == nullptr) return;
  MenuHooks().systemMenu(w->handle, byKey, pressTime);
}

const detail::MenuBarHooks& MenuHooks() { return MutableMenuHooks(); }

detail::MenuBarHooks& MutableMenuHooks() {
  static detail::MenuBarHooks hooks;
  return hooks;
}

}  // namespace host::window

namespace host::detail {
void SetMenuBarHooks(const MenuBarHooks& hooks) { window::MutableMenuHooks() = hooks; }

void ShowSystemMenuOpen(HWND hwnd) {
  window::System& s = window::sys();
  if (s.systemMenuOpen == hwnd) return;
  for (HWND h : {s.systemMenuOpen, hwnd}) {
    if (window::Window* w = window::Find(h)) window::MarkFrameDirty(w);
  }
  s.systemMenuOpen = hwnd;
}
}  // namespace host::detail

namespace host {

using namespace window;

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_NCHITTEST: return HitTest(*w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT: PaintNonClient(w); return 0;
    case WM_NCACTIVATE:
      w->ncActive = wParam != FALSE;
      MarkFrameDirty(w);
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(hwnd);
      return 0;
    case WM_MOUSEACTIVATE:
      // A child lets its parent decide first.
      if (!IsTopLevel(*w) && w->parent != nullptr && !w->parent->isDesktop) {
        if (LRESULT parent = Call(w->parent, WM_MOUSEACTIVATE, wParam, lParam)) return parent;
      }
      return MA_ACTIVATE;
    case WM_MOUSEWHEEL:
      // A child that does not scroll leaves the wheel to what holds it.
      if (!IsTopLevel(*w) && w->parent != nullptr && !w->parent->isDesktop) {
        return Call(w->parent, WM_MOUSEWHEEL, wParam, lParam);
      }
      return 0;
    case WM_SETCURSOR: return SetCursorFor(w, wParam, lParam);
    case WM_NCLBUTTONDOWN: return NonClientPress(w, wParam, lParam);
    case WM_NCLBUTTONDBLCLK: return NonClientDoubleClick(w, wParam, lParam);
    case WM_SYSCOMMAND: return SysCommand(w, wParam, lParam);
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_ERASEBKGND: return EraseBackground(*w, static_cast<HDC>(wParam));
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_GETTEXT: return GetText(*w, wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETTEXT:
      w->text = lParam != 0 ? reinterpret_cast<const char*>(lParam) : "";
      MarkFrameDirty(w);
      return TRUE;
    case WM_SYSKEYDOWN:
      if (MenuKey(w, message, wParam, lParam)) return 0;
      if (wParam == 0x73 && IsTopLevel(*w)) Call(w, WM_SYSCOMMAND, SC_CLOSE, 0);  // Alt+F4
      return 0;
    case WM_SYSCHAR:
      if (SystemMenuKey(w, wParam)) return 0;
      MenuKey(w, message, wParam, lParam);
      return 0;
  }
  return 0;
}

}  // namespace host
