// The menu bar apart from its window: where the bar's and a popup's items
// lie, and the state of choosing from them with the keyboard and the mouse.
// The menu code describes a menu by the texts and flags of its items; the
// texts carry their "&" marks and are measured as shown.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/types.h"

namespace host::dialog {

struct MenuItemView {
  std::string text;
  UINT flags = 0;  // MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HELP, MF_POPUP
  UINT id = 0;
};

// The bar's items and, for each of them, its popup's items (empty for an
// item that is a command of its own).
struct MenuShape {
  std::vector<MenuItemView> bar;
  std::vector<std::vector<MenuItemView>> popups;
};

using MenuTextWidth = std::function<int(std::string_view shown)>;

inline constexpr int kMenuBarPadding = 6;    // each side of a bar item's text
inline constexpr int kMenuCheckColumn = 16;  // room for the check mark left of a popup item's text
inline constexpr int kMenuPopupPadding = 12;
inline constexpr int kMenuPopupBorder = 1;

// Bar items run left to right and wrap onto further rows when the bar is
// too narrow; the MF_HELP item and those after it stand at the right end
// of the last row. Rectangles are relative to the bar's top-left corner.
struct MenuBarGeometry {
  std::vector<RECT> items;
  int height = 0;
};
MenuBarGeometry LayoutMenuBar(const std::vector<MenuItemView>& bar, int width, const MenuTextWidth& textWidth,
                              int rowHeight);

// A popup: one row per item (a separator is a thin one), inside a border;
// rectangles are relative to the popup's top-left corner. The text after a
// tab in an item ("Su&lje\tAlt+F4") is its key, in a column at the right.
struct PopupGeometry {
  std::vector<RECT> items;
  SIZE size;
};
PopupGeometry LayoutPopup(const std::vector<MenuItemView>& items, const MenuTextWidth& textWidth, int itemHeight,
                          int separatorHeight);

// Which item a point hits, or kNoMenuItem.
inline constexpr std::size_t kNoMenuItem = static_cast<std::size_t>(-1);
std::size_t MenuItemAt(const std::vector<RECT>& items, POINT p);

// Choosing from the menu. Closed until Alt, F10, Alt+letter or a click on
// the bar; then either the bar alone is highlighted (keyboard) or a popup
// is open with one of its items (or none) highlighted.
class MenuTracker {
 public:
  enum class Mode { Closed, Bar, Popup };

  struct Outcome {
    std::optional<UINT> command;  // an item was chosen: WM_COMMAND with this id
    bool closed = false;          // the menu closed now (with or without a command)
    bool beep = false;            // a letter that chooses nothing
  };

  explicit MenuTracker(const MenuShape* shape);

  Mode mode() const { return mode_; }
  std::size_t barItem() const { return bar_; }
  std::size_t popupItem() const { return item_; }  // kNoMenuItem: none highlighted

  // Alt pressed and released alone, or F10.
  Outcome menuKey();
  // Alt+letter while closed.
  Outcome altLetter(char32_t c);
  // Keys while open: arrows, Enter, Esc.
  Outcome key(WORD virtualKey);
  // A letter while open chooses by mnemonic.
  Outcome letter(char32_t c);

  // The mouse: a press on a bar item opens its popup (or closes it when it
  // is already open), moving over the bar while a popup is open switches
  // popups (while only the bar is selected it moves the highlight), moving
  // over a popup highlights, releasing on a popup item chooses it, a press
  // anywhere else closes.
  Outcome pressBar(std::size_t index);
  void hoverBar(std::size_t index);
  void hoverPopup(std::size_t index);
  Outcome releasePopup(std::size_t index);
  Outcome releaseBar(std::size_t index);
  Outcome pressOutside();

 private:
  const std::vector<MenuItemView>& popup() const;
  bool hasPopup(std::size_t index) const;
  Outcome openOrChoose(std::size_t index, bool highlightFirst);
  Outcome choose(const MenuItemView& item);
  Outcome close();
  std::size_t step(const std::vector<MenuItemView>& items, std::size_t from, bool back) const;

  const MenuShape* shape_;
  Mode mode_ = Mode::Closed;
  std::size_t bar_ = kNoMenuItem;
  std::size_t item_ = kNoMenuItem;
};

}  // namespace host::dialog
