/*
 * Works out the rectangles of the bar and its popups, and runs the state machine that turns keys
 * and mouse events into an Outcome. The layout functions get text widths through a callback and so
 * need no device context. MenuTracker keeps a mode, a bar index and a popup index, and reads the
 * items from a MenuShape it does not own. While it is Closed both indexes are kNoMenuItem; in
 * Popup mode the bar index names an item whose popup is not empty. Every command leaves through
 * choose(), which closes the menu first.
 */
#include "host/menu/menu_model.h"

#include <algorithm>
#include <cassert>

#include "host/controls/mnemonic.h"
#include "host/messages.h"

namespace host::dialog {
namespace {

bool IsSeparator(const MenuItemView& item) { return (item.flags & MF_SEPARATOR) != 0; }
bool IsChoosable(const MenuItemView& item) { return !(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)); }

// Measures the text as ParseMnemonic shows it, so that the "&" mark takes no room.
int ItemWidth(const MenuItemView& item, const MenuTextWidth& textWidth) {
  return textWidth(ParseMnemonic(item.text).shown) + 2 * kMenuBarPadding;
}

// The items [from, to) placed on rows of the bar, starting at row y and x.
void PlaceRun(const std::vector<MenuItemView>& bar, std::size_t from, std::size_t to, int width,
              const MenuTextWidth& textWidth, int rowHeight, int* x, int* y, std::vector<RECT>& out) {
  for (std::size_t i = from; i < to; ++i) {
    const int w = ItemWidth(bar[i], textWidth);
    // The test for x > 0 keeps an item wider than the bar from leaving an empty row before it. In
    // a bar 100 wide, an item of 60 followed by one of 50 would reach 110, so the second starts
    // the next row.
    if (*x > 0 && *x + w > width) {
      *x = 0;
      *y += rowHeight;
    }
    out[i] = {*x, *y, *x + w, *y + rowHeight};
    *x += w;
  }
}

}  // namespace

MenuBarGeometry LayoutMenuBar(const std::vector<MenuItemView>& bar, int width, const MenuTextWidth& textWidth,
                              int rowHeight) {
  MenuBarGeometry g;
  g.items.resize(bar.size());
  g.height = rowHeight;  // an empty bar still shows
  if (bar.empty()) return g;
  const auto help = std::find_if(bar.begin(), bar.end(), [](const MenuItemView& i) { return i.flags & MF_HELP; });
  // Equals bar.size() when no item has MF_HELP; the right-hand group is then empty.
  const std::size_t split = static_cast<std::size_t>(help - bar.begin());
  int x = 0, y = 0;
  PlaceRun(bar, 0, split, width, textWidth, rowHeight, &x, &y, g.items);
  int helpWidth = 0;
  for (std::size_t i = split; i < bar.size(); ++i) helpWidth += ItemWidth(bar[i], textWidth);
  if (split < bar.size()) {
    // The right-hand group ends the last row, or starts a row of its own
    // when it does not fit beside the others.
    if (x > 0 && x + helpWidth > width) y += rowHeight;
    // Aligned to the right edge: a group 40 wide in a bar of 200 starts at 160. A group wider than
    // the bar starts at 0 and runs past the right edge, for it is not wrapped.
    int hx = std::max(0, width - helpWidth);
    for (std::size_t i = split; i < bar.size(); ++i) {
      const int w = ItemWidth(bar[i], textWidth);
      g.items[i] = {hx, y, hx + w, y + rowHeight};
      hx += w;
    }
  }
  g.height = y + rowHeight;
  return g;
}

