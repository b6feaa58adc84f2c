// Menus from resource templates.
#include "host/detail/menu_data.h"
#include "host/resources.h"
#include "host/user.h"

namespace host::detail {
namespace {

bool Fill(HMENU menu, const std::vector<MenuItemTemplate>& items) {
  for (const MenuItemTemplate& item : items) {
    // An entry with no children is a plain item unless it is flagged MF_POPUP; then it still gets
    // a popup, an empty one.
    if (item.items.empty() && !(item.flags & MF_POPUP)) {
      if (!AppendMenu(menu, item.flags, item.id, item.text)) return false;
      continue;
    }
    HMENU popup = CreatePopupMenu();
    if (popup == 0) return false;
    if (!Fill(popup, item.items) || !AppendMenu(menu, item.flags | MF_POPUP, popup, item.text)) {
      // A popup that was not appended belongs to no menu, so it is destroyed here. Those already
      // appended go when the caller destroys their parent.
      DestroyMenu(popup);
      return false;
    }
  }
  return true;
}

}  // namespace

HMENU CreateMenuFromTemplate(const MenuTemplate& menu) {
  HMENU bar = CreateMenu();
  if (bar == 0) return 0;
  if (!Fill(bar, menu.items)) {
    DestroyMenu(bar);
    return 0;
  }
  return bar;
}

}  // namespace host::detail
