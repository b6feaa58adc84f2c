// Choosing from a window's menu bar. Like the host's own menus, a choice
// runs a loop of its own until the menu closes: the window keeps the mouse
// (clicks elsewhere close the menu and go no further), keys go to the menu
// and nothing reaches the program's accelerators or dialogs meanwhile. The
// chosen item's WM_COMMAND (lParam 0) goes to the window once the menu has
// closed. While the loop has nothing to do it sends WM_ENTERIDLE
// (MSGF_MENU) to the window.
#pragma once

#include <cstddef>

#include "host/menu/menu_model.h"

namespace host::dialog {

// The menu being chosen from, or nullptr.
struct MenuSessionView {
  HWND window = 0;
  const MenuShape* shape = nullptr;
  const MenuTracker* tracker = nullptr;
  HWND popup = 0;                      // the open popup's window, 0 when none
  std::size_t popupFor = kNoMenuItem;  // the bar item whose popup it is
  POINT popupOrigin;                   // screen
  const PopupGeometry* popupGeometry = nullptr;
};
const MenuSessionView* CurrentMenuSession();

// How a choice starts.
void MenuPressedAt(HWND window, HMENU menu, POINT screen);  // a press on the bar
bool MenuKeyReached(HWND window, HMENU menu, UINT message, WPARAM wParam, LPARAM lParam);
// A window's system menu: its box's popup of window commands (Palauta,
// Siirrä, Muuta kokoa, Pienennä, Suurenna, Sulje), each chosen as a
// WM_SYSCOMMAND. A second press on the box within the double-click time of
// the press that opened it closes the window (restores it when minimised).
void OpenSystemMenu(HWND window, bool byKey, DWORD pressTime);

// The class of the popups' windows, which draw the session's open popup.
inline constexpr const char* kMenuPopupClassName = "#32768";
void RegisterMenuPopupClass();
// At the window system's start no menu is being chosen from.
void ForgetMenuSession();

}  // namespace host::dialog
