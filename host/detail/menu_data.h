// Menus as data: what the menu bar and popup code of the window system
// read to draw and track a menu. The items are read-only here; they change
// through AppendMenu, CheckMenuItem and EnableMenuItem.
#pragma once

#include <string>
#include <vector>

#include "host/types.h"

namespace host {
struct MenuTemplate;
}

namespace host::detail {

struct MenuItem {
  std::string text;  // UTF-8 with its "&" mnemonic marks; empty for separators
  UINT id = 0;       // command identifier; 0 for separators and popups
  UINT flags = 0;    // MF_STRING/MF_POPUP/MF_SEPARATOR with MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_HELP, breaks
  HMENU popup = 0;   // the popup an MF_POPUP item opens
};

struct MenuData {
  bool isPopup = false;  // made by CreatePopupMenu
  std::vector<MenuItem> items;
};

// nullptr for anything but a live menu handle.
const MenuData* GetMenuData(HMENU menu);

// A menu bar built from a template, popups and all (what LoadMenu returns);
// 0 when the handle table is full.
HMENU CreateMenuFromTemplate(const MenuTemplate& menu);

}  // namespace host::detail