PopupGeometry LayoutPopup(const std::vector<MenuItemView>& items, const MenuTextWidth& textWidth, int itemHeight,
                          int separatorHeight) {
  PopupGeometry g;
  // A text after a tab (the item's key) stands in a column of its own at
  // the right.
  int widest = 0;
  int widestKey = 0;
  for (const MenuItemView& item : items) {
    if (IsSeparator(item)) continue;
    // Without a tab this is npos, and substr(0, npos) measures the whole text.
    const std::size_t tab = item.text.find('\t');
    widest = std::max(widest, textWidth(ParseMnemonic(item.text.substr(0, tab)).shown));
    if (tab != std::string::npos) widestKey = std::max(widestKey, textWidth(item.text.substr(tab + 1)));
  }
  if (widestKey > 0) widest += kMenuPopupPadding + widestKey;
  // With a widest text of 50 and a widest key of 40, widest has become 50 + 12 + 40 = 102, inner
  // is 16 + 102 + 12 = 130, and the popup is 132 wide with its borders.
  const int inner = kMenuCheckColumn + widest + kMenuPopupPadding;
  int y = kMenuPopupBorder;
  for (const MenuItemView& item : items) {
    const int h = IsSeparator(item) ? separatorHeight : itemHeight;
    g.items.push_back({kMenuPopupBorder, y, kMenuPopupBorder + inner, y + h});
    y += h;
  }
  g.size = {inner + 2 * kMenuPopupBorder, y + kMenuPopupBorder};
  return g;
}

std::size_t MenuItemAt(const std::vector<RECT>& items, POINT p) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const RECT& r = items[i];
    // Right and bottom edges are outside, so a point on the line between two neighbours hits just
    // one of them.
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
  }
  return kNoMenuItem;
}

// Only the pointer is kept, so the shape must outlive the tracker and keep its items while a menu
// is open.
MenuTracker::MenuTracker(const MenuShape* shape) : shape_(shape) {
  assert(shape && shape->popups.size() == shape->bar.size() && "every bar item has its (maybe empty) popup");
}

// Needs a valid bar_, so callers check the mode or set bar_ first.
const std::vector<MenuItemView>& MenuTracker::popup() const { return shape_->popups[bar_]; }

bool MenuTracker::hasPopup(std::size_t index) const { return !shape_->popups[index].empty(); }

// The next item to highlight from `from`, skipping separators; grayed items
// are highlighted (the user sees them) but cannot be chosen.
std::size_t MenuTracker::step(const std::vector<MenuItemView>& items, std::size_t from, bool back) const {
  const std::size_t n = items.size();
  // With nothing highlighted the start is chosen so that the first step lands on the first item
  // going forward or the last going back. With four items and a separator at 2, a step down from 1
  // passes 2 and returns 3. If there are only separators, from comes back unchanged.
  std::size_t at = from == kNoMenuItem ? (back ? 0 : n - 1) : from;
  for (std::size_t tried = 0; tried < n; ++tried) {
    at = back ? (at + n - 1) % n : (at + 1) % n;
    if (!IsSeparator(items[at])) return at;
  }
  return from;
}

MenuTracker::Outcome MenuTracker::close() {
  mode_ = Mode::Closed;
  bar_ = item_ = kNoMenuItem;
  return {std::nullopt, true, false};
}

MenuTracker::Outcome MenuTracker::choose(const MenuItemView& item) {
  // close() resets the indexes, but item refers into the shape and stays valid. A grayed item or a
  // separator closes the menu without a command.
  Outcome out = close();
  if (IsChoosable(item)) out.command = item.id;
  return out;
}

MenuTracker::Outcome MenuTracker::openOrChoose(std::size_t index, bool highlightFirst) {
  if (!hasPopup(index)) return choose(shape_->bar[index]);
  mode_ = Mode::Popup;
  // Must be set before step(), because popup() reads bar_.
  bar_ = index;
  item_ = highlightFirst ? step(popup(), kNoMenuItem, false) : kNoMenuItem;
  return {};
}

MenuTracker::Outcome MenuTracker::menuKey() {
  // Acts as a toggle: an open menu closes. An empty bar has nothing to highlight and also reports
  // closed.
  if (mode_ != Mode::Closed || shape_->bar.empty()) return close();
  mode_ = Mode::Bar;
  bar_ = 0;
  return {};
}

MenuTracker::Outcome MenuTracker::altLetter(char32_t c) {
  for (std::size_t i = 0; i < shape_->bar.size(); ++i) {
    if (MnemonicMatches(shape_->bar[i].text, c)) return openOrChoose(i, true);
  }
  // No title has this letter: the mode stays as it was and the caller is told to beep.
  return {std::nullopt, false, true};
}

