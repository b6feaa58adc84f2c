/*
 * Checks how ColourIndex turns the check marks of a colour popup into an index counted from item
 * 307. The fixture builds a fresh menu bar for each test, and having no marked item or no menu
 * gives 0.
 */
#include <gtest/gtest.h>

#include "figures/pens.h"
#include "host/messages.h"
#include "host/user.h"

namespace {

// The main menu's colour popup "V&ärit" with the items 307..314.
class ColourMenu : public testing::Test {
 protected:
  ColourMenu() : bar_(host::CreateMenu()), colours_(host::CreatePopupMenu()) {
    for (unsigned id = FIRST_COLOUR_ITEM; id <= LAST_COLOUR_ITEM; ++id) {
      host::AppendMenu(colours_, host::MF_STRING, id, "colour");
    }
    // The checks below address the items through bar_ by command id, which works because the popup
    // hangs on it.
    host::AppendMenu(bar_, host::MF_POPUP, colours_, "V&ärit");
  }
  ~ColourMenu() override { host::DestroyMenu(bar_); }

  void check(unsigned id) { host::CheckMenuItem(bar_, id, host::MF_BYCOMMAND | host::MF_CHECKED); }

  host::HMENU bar_;
  host::HMENU colours_;
};

TEST_F(ColourMenu, NoneCheckedGivesGreen) { EXPECT_EQ(ColourIndex(bar_), 0); }

TEST_F(ColourMenu, FirstCheckedItemWins) {
  // 311 - 307 = 4. Checking 309 then gives 2, and 314 changes nothing, so menu order decides and
  // not the order of checking.
  check(311);
  EXPECT_EQ(ColourIndex(bar_), 4);
  check(309);
  EXPECT_EQ(ColourIndex(bar_), 2);
  check(314);
  EXPECT_EQ(ColourIndex(bar_), 2);
}

TEST_F(ColourMenu, OnlyExactlyCheckedCounts) {
  check(308);
  host::EnableMenuItem(bar_, 308, host::MF_BYCOMMAND | host::MF_GRAYED);
  check(313);
  EXPECT_EQ(ColourIndex(bar_), 6) << "a checked item that is also greyed does not count";
  EXPECT_EQ(ColourIndex(0), 0) << "no menu at all";
}

}  // namespace
