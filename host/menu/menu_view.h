// A window's menu as the bar and its popups see it: the shape read from
// the menu's data, where the bar's items lie on the screen, and how the
// bar and a popup are drawn (white, black text, the chosen item in the
// selection colour, check marks left of a popup item's text, grayed items
// grey). Popups inside popups are shown grayed: this menu bar opens one
// level.
#pragma once

#include <cstddef>
#include <vector>

#include "host/menu/menu_model.h"

namespace host::dialog {

inline constexpr int kMenuRowHeight = 18;
inline constexpr int kMenuItemHeight = 18;
inline constexpr int kMenuSeparatorHeight = 8;

MenuShape ShapeOfMenu(HMENU bar);
int MenuTextWidthOf(std::string_view shown);

// The bar's height for a window, its bottom line included.
int MenuBarHeightOf(HWND window, HMENU menu);
// The bar in screen coordinates, and its items there (empty when the
// window shows no bar).
RECT MenuBarScreenRect(HWND window);
std::vector<RECT> MenuBarItemRects(HWND window, const MenuShape& shape);
PopupGeometry MenuPopupGeometry(const std::vector<MenuItemView>& items);

// highlighted: kNoMenuItem for none.
void PaintMenuBarItems(HDC dc, const RECT& bar, const MenuShape& shape, std::size_t highlighted);
void PaintMenuPopup(HDC dc, const std::vector<MenuItemView>& items, const PopupGeometry& geometry,
                    std::size_t highlighted);

}  // namespace host::dialog
