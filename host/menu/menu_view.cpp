/*
 * Reads a menu's data into a MenuShape, works out where the bar's and popups' items lie, and
 * paints them. ShapeOfMenu copies texts, flags and identifiers, so a shape does not follow later
 * changes to the menu and has to be read again. Bar layouts start at (0, 0) and are shifted by the
 * bar's corner both for hit testing and for painting; the two agree as long as they are given the
 * same width and shape. Popup geometry stays relative to the popup's own corner.
 */
#include "host/menu/menu_view.h"

#include <algorithm>
#include <string>

#include "host/controls/mnemonic.h"
#include "host/controls/paint_tools.h"
#include "host/detail/menu_data.h"
#include "host/gdi.h"
#include "host/user.h"

namespace host::dialog {
namespace {

using namespace paint;

MenuItemView ViewOf(const detail::MenuItem& item, bool inPopup) {
  UINT flags = item.flags;
  // A popup inside a popup cannot be opened here: shown, never chosen.
  if (inPopup && (flags & MF_POPUP)) flags |= MF_GRAYED;
  return {item.text, flags, item.id};
}

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so a plain captioned window has both bits and
// counts as thin. WS_DLGFRAME makes a thick frame only without WS_BORDER.
bool ThickFrame(DWORD style, DWORD exStyle) {
  if (style & WS_THICKFRAME) return true;
  if (exStyle & WS_EX_DLGMODALFRAME) return true;
  return (style & WS_DLGFRAME) != 0 && (style & WS_BORDER) == 0;
}

// The bar is as wide as the window inside its frame. Measured from the
// window's style, not from its client area, which depends on the bar.
int BarWidth(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLong(window, GWL_EXSTYLE));
  const int frame = ThickFrame(style, exStyle) ? GetSystemMetrics(SM_CXFRAME)
                    : (style & WS_BORDER)      ? GetSystemMetrics(SM_CXBORDER)
                                               : 0;
  // A window 200 wide with a frame of 4 has a bar of 192. The floor of 1 keeps the width positive
  // for very narrow windows.
  return std::max(1, static_cast<int>(r.right - r.left) - 2 * frame);
}

COLORREF ItemText(const MenuItemView& item, bool highlighted) {
  // Grey wins over the highlight, so a disabled item under the selection keeps its grey text.
  if (item.flags & (MF_GRAYED | MF_DISABLED)) return kGrayText;
  return highlighted ? kSelectedText : kText;
}

// A small tick, as a check box shows it, left of the item's text.
void Tick(HDC dc, int x, int y, COLORREF colour) {
  // Columns one pixel wide and two high: three step down to the right, then four climb, giving a
  // mark 7 wide and 6 high.
  for (int i = 0; i <= 2; ++i) Fill(dc, {x + i, y + 3 + i, x + 1 + i, y + 5 + i}, colour);
  for (int i = 1; i <= 4; ++i) Fill(dc, {x + 2 + i, y + 5 - i, x + 3 + i, y + 7 - i}, colour);
}

// Compares only text and flags; a changed identifier or popup does not make the remembered height
// stale.
bool SameItems(const std::vector<MenuItemView>& views, const detail::MenuData& data) {
  if (views.size() != data.items.size()) return false;
  for (std::size_t i = 0; i < views.size(); ++i) {
    // As ViewOf shows a bar item: text and flags as they are.
    if (views[i].text != data.items[i].text || views[i].flags != data.items[i].flags) return false;
  }
  return true;
}

}  // namespace

MenuShape ShapeOfMenu(HMENU bar) {
  MenuShape shape;
  const detail::MenuData* data = detail::GetMenuData(bar);
  if (data == nullptr) return shape;
  for (const detail::MenuItem& item : data->items) {
    shape.bar.push_back(ViewOf(item, false));
    std::vector<MenuItemView> popup;
    if (const detail::MenuData* sub = (item.flags & MF_POPUP) ? detail::GetMenuData(item.popup) : nullptr) {
      for (const detail::MenuItem& entry : sub->items) popup.push_back(ViewOf(entry, true));
    }
    // Pushed for an item without a popup too, so that popups[i] belongs to bar[i].
    shape.popups.push_back(std::move(popup));
  }
  return shape;
}

int MenuTextWidthOf(std::string_view shown) {
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, GetDialogFont());
  SIZE size;
  GetTextExtentPoint(dc, shown.data(), static_cast<int>(shown.size()), &size);
  // The old font goes back before the DC is deleted, so the dialog font is not left selected in
  // it.
  SelectObject(dc, old);
  DeleteDC(dc);
  return size.cx;
}

