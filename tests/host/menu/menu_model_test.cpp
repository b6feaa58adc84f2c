#include "host/menu/menu_model.h"

#include <gtest/gtest.h>

#include "host/messages.h"

namespace host::dialog {
namespace {

// Every shown code point 5 pixels wide.
int Width(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return 5 * n;
}

// A menu in the manner of the main dialog's.
MenuShape Shape() {
  MenuShape m;
  m.bar = {
      {"&Tiedosto", MF_POPUP, 0}, {"&Dimensio", MF_POPUP, 0}, {"&Kuvaa", 0, 142}, {"&Apua", MF_POPUP | MF_HELP, 0}};
  m.popups = {
      {{"&Lopeta", 0, 143}},
      {{"&2x2", MF_CHECKED, 301}, {"", MF_SEPARATOR, 0}, {"&3x3", MF_GRAYED, 302}, {"&4x4", 0, 303}},
      {},
      {{"&Avustus", 0, 202}, {"&Ohjelmasta", 0, 201}},
  };
  return m;
}

TEST(MenuLayout, BarWrapsAndKeepsTheHelpItemAtTheRight) {
  const MenuShape m = Shape();
  // "Tiedosto" 40 + 12, "Dimensio" 52, "Kuvaa" 37, "Apua" 32.
  const MenuBarGeometry wide = LayoutMenuBar(m.bar, 300, Width, 18);
  EXPECT_EQ(wide.items[0], (RECT{0, 0, 52, 18}));
  EXPECT_EQ(wide.items[2], (RECT{104, 0, 141, 18}));
  EXPECT_EQ(wide.items[3], (RECT{268, 0, 300, 18}));
  EXPECT_EQ(wide.height, 18);
  const MenuBarGeometry narrow = LayoutMenuBar(m.bar, 120, Width, 18);
  EXPECT_EQ(narrow.items[2], (RECT{0, 18, 37, 36}));    // wrapped onto a second row
  EXPECT_EQ(narrow.items[3], (RECT{88, 18, 120, 36}));  // fits beside it, at the right
  const MenuBarGeometry tight = LayoutMenuBar(m.bar, 130, Width, 18);
  EXPECT_EQ(tight.items[2].top, 18);
  EXPECT_EQ(LayoutMenuBar(m.bar, 60, Width, 18).height, 72);  // one item per row
  EXPECT_EQ(LayoutMenuBar({}, 60, Width, 18).height, 18);
  EXPECT_EQ(MenuItemAt(wide.items, {270, 5}), 3u);
  EXPECT_EQ(MenuItemAt(wide.items, {200, 5}), kNoMenuItem);
}

TEST(MenuLayout, PopupRowsAndWidth) {
  const MenuShape m = Shape();
  const PopupGeometry g = LayoutPopup(m.popups[1], Width, 16, 6);
  ASSERT_EQ(g.items.size(), 4u);
  const int inner = kMenuCheckColumn + 15 + kMenuPopupPadding;  // "2x2" is the widest, 15 pixels
  EXPECT_EQ(g.items[0], (RECT{1, 1, 1 + inner, 17}));
  EXPECT_EQ(g.items[1], (RECT{1, 17, 1 + inner, 23}));  // the separator is thin
  EXPECT_EQ(g.items[3].bottom, 23 + 32);
  EXPECT_EQ(g.size.cx, inner + 2);
  EXPECT_EQ(g.size.cy, 23 + 32 + 1);
}

TEST(MenuTracker, KeyboardWalk) {
  const MenuShape m = Shape();
  MenuTracker t(&m);
  t.menuKey();  // Alt alone highlights the first bar item
  EXPECT_EQ(t.mode(), MenuTracker::Mode::Bar);
  EXPECT_EQ(t.barItem(), 0u);
  t.key(VK_LEFT);  // wraps to the right end
  EXPECT_EQ(t.barItem(), 3u);
  t.key(VK_RIGHT);
  t.key(VK_RIGHT);
  t.key(VK_DOWN);  // opens "Dimensio" at its first item
  EXPECT_EQ(t.mode(), MenuTracker::Mode::Popup);
  EXPECT_EQ(t.popupItem(), 0u);
  t.key(VK_DOWN);  // over the separator, onto the grayed item: seen, not choosable
  EXPECT_EQ(t.popupItem(), 2u);
  const auto grayed = t.key(VK_RETURN);
  EXPECT_TRUE(grayed.closed);
  EXPECT_FALSE(grayed.command);
  t.altLetter(U'd');
  t.key(VK_UP);  // wraps to the last item
  EXPECT_EQ(t.popupItem(), 3u);
  EXPECT_EQ(t.key(VK_RETURN).command, 303u);
  EXPECT_EQ(t.mode(), MenuTracker::Mode::Closed);
}

TEST(MenuTracker, EscLettersAndSwitchingPopups) {
  const MenuShape m = Shape();
  MenuTracker t(&m);
  t.altLetter(U'T');
  EXPECT_EQ(t.mode(), MenuTracker::Mode::Popup);
  t.key(VK_RIGHT);  // the next popup opens at once
  EXPECT_EQ(t.barItem(), 1u);
  EXPECT_EQ(t.popupItem(), 0u);
  t.key(VK_RIGHT);  // "Kuvaa" has no popup: the bar alone is highlighted
  EXPECT_EQ(t.mode(), MenuTracker::Mode::Bar);
  EXPECT_EQ(t.key(VK_RETURN).command, 142u);
  t.altLetter(U'a');
  EXPECT_TRUE(t.letter(U'q').beep);
  EXPECT_EQ(t.letter(U'O').command, 201u);
  t.altLetter(U'd');
  EXPECT_FALSE(t.letter(U'3').command);  // grayed: closes without a command
  EXPECT_TRUE(t.altLetter(U'x').beep);
  EXPECT_EQ(t.mode(), MenuTracker::Mode::Closed);
  t.altLetter(U'd');
  t.key(VK_ESCAPE);  // back to the bar
  EXPECT_EQ(t.mode(), MenuTracker::Mode::Bar);
  EXPECT_TRUE(t.key(VK_ESCAPE).closed);
  t.menuKey();
  EXPECT_TRUE(t.menuKey().closed);  // Alt again closes
}

TEST(MenuTracker, Mouse) {
  const MenuShape m = Shape();
  MenuTracker t(&m);
  t.pressBar(1);
  EXPECT_EQ(t.mode(), MenuTracker::Mode::Popup);
  EXPECT_EQ(t.popupItem(), kNoMenuItem);  // a click highlights nothing yet
  t.releaseBar(1);
  EXPECT_EQ(t.mode(), MenuTracker::Mode::Popup);  // stays open after the click
  t.hoverBar(3);
  EXPECT_EQ(t.barItem(), 3u);
  t.hoverPopup(1);
  EXPECT_EQ(t.popupItem(), 1u);
  EXPECT_EQ(t.releasePopup(1).command, 201u);
  t.pressBar(1);
  t.hoverPopup(1);  // a separator highlights nothing
  EXPECT_EQ(t.popupItem(), kNoMenuItem);
  EXPECT_FALSE(t.releasePopup(2).closed);  // grayed: the menu stays
  EXPECT_TRUE(t.pressBar(1).closed);       // the same title again closes
  t.pressBar(2);                           // a command on the bar: chosen on release
  EXPECT_EQ(t.releaseBar(2).command, 142u);
  t.pressBar(0);
  EXPECT_TRUE(t.pressOutside().closed);
  EXPECT_FALSE(t.pressOutside().closed);  // already closed
}

// Esc closes the popup and leaves the bar selected; the mouse on its way
// to another title only moves the highlight, and the press opens that title.
TEST(MenuTracker, AfterEscAClickOnAnotherTitleOpensIt) {
  const MenuShape m = Shape();
  MenuTracker t(&m);
  t.pressBar(1);
  t.releaseBar(1);
  EXPECT_FALSE(t.key(VK_ESCAPE).closed);
  ASSERT_EQ(t.mode(), MenuTracker::Mode::Bar);
  t.hoverBar(3);
  EXPECT_EQ(t.mode(), MenuTracker::Mode::Bar);
  EXPECT_EQ(t.barItem(), 3u);
  EXPECT_FALSE(t.pressBar(3).closed);
  EXPECT_EQ(t.mode(), MenuTracker::Mode::Popup);
  EXPECT_EQ(t.barItem(), 3u);
  t.key(VK_ESCAPE);
  EXPECT_TRUE(t.key(VK_ESCAPE).closed);  // the second Esc leaves the menu
}

}  // namespace
}  // namespace host::dialog
