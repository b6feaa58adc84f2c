// Places where the dialog and menu code plugs into the window system
// without the window system knowing about it.
#pragma once

#include <vector>

#include "host/types.h"

namespace host::detail {

// The menu bar of a top-level window that has a menu. Without hooks the bar
// is left blank and clicks on it do nothing.
struct MenuBarHooks {
  // Loads the menu a window class names (LoadMenu), for windows created
  // without one.
  HMENU (*load)(HINSTANCE instance, const char* name) = nullptr;
  // Height of the bar in pixels, including its bottom line.
  int (*height)(HWND window, HMENU menu) = nullptr;
  // Draws the bar into bar (window coordinates of dc, which is clipped to
  // the window's visible non-client area).
  void (*paint)(HWND window, HMENU menu, HDC dc, const RECT& bar) = nullptr;
  // The left button went down on the bar at screen point p (WM_NCLBUTTONDOWN
  // with HTMENU reaching DefWindowProc).
  void (*press)(HWND window, HMENU menu, POINT screen) = nullptr;
  // WM_SYSKEYDOWN / WM_SYSCHAR reaching DefWindowProc of a window with a
  // menu. Returns true when it took the key.
  bool (*key)(HWND window, HMENU menu, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
  // The window's system menu is to open below its system-menu box (above
  // its icon when it is minimised): by a key (its first item highlighted),
  // or by a press at pressTime (a second press on the box soon after is a
  // double-click). Runs until the menu closes.
  void (*systemMenu)(HWND window, bool byKey, DWORD pressTime) = nullptr;
};
void SetMenuBarHooks(const MenuBarHooks& hooks);
// The window whose system menu is open now (0: none): its box shows pressed.
void ShowSystemMenuOpen(HWND window);

// The children of a window, topmost first (for children that is the order
// they were made in: a dialog's tab order).
std::vector<HWND> ChildWindows(HWND parent);

// The character a WM_KEYDOWN / WM_SYSKEYDOWN will type through
// TranslateMessage (0: none). It rides in the bits above the usual 32 of
// lParam.
char32_t KeyMessageCharacter(LPARAM lParam);
LPARAM WithKeyMessageCharacter(LPARAM lParam, char32_t character);

}  // namespace host::detail
