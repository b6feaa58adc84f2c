/*
 * Connects menus to the window system through a table of hooks, and writes the same bars out as
 * JSON for the replay. Painting and writing both rebuild the MenuShape from the menu handle on
 * each call and take what is open or highlighted from the current menu session, so no menu state
 * is kept here.
 */
#include "host/menu/menu_bar.h"

#include <ostream>
#include <string>

#include "host/detail/window_hooks.h"
#include "host/gdi.h"
#include "host/menu/menu_session.h"
#include "host/menu/menu_view.h"
#include "host/replay.h"
#include "host/user.h"

namespace host::dialog {
namespace {

std::size_t HighlightedBarItem(HWND window) {
  const MenuSessionView* s = CurrentMenuSession();
  // A session belongs to one window, so the bars of all others are drawn without a highlight.
  if (s == nullptr || s->window != window || s->tracker->mode() == MenuTracker::Mode::Closed) return kNoMenuItem;
  return s->tracker->barItem();
}

// dc is the frame's, in window coordinates. Items laid out for a window
// narrower than they are would reach into the frame, so the bar keeps to
// its own rectangle.
void PaintBar(HWND window, HMENU menu, HDC dc, const RECT& bar) {
  IntersectClipRect(dc, bar.left, bar.top, bar.right, bar.bottom);
  PaintMenuBarItems(dc, bar, ShapeOfMenu(menu), HighlightedBarItem(window));
}

void Item(std::ostream& out, HWND window, long popup, std::size_t index, const MenuItemView& item, const RECT* shown) {
  const bool isPopup = (item.flags & MF_POPUP) != 0;
  // A popup title has no command of its own and is written with id -1. Gray and disabled both
  // count as not enabled.
  out << "{\"window\":" << window << ",\"popup\":" << popup << ",\"item\":" << index
      << ",\"id\":" << (isPopup ? -1L : static_cast<long>(item.id)) << ",\"text\":";
  replay::WriteJsonString(out, item.text);
  out << ",\"checked\":" << ((item.flags & MF_CHECKED) ? "true" : "false")
      << ",\"enabled\":" << ((item.flags & (MF_GRAYED | MF_DISABLED)) ? "false" : "true") << ",\"rect\":";
  if (shown == nullptr) {
    out << "null";
  } else {
    replay::WriteJsonRect(out, *shown);
  }
  out << "}\n";
}

void WriteWindow(std::ostream& out, HWND window, HMENU menu) {
  const MenuShape shape = ShapeOfMenu(menu);
  const std::vector<RECT> bar = MenuBarItemRects(window, shape);
  const MenuSessionView* s = CurrentMenuSession();
  // Rectangles inside a popup exist only while this window's session has a popup window; popupFor
  // then tells which bar item it hangs from.
  const bool sessionHere = s != nullptr && s->window == window && s->popup != 0;
  for (std::size_t i = 0; i < shape.bar.size(); ++i) {
    // A popup value of -1 marks an item of the bar itself; items inside a popup carry the index of
    // their bar item instead.
    Item(out, window, -1, i, shape.bar[i], i < bar.size() ? &bar[i] : nullptr);
    const bool open = sessionHere && s->popupFor == i;
    for (std::size_t j = 0; j < shape.popups[i].size(); ++j) {
      RECT r{};
      // Popup geometry is relative to the popup's corner, so its origin is added: an item at left
      // 1, top 21 in a popup at (40, 60) is written at left 41, top 81. An item without geometry
      // keeps the empty rectangle.
      if (open && j < s->popupGeometry->items.size()) {
        const RECT& g = s->popupGeometry->items[j];
        r = {g.left + s->popupOrigin.x, g.top + s->popupOrigin.y, g.right + s->popupOrigin.x,
             g.bottom + s->popupOrigin.y};
      }
      Item(out, window, static_cast<long>(i), j, shape.popups[i][j], open ? &r : nullptr);
    }
  }
}

}  // namespace

void InstallMenuBar() {
  detail::MenuBarHooks hooks;
  hooks.load = LoadMenu;
  hooks.height = MenuBarHeightOf;
  hooks.paint = PaintBar;
  hooks.press = MenuPressedAt;
  hooks.key = MenuKeyReached;
  hooks.systemMenu = OpenSystemMenu;
  detail::SetMenuBarHooks(hooks);
}

void WriteMenuList(std::ostream& out) {
  for (HWND window : detail::ChildWindows(GetDesktopWindow())) {
    // Windows without a menu add no lines.
    if (HMENU menu = GetMenu(window)) WriteWindow(out, window, menu);
  }
}

void RegisterMenusReplayCommand() {
  replay::RegisterCommand("menus", [](const std::vector<std::string>& words, const std::string&,
                                      replay::Context& context, std::string* error) {
    // The command's own name is the first word, so one word means no arguments.
    if (words.size() != 1) {
      *error = "menus takes no arguments";
      return false;
    }
    WriteMenuList(context.Out());
    context.Out().flush();
    return true;
  });
}

}  // namespace host::dialog
