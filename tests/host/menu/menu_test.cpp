/*
 * Builds menus through the host's calls, then checks lookup, state changes, text copying and
 * destruction on the handles alone, with no window open. The fixture makes a new nested tree for
 * each test, so a test may alter or destroy it freely. Lookups by command start at whichever menu
 * they are given and go down into its popups, while lookups by position stay in that one menu. The
 * last test builds a menu from a template instead and reads the stored items directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/detail/menu_data.h"
#include "host/gdi.h"
#include "host/resources.h"
#include "host/user.h"

namespace {

using namespace host;

// A bar with a file popup and a colour popup nested in a settings popup,
// shaped like the program's own menu.
class MenuTest : public ::testing::Test {
 protected:
  // The order of the appends fixes the positions the tests use: in the file popup 142 is at 0, the
  // separator at 1 and 143 at 2. A failed ASSERT here keeps the test body from running on half a
  // tree.
  void SetUp() override {
    bar = CreateMenu();
    file = CreatePopupMenu();
    settings = CreatePopupMenu();
    colours = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(file, MF_STRING, 142, "&Kuvaa"));
    ASSERT_TRUE(AppendMenu(file, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenu(file, MF_STRING, 143, "&Lopeta"));
    ASSERT_TRUE(AppendMenu(colours, MF_STRING | MF_CHECKED, 307, "&Vihreä"));
    ASSERT_TRUE(AppendMenu(colours, MF_STRING, 308, "&Punainen"));
    ASSERT_TRUE(AppendMenu(settings, MF_POPUP, colours, "V&ärit"));
    ASSERT_TRUE(AppendMenu(settings, MF_STRING | MF_GRAYED, 315, "&Näkyy"));
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP, file, "&Tiedosto"));
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP, settings, "&Asetukset"));
    ASSERT_TRUE(AppendMenu(bar, MF_STRING | MF_HELP, 202, "&Ohje"));
  }
  // Destroying the bar is enough, since the popups attached to it go with it.
  void TearDown() override { DestroyMenu(bar); }

  HMENU bar = 0, file = 0, settings = 0, colours = 0;
};

TEST_F(MenuTest, CheckByCommandFindsItemsInsideNestedPopups) {
  EXPECT_EQ(GetMenuState(bar, 307, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(GetMenuState(bar, 307, MF_BYCOMMAND), 8u) << "exactly the checked flag";
  EXPECT_EQ(GetMenuState(bar, 308, MF_BYCOMMAND), 0u);
  // Item 307 goes from 8 to 0 here and the call answers 8, the state before the change.
  EXPECT_EQ(CheckMenuItem(bar, 307, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED) << "returns the previous state";
  EXPECT_EQ(CheckMenuItem(bar, 308, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(CheckMenuItem(bar, 308, MF_BYCOMMAND | MF_CHECKED), MF_CHECKED);
  // Reading the colour popup by position shows that the changes made through the bar reached the
  // popup's own items.
  EXPECT_EQ(GetMenuState(colours, 0, MF_BYPOSITION), 0u);
  EXPECT_EQ(GetMenuState(colours, 1, MF_BYPOSITION), MF_CHECKED);
  EXPECT_EQ(GetMenuState(bar, 315, MF_BYCOMMAND), MF_GRAYED);
  // The answer covers the check mark only: the item is grayed, yet the previous state comes back
  // as unchecked.
  EXPECT_EQ(CheckMenuItem(settings, 315, MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(bar, 315, MF_BYCOMMAND), MF_GRAYED | MF_CHECKED) << "checked but not only checked";
  EXPECT_EQ(GetMenuState(bar, 202, MF_BYCOMMAND), MF_HELP);
}

TEST_F(MenuTest, MissingItemsAndBadHandlesAreNotFound) {
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  // Three cases share the same answers: a real menu without the item, a null handle, and a live
  // handle of another kind.
  for (HMENU menu : {bar, HMENU(0), HMENU(pen)}) {
    SCOPED_TRACE(menu);
    EXPECT_EQ(GetMenuState(menu, 999, MF_BYCOMMAND), MENU_ITEM_NOT_FOUND);
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_CHECKED), MENU_ITEM_NOT_FOUND);
    // The bar has positions 0 to 2, so 3 is the first one past its end.
    EXPECT_EQ(GetMenuState(menu, 3, MF_BYPOSITION), MENU_ITEM_NOT_FOUND);
    EXPECT_EQ(EnableMenuItem(menu, 999, MF_GRAYED), -1);
    EXPECT_EQ(GetMenuItemID(menu, 7), 0xFFFFFFFFu);
    EXPECT_EQ(GetSubMenu(menu, -1), 0);
    EXPECT_EQ(GetMenuString(menu, 999, nullptr, 0, MF_BYCOMMAND), 0);
  }
  EXPECT_EQ(GetMenuState(bar, 0, MF_BYCOMMAND), MENU_ITEM_NOT_FOUND) << "separators have no command";
  EXPECT_EQ(GetMenuItemCount(HMENU(pen)), -1);
  EXPECT_FALSE(AppendMenu(HMENU(pen), MF_STRING, 1, "x"));
  EXPECT_FALSE(DestroyMenu(HMENU(pen)));
  EXPECT_TRUE(DeleteObject(pen)) << "the pen was not touched";
}

TEST_F(MenuTest, StructureQueries) {
  EXPECT_EQ(GetMenuItemCount(bar), 3);
  EXPECT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(GetMenuItemID(bar, 0), 0xFFFFFFFFu) << "a popup";
  EXPECT_EQ(GetMenuItemID(bar, 2), 202u);
  EXPECT_EQ(GetMenuItemID(file, 1), 0u) << "a separator";
  EXPECT_EQ(GetSubMenu(bar, 1), settings);
  EXPECT_EQ(GetSubMenu(settings, 0), colours);
  EXPECT_EQ(GetSubMenu(bar, 2), 0);
  // The settings popup holds two items, so the state is 2 * 256 plus the popup flag.
  EXPECT_EQ(GetMenuState(bar, 1, MF_BYPOSITION), (2u << 8) | MF_POPUP) << "item count in the high byte";

  char text[32];
  // Lengths are in bytes: "&Vihreä" has seven characters, but its "ä" takes two bytes in UTF-8.
  EXPECT_EQ(GetMenuString(bar, 307, text, sizeof text, MF_BYCOMMAND), 8);
  EXPECT_STREQ(text, "&Vihreä");
  EXPECT_EQ(GetMenuString(bar, 1, text, sizeof text, MF_BYPOSITION), 10);
  EXPECT_STREQ(text, "&Asetukset");
  // Four bytes leave room for three and the terminator. "V&" uses two, and the two-byte "ä" no
  // longer fits, so it is dropped whole.
  EXPECT_EQ(GetMenuString(settings, 0, text, 4, MF_BYPOSITION), 2) << "'ä' is not cut in half";
  EXPECT_STREQ(text, "V&");
  EXPECT_EQ(GetMenuString(bar, 143, nullptr, 0, MF_BYCOMMAND), 7) << "the length it needs";
}

TEST_F(MenuTest, EnableReturnsThePreviousState) {
  // The result is signed so that -1 can mean a missing item, hence the casts of the flags.
  EXPECT_EQ(EnableMenuItem(bar, 315, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
  EXPECT_EQ(GetMenuState(bar, 315, MF_BYCOMMAND), 0u);
  EXPECT_EQ(EnableMenuItem(file, 2, MF_BYPOSITION | MF_GRAYED), static_cast<BOOL>(MF_ENABLED));
  EXPECT_EQ(GetMenuState(bar, 143, MF_BYCOMMAND), MF_GRAYED);
}

TEST_F(MenuTest, DestroyTakesThePopupsWithItAndCyclesAreRefused) {
  // The colour popup already hangs under the bar through settings, so the check has to look deeper
  // than direct children.
  EXPECT_FALSE(AppendMenu(colours, MF_POPUP, bar, "loop")) << "the bar would contain itself";
  EXPECT_FALSE(AppendMenu(colours, MF_POPUP, colours, "loop"));
  EXPECT_FALSE(AppendMenu(bar, MF_POPUP, 0x12345, "not a handle"));
  EXPECT_TRUE(DestroyMenu(bar));
  for (HMENU gone : {bar, file, settings, colours}) EXPECT_EQ(GetMenuItemCount(gone), -1) << gone;
  EXPECT_FALSE(DestroyMenu(bar));
  bar = CreateMenu();  // for TearDown
}

TEST(MenuTemplate, BuildsNestedPopupsWithTheirFlags) {
  const MenuTemplate menu{{
      {MF_STRING,
       0,
       "&Tiedosto",
       {{MF_STRING, 142, "&Kuvaa", {}}, {MF_SEPARATOR, 0, "", {}}, {MF_STRING, 143, "&Lopeta", {}}}},
      {MF_POPUP, 0, "&Tyhjä", {}},
      {MF_STRING | MF_CHECKED, 315, "&Näkyy", {}},
  }};
  HMENU bar = detail::CreateMenuFromTemplate(menu);
  const detail::MenuData* data = detail::GetMenuData(bar);
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->isPopup);
  ASSERT_EQ(data->items.size(), 3u);
  EXPECT_EQ(data->items[0].text, "&Tiedosto");
  // The template gave this item only MF_STRING; having children is what made it a popup.
  EXPECT_TRUE(data->items[0].flags & MF_POPUP);
  const detail::MenuData* popup = detail::GetMenuData(data->items[0].popup);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isPopup);
  ASSERT_EQ(popup->items.size(), 3u);
  EXPECT_EQ(popup->items[1].flags, MF_SEPARATOR);
  EXPECT_EQ(popup->items[2].id, 143u);
  // Here it is the other way round: the flag alone makes a popup, with no children given.
  EXPECT_EQ(GetMenuItemCount(data->items[1].popup), 0) << "an empty popup is still a popup";
  EXPECT_EQ(GetMenuState(bar, 315, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(detail::GetMenuData(HMENU(0)), nullptr);
  EXPECT_TRUE(DestroyMenu(bar));
}

}  // namespace