MenuTracker::Outcome MenuTracker::key(WORD virtualKey) {
  if (mode_ == Mode::Closed) return {};
  const std::size_t n = shape_->bar.size();
  switch (virtualKey) {
    case VK_ESCAPE:
      // Esc goes back one level at a time: from a popup to its title on the bar, then out of the
      // menu.
      if (mode_ == Mode::Bar) return close();
      mode_ = Mode::Bar;
      item_ = kNoMenuItem;
      return {};
    case VK_LEFT:
    case VK_RIGHT: {
      // Wraps at both ends; adding n first keeps the unsigned index from going below zero. With
      // three titles, Left from 0 gives (0 + 3 - 1) % 3 = 2.
      bar_ = virtualKey == VK_LEFT ? (bar_ + n - 1) % n : (bar_ + 1) % n;
      // An open popup follows the arrows to the next title with its first item highlighted. At a
      // title without a popup only the bar stays selected.
      if (mode_ == Mode::Popup && hasPopup(bar_)) item_ = step(popup(), kNoMenuItem, false);
      if (mode_ == Mode::Popup && !hasPopup(bar_)) mode_ = Mode::Bar;
      return {};
    }
    case VK_UP:
    case VK_DOWN:
      // On the bar both arrows open the popup at its first item; a title that is itself a command
      // ignores them.
      if (mode_ == Mode::Bar) return hasPopup(bar_) ? openOrChoose(bar_, true) : Outcome{};
      item_ = step(popup(), item_, virtualKey == VK_UP);
      return {};
    case VK_RETURN:
      if (mode_ == Mode::Bar) return openOrChoose(bar_, true);
      if (item_ == kNoMenuItem) return {};
      return choose(popup()[item_]);
  }
  return {};
}

MenuTracker::Outcome MenuTracker::letter(char32_t c) {
  if (mode_ == Mode::Closed) return {};
  // With only the bar selected, letters pick among the titles, just as Alt+letter does while the
  // menu is closed.
  if (mode_ == Mode::Bar) return altLetter(c);
  const auto& items = popup();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!IsSeparator(items[i]) && MnemonicMatches(items[i].text, c)) return choose(items[i]);
  }
  return {std::nullopt, false, true};
}

MenuTracker::Outcome MenuTracker::pressBar(std::size_t index) {
  // kNoMenuItem is the largest index, so a press that hit no item ends up here too.
  if (index >= shape_->bar.size()) return pressOutside();
  if (mode_ == Mode::Popup && bar_ == index) return close();
  if (!hasPopup(index)) {
    // A command on the bar itself is chosen when the button comes up on it.
    mode_ = Mode::Bar;
    bar_ = index;
    item_ = kNoMenuItem;
    return {};
  }
  return openOrChoose(index, false);
}

void MenuTracker::hoverBar(std::size_t index) {
  // Moving within the current title changes nothing, so the highlight in its popup is kept.
  if (mode_ == Mode::Closed || index >= shape_->bar.size() || index == bar_) return;
  bar_ = index;
  item_ = kNoMenuItem;
  // With the bar selected for the keyboard (Alt, or Esc out of a popup) the
  // mouse only moves the highlight; a press opens the title.
  if (mode_ == Mode::Bar) return;
  mode_ = hasPopup(index) ? Mode::Popup : Mode::Bar;
}

void MenuTracker::hoverPopup(std::size_t index) {
  if (mode_ != Mode::Popup || index >= popup().size()) return;
  item_ = IsSeparator(popup()[index]) ? kNoMenuItem : index;
}

MenuTracker::Outcome MenuTracker::releasePopup(std::size_t index) {
  if (mode_ != Mode::Popup || index >= popup().size()) return {};
  // Releasing on a separator or a grayed item leaves the menu open.
  if (!IsChoosable(popup()[index])) return {};
  return choose(popup()[index]);
}

MenuTracker::Outcome MenuTracker::releaseBar(std::size_t index) {
  // Only the highlighted title can be chosen, and only if it is a command. Letting go on a title
  // that has just opened its popup leaves the popup open.
  if (mode_ == Mode::Closed || index != bar_ || index >= shape_->bar.size() || hasPopup(index)) return {};
  return choose(shape_->bar[index]);
}

MenuTracker::Outcome MenuTracker::pressOutside() {
  // An empty Outcome, so a press while no menu is open is not reported as a closing.
  if (mode_ == Mode::Closed) return {};
  return close();
}

}  // namespace host::dialog
