/*
 * Checks the program's resource table as a whole and then the resources in it that are not
 * dialogs: bitmaps, cursors, the icon, the accelerator tables and the menu. The first test
 * compares the set of registered types and names with a full list, so adding or removing a
 * resource means changing that list. The others fetch single entries with findResource, stop if
 * one is missing, and compare its contents with fixed values. Command ids are written as plain
 * numbers, so a renumbered command shows up here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "core/command_ids.h"
#include "resource_lookup.h"

using namespace host;

namespace {

// Used by two tests: these names must be registered, and each bitmap must measure 38 by 37. TAUSTA
// has another size and is therefore kept out of the list.
constexpr const char* kToolbarBitmaps[] = {
    "ELLIPSI1", "ELLIPSI2", "I_MATRIX1", "I_MATRIX2", "KELTAINEN", "KOLMIO1",   "KOLMIO2", "KUUTIO1",  "KUUTIO2",
    "MOKKI1",   "MOKKI2",   "PARAAB1",   "PARAAB2",   "PISTE1",    "PISTE12",   "PISTE2",  "PISTE22",  "PISTE3",
    "PISTE32",  "PUNAINEN", "SININEN",   "TURKOOSI",  "TVIHREA",   "VALKOINEN", "VIHREA",  "VIIVA",    "VIIVA2",
    "VIOLETTI", "XKIERTO1", "XKIERTO2",  "YKIERTO1",  "YKIERTO2",  "YSPIR1",    "YSPIR2",  "ZKIERTO1", "ZKIERTO2",
    "ZOOMIN",   "ZOOMIN2",  "ZOOMOUT",   "ZOOMOUT2",  "ZSPIR1",    "ZSPIR2"};

TEST(ResourceTable, HoldsEveryResourceOnceAndNothingElse) {
  // Type and name form the key together, because "MENU" names both a menu and an accelerator
  // table.
  std::set<std::pair<std::uintptr_t, std::string>> expected = {
      {RT_DIALOG, "LINDLG"},    {RT_DIALOG, "TYOKALUT"}, {RT_DIALOG, "MATDLG"}, {RT_DIALOG, "KIERROT"},
      {RT_DIALOG, "SIIRTO"},    {RT_DIALOG, "VAANTO"},   {RT_MENU, "MENU"},     {RT_ACCELERATOR, "PIKA"},
      {RT_ACCELERATOR, "MENU"}, {RT_BITMAP, "TAUSTA"},   {RT_ICON, "IKONI"}};
  for (const char* name : kToolbarBitmaps) expected.insert({RT_BITMAP, name});
  for (const char* name : {"CUR_KUUTIO", "CUR_ELLIPSI", "CUR_PARAABELI", "CUR_SPIRAALI", "CUR_KOLMIO", "CUR_MOKKI"})
    expected.insert({RT_CURSOR, name});
  // Guards the list itself, since a name written twice would vanish in the set without a trace.
  ASSERT_EQ(std::size(kToolbarBitmaps), 42u);

  std::set<std::pair<std::uintptr_t, std::string>> registered;
  for (const ResourceEntry& entry : vektraResourceEntries()) {
    EXPECT_NE(entry.data, nullptr) << entry.name;
    // insert reports false for a pair already present, which a comparison of the finished sets
    // could no longer show.
    EXPECT_TRUE(registered.insert({entry.type, entry.name}).second) << "twice: " << entry.name;
  }
  // Equality works both ways: a missing resource and an unlisted one both fail.
  EXPECT_EQ(registered, expected);
}

TEST(ResourceTable, BitmapsHaveTheirSizes) {
  for (const char* name : kToolbarBitmaps) {
    const auto* bitmap = findResource<BitmapTemplate>(RT_BITMAP, name);
    ASSERT_NE(bitmap, nullptr) << name;
    EXPECT_EQ(bitmap->width, 38) << name;
    EXPECT_EQ(bitmap->height, 37) << name;
    // One value per pixel, 38 * 37 = 1406. Code that finds a pixel by y * width + x depends on
    // this.
    EXPECT_EQ(bitmap->pixels.size(), 38u * 37u) << name;
  }
  const auto* background = findResource<BitmapTemplate>(RT_BITMAP, "TAUSTA");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->width, 60);
  EXPECT_EQ(background->height, 60);
}

TEST(ResourceTable, CursorsAndIconHaveTheirSizesAndHotSpots) {
  // Width and height are 32 for every cursor, so only the hot spot varies from one to the next.
  struct Expected {
    const char* name;
    int hotX, hotY;
  };
  for (Expected c : {Expected{"CUR_KUUTIO", 15, 16}, Expected{"CUR_ELLIPSI", 16, 11}, Expected{"CUR_PARAABELI", 15, 25},
                     Expected{"CUR_SPIRAALI", 15, 13}, Expected{"CUR_KOLMIO", 16, 14}, Expected{"CUR_MOKKI", 16, 20}}) {
    const auto* cursor = findResource<CursorTemplate>(RT_CURSOR, c.name);
    ASSERT_NE(cursor, nullptr) << c.name;
    EXPECT_EQ(cursor->width, 32) << c.name;
    EXPECT_EQ(cursor->height, 32) << c.name;
    EXPECT_EQ(cursor->pixels.size(), 32u * 32u) << c.name;
    EXPECT_EQ(cursor->hotX, c.hotX) << c.name;
    EXPECT_EQ(cursor->hotY, c.hotY) << c.name;
  }
  const auto* icon = findResource<IconTemplate>(RT_ICON, "IKONI");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width, 32);
  EXPECT_EQ(icon->height, 32);
  EXPECT_EQ(icon->pixels.size(), 32u * 32u);
}

TEST(Accelerators, PikaMapsCharactersExactlyAndKeysAsVirtualKeys) {
  const auto* pika = findResource<AcceleratorTemplate>(RT_ACCELERATOR, "PIKA");
  ASSERT_NE(pika, nullptr);
  // Gives the command of the first entry that matches, or 0 if the key is not claimed. The flags
  // must be equal, not just overlap, so a virtual key entry that also asks for Shift would not be
  // found under FVIRTKEY alone.
  auto command = [&](BYTE virt, WORD key) -> int {
    for (const ACCEL& a : pika->entries)
      if (a.fVirt == virt && a.key == key) return a.cmd;
    return 0;
  };
  EXPECT_EQ(command(0, 'e'), 132);
  // Character entries tell upper from lower case: 'X' and 'x' must lead to different commands.
  EXPECT_EQ(command(0, 'X'), 148);
  EXPECT_EQ(command(0, 'x'), 145);
  EXPECT_EQ(command(0, 0x00F6), 137);  // "ö" is the code point, not a UTF-8 byte
  EXPECT_EQ(command(0, '_'), 153);
  EXPECT_EQ(command(FVIRTKEY, VK_TAB), 164);
  EXPECT_EQ(command(FVIRTKEY, VK_DOWN), 160);
  EXPECT_EQ(command(FVIRTKEY, VK_RIGHT), 163);
  // Only some keys are looked up above; the total catches an entry added or lost among the rest.
  EXPECT_EQ(pika->entries.size(), 25u);
  // The coefficient cells and the z field must still receive numbers.
  for (char c : std::string("0123456789.,-E")) EXPECT_EQ(command(0, static_cast<WORD>(c)), 0) << "claimed: " << c;
}

TEST(Accelerators, MenuTableHasOnlyTabForAbout) {
  const auto* table = findResource<AcceleratorTemplate>(RT_ACCELERATOR, "MENU");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->entries.size(), 1u);
  EXPECT_EQ(table->entries[0].fVirt, FVIRTKEY);
  EXPECT_EQ(table->entries[0].key, VK_TAB);
  // The same id as the menu's "&Ohjelmasta" item, checked in the Menu test below.
  EXPECT_EQ(table->entries[0].cmd, 201);
}

TEST(Menu, PopupsInOrderWithChecksAndHelpAtTheRight) {
  const auto* menu = findResource<MenuTemplate>(RT_MENU, "MENU");
  ASSERT_NE(menu, nullptr);
  const char* popups[] = {"&Tiedosto", "&Valmiit kuvaukset", "&Dimensio", "V&ärit", "V&erkko", "&Apua"};
  // Must stop the test on a mismatch, because the loop indexes popups by the menu's own size and
  // the later checks use fixed positions.
  ASSERT_EQ(menu->items.size(), std::size(popups));
  for (size_t i = 0; i < menu->items.size(); ++i) {
    EXPECT_STREQ(menu->items[i].text, popups[i]);
    EXPECT_TRUE(menu->items[i].flags & MF_POPUP) << popups[i];
    // Only the last of the six popups, "&Apua", may carry MF_HELP.
    EXPECT_EQ((menu->items[i].flags & MF_HELP) != 0, i == 5) << popups[i];
  }
  const auto& ready = menu->items[1].items;
  ASSERT_EQ(ready.size(), 3u);
  EXPECT_EQ(ready[2].id, 305u);
  EXPECT_STREQ(ready[2].text, "&Vääntö");

  const auto& colours = menu->items[3].items;
  ASSERT_EQ(colours.size(), 8u);
  for (size_t i = 0; i < colours.size(); ++i) {
    // The eight colours take the ids 307 to 314 without a gap, in menu order, and the grid item
    // follows with 315.
    EXPECT_EQ(colours[i].id, 307u + i);
    // The template starts with the first colour checked and no other.
    EXPECT_EQ((colours[i].flags & MF_CHECKED) != 0, i == 0) << colours[i].text;
  }
  EXPECT_STREQ(colours[7].text, "T&ummanvihreä");

  const auto& grid = menu->items[4].items;
  ASSERT_EQ(grid.size(), 1u);
  EXPECT_EQ(grid[0].id, 315u);
  EXPECT_EQ(grid[0].flags & MF_CHECKED, 0u);

  const auto& help = menu->items[5].items;
  ASSERT_EQ(help.size(), 2u);
  EXPECT_EQ(help[0].id, 202u);
  EXPECT_STREQ(help[0].text, "&Avustus");
  EXPECT_EQ(help[1].id, 201u);
  EXPECT_STREQ(help[1].text, "&Ohjelmasta");
}

}  // namespace