int MenuBarHeightOf(HWND window, HMENU menu) {
  // Every client position of a window with a bar asks for its height, and
  // laying the bar out measures its texts: the last answer stands while the
  // bar's items and width stay the same.
  struct Last {
    std::vector<MenuItemView> bar;
    // BarWidth is at least 1, so -1 matches no window and the first call does the layout.
    int width = -1;
    int height = 0;
  };
  static Last last;
  const detail::MenuData* data = detail::GetMenuData(menu);
  const int width = BarWidth(window);
  if (data != nullptr && width == last.width && SameItems(last.bar, *data)) return last.height;
  const MenuShape shape = ShapeOfMenu(menu);
  // The extra pixel is the line under the bar, which PaintMenuBarItems draws in the last row of
  // the bar.
  const int height = LayoutMenuBar(shape.bar, width, MenuTextWidthOf, kMenuRowHeight).height + 1;
  last = {shape.bar, width, height};
  return height;
}

RECT MenuBarScreenRect(HWND window) {
  HMENU menu = GetMenu(window);
  if (menu == 0 || !IsWindowVisible(window)) return {};
  RECT client;
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // The bar sits directly on top of the client area, so it is measured upwards from the client's
  // origin.
  return {origin.x, origin.y - MenuBarHeightOf(window, menu), origin.x + client.right, origin.y};
}

std::vector<RECT> MenuBarItemRects(HWND window, const MenuShape& shape) {
  const RECT bar = MenuBarScreenRect(window);
  // Catches the empty rectangle of a hidden window or one without a menu.
  if (bar.right <= bar.left) return {};
  std::vector<RECT> items = LayoutMenuBar(shape.bar, bar.right - bar.left, MenuTextWidthOf, kMenuRowHeight).items;
  for (RECT& r : items) r = Offset(r, bar.left, bar.top);
  return items;
}

PopupGeometry MenuPopupGeometry(const std::vector<MenuItemView>& items) {
  return LayoutPopup(items, MenuTextWidthOf, kMenuItemHeight, kMenuSeparatorHeight);
}

void PaintMenuBarItems(HDC dc, const RECT& bar, const MenuShape& shape, std::size_t highlighted) {
  Fill(dc, bar, kWindow);
  Fill(dc, {bar.left, bar.bottom - 1, bar.right, bar.bottom}, kFrame);
  const auto items = LayoutMenuBar(shape.bar, bar.right - bar.left, MenuTextWidthOf, kMenuRowHeight).items;
  // highlighted may be kNoMenuItem, which equals no index and so lights nothing.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const RECT r = Offset(items[i], bar.left, bar.top);
    const bool lit = i == highlighted;
    if (lit) Fill(dc, r, kSelection);
    Text(dc, shape.bar[i].text.c_str(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE, ItemText(shape.bar[i], lit));
  }
}

void PaintMenuPopup(HDC dc, const std::vector<MenuItemView>& items, const PopupGeometry& geometry,
                    std::size_t highlighted) {
  const RECT all{0, 0, geometry.size.cx, geometry.size.cy};
  Fill(dc, all, kWindow);
  Frame(dc, all, kFrame);
  for (std::size_t i = 0; i < items.size() && i < geometry.items.size(); ++i) {
    const RECT& r = geometry.items[i];
    const MenuItemView& item = items[i];
    if (item.flags & MF_SEPARATOR) {
      // A separator is a one-pixel line at half height, and it is never lit.
      const int y = (r.top + r.bottom) / 2;
      Fill(dc, {r.left + 1, y, r.right - 1, y + 1}, kShadow);
      continue;
    }
    const bool lit = i == highlighted;
    if (lit) Fill(dc, r, kSelection);
    const COLORREF colour = ItemText(item, lit);
    // In a row 18 high the tick's y is top + 5, which centres its pixels closely on the row.
    if (item.flags & MF_CHECKED) Tick(dc, r.left + 4, r.top + (r.bottom - r.top) / 2 - 4, colour);
    const RECT text{r.left + kMenuCheckColumn, r.top, r.right, r.bottom};
    const std::size_t tab = item.text.find('\t');
    // Without a tab, find gives npos and substr returns the whole text. "Su&lje\tAlt+F4" is drawn
    // as Sulje on the left and Alt+F4 on the right.
    Text(dc, item.text.substr(0, tab).c_str(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE, colour);
    if (tab == std::string::npos) continue;
    const RECT key{text.left, r.top, r.right - kMenuPopupPadding, r.bottom};
    // The key's name is drawn without mnemonics, so an "&" in it would show as itself.
    Text(dc, item.text.substr(tab + 1).c_str(), key, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, colour);
  }
}

}  // namespace host::dialog
