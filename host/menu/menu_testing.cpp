// What host/testing.h tells of the menus: the bar's items and the open
// popup as the menu session sees them.
#include "host/menu/menu_session.h"
#include "host/menu/menu_view.h"
#include "host/testing.h"
#include "host/user.h"

namespace host::testing {
namespace {

// Keeps one entry for each item, separators included, so positions match those in the popup.
std::vector<UINT> Commands(const std::vector<dialog::MenuItemView>& items) {
  std::vector<UINT> commands;
  commands.reserve(items.size());
  for (const dialog::MenuItemView& item : items) commands.push_back(item.id);
  return commands;
}

}  // namespace

std::vector<MenuBarItem> MenuBarItems(HWND window) {
  const HMENU menu = GetMenu(window);
  if (menu == 0) return {};
  const dialog::MenuShape shape = dialog::ShapeOfMenu(menu);
  const std::vector<RECT> rects = dialog::MenuBarItemRects(window, shape);
  std::vector<MenuBarItem> items;
  // A window that shows no bar gives no rectangles, so the result is empty even though the menu
  // has items.
  for (std::size_t i = 0; i < rects.size() && i < shape.popups.size(); ++i) {
    items.push_back({rects[i], Commands(shape.popups[i])});
  }
  return items;
}

int MenuPopupItemHeight() { return dialog::kMenuItemHeight; }

bool MenuOpen() {
  const dialog::MenuSessionView* s = dialog::CurrentMenuSession();
  return s != nullptr && s->tracker->mode() != dialog::MenuTracker::Mode::Closed;
}

std::optional<UINT> OpenPopupCommandAt(POINT p) {
  const dialog::MenuSessionView* s = dialog::CurrentMenuSession();
  // Covers a closed menu, a bar without an open popup, and an index the shape no longer has.
  if (s == nullptr || s->popup == 0 || s->popupFor >= s->shape->popups.size()) return std::nullopt;
  const auto& items = s->shape->popups[s->popupFor];
  // Item rectangles count from the popup's corner, so the screen point is shifted by popupOrigin,
  // as the session's own hit test does.
  const std::size_t at = dialog::MenuItemAt(s->popupGeometry->items, {p.x - s->popupOrigin.x, p.y - s->popupOrigin.y});
  // A miss comes back as kNoMenuItem and is caught here because it is larger than an item count.
  if (at >= items.size()) return std::nullopt;
  return items[at].id;
}

// Asks the tracker and not the popup window, so it tells of the highlight from the keyboard as
// well as the mouse.
std::optional<UINT> HighlightedMenuCommand() {
  const dialog::MenuSessionView* s = dialog::CurrentMenuSession();
  if (s == nullptr || s->tracker->mode() != dialog::MenuTracker::Mode::Popup) return std::nullopt;
  const std::size_t item = s->tracker->popupItem();
  const std::size_t bar = s->tracker->barItem();
  if (bar >= s->shape->popups.size() || item >= s->shape->popups[bar].size()) return std::nullopt;
  return s->shape->popups[bar][item].id;
}

}  // namespace host::testing
