#include "host/menu/accel_match.h"

#include <gtest/gtest.h>

#include "host/menu/accel_table.h"
#include "host/messages.h"

namespace host::dialog {
namespace {

// A few entries in the manner of the program's main table.
const std::vector<ACCEL> kTable = {
    {0, 'x', 145},
    {0, 'X', 148},
    {0, 0xF6, 137},  // "ö"
    {FVIRTKEY, VK_TAB, 164},
    {FVIRTKEY | FCONTROL | FSHIFT, 'S', 500},
    {FVIRTKEY | FALT, VK_F10, 501},
    {FALT, 'q', 502},
    {0, 'x', 999},  // shadowed by the first entry
};

TEST(AcceleratorMatch, CharactersAndKeys) {
  struct Case {
    UINT message;
    WPARAM wParam;
    KeyModifiers mods;
    int command;  // -1: no match
  };
  const KeyModifiers none{}, shift{true, false, false}, ctrlShift{true, true, false}, alt{false, false, true};
  for (const Case c : {
           Case{WM_CHAR, 'x', none, 145},
           {WM_CHAR, 'X', shift, 148},  // case decides, not the flags
           {WM_CHAR, 0xF6, none, 137},
           {WM_CHAR, 0xD6, none, -1},    // "Ö" is another character
           {WM_KEYDOWN, 'X', none, -1},  // a character entry ignores key presses
           {WM_KEYDOWN, VK_TAB, none, 164},
           {WM_KEYDOWN, VK_TAB, shift, -1},  // modifiers must match exactly
           {WM_KEYUP, VK_TAB, none, -1},
           {WM_CHAR, VK_TAB, none, -1},  // the tab character is not the Tab key
           {WM_KEYDOWN, 'S', ctrlShift, 500},
           {WM_KEYDOWN, 'S', KeyModifiers{false, true, false}, -1},
           {WM_SYSKEYDOWN, VK_F10, alt, 501},
           {WM_SYSCHAR, 'q', alt, 502},
           {WM_CHAR, 'q', none, -1},
       }) {
    const auto got = MatchAccelerator(kTable, c.message, c.wParam, c.mods);
    EXPECT_EQ(got ? int(*got) : -1, c.command) << std::hex << c.message << " " << c.wParam;
  }
}

TEST(AcceleratorTable, OneHandlePerTemplate) {
  static const AcceleratorTemplate tmpl{{{0, 'k', 142}}};
  static const AcceleratorTemplate other{{{FVIRTKEY, VK_TAB, 201}}};
  const HACCEL a = AcceleratorTableFor(&tmpl);
  ASSERT_NE(a, 0);
  EXPECT_EQ(AcceleratorTableFor(&tmpl), a);
  const HACCEL b = AcceleratorTableFor(&other);
  EXPECT_NE(b, a);
  ASSERT_NE(AcceleratorEntries(a), nullptr);
  EXPECT_EQ(AcceleratorEntries(a)->at(0).cmd, 142);
  EXPECT_EQ(AcceleratorEntries(0), nullptr);
}

}  // namespace
}  // namespace host::dialog
