#include "host/dialog/dialog_nav.h"

#include <gtest/gtest.h>

#include "host/messages.h"

namespace host::dialog {
namespace {

constexpr DWORD V = WS_VISIBLE;
constexpr LRESULT kRadio = DLGC_BUTTON | DLGC_RADIOBUTTON;
constexpr LRESULT kPush = DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
constexpr LRESULT kDefault = DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
constexpr LRESULT kEdit = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;

// The rotation dialog's controls in template order.
std::vector<DialogItem> RotationDialog() {
  return {
      {V | WS_TABSTOP | BS_AUTORADIOBUTTON, kRadio, 452, "&X-akseli"},               // 0
      {V | WS_TABSTOP | BS_AUTORADIOBUTTON, kRadio, 453, "&Y-akseli"},               // 1
      {V | WS_TABSTOP | BS_AUTORADIOBUTTON, kRadio, 454, "&Z-akseli"},               // 2
      {V | WS_GROUP, DLGC_STATIC, -1, "&Kiertokulma:"},                              // 3
      {V | WS_TABSTOP, kEdit, 451, ""},                                              // 4
      {V | WS_TABSTOP | BS_AUTOCHECKBOX, DLGC_BUTTON, 450, "&Matriisiin sijoitus"},  // 5
      {V | WS_TABSTOP | BS_DEFPUSHBUTTON, kDefault, 455, "&OK"},                     // 6
      {V | WS_TABSTOP, kPush, 456, "&Peruuta"},                                      // 7
  };
}

TEST(DialogNav, TabOrderWrapsAndSkipsHiddenDisabledAndNonStops) {
  auto items = RotationDialog();
  items[1].style |= WS_DISABLED;  // as in dimension 2
  EXPECT_EQ(FirstTabItem(items), 0u);
  EXPECT_EQ(NextTabItem(items, 0, false), 2u);
  EXPECT_EQ(NextTabItem(items, 2, false), 4u);  // the static is no stop
  EXPECT_EQ(NextTabItem(items, 7, false), 0u);
  EXPECT_EQ(NextTabItem(items, 0, true), 7u);
  EXPECT_EQ(NextTabItem(items, kNoItem, true), 7u);
  items[0].style &= ~WS_VISIBLE;
  EXPECT_EQ(FirstTabItem(items), 2u);
  // A dialog whose only stop has the focus keeps it; one without stops has none.
  std::vector<DialogItem> one = {{V | WS_TABSTOP, kEdit, 157, "1"}, {V, DLGC_STATIC, -1, "z-koord:"}};
  EXPECT_EQ(NextTabItem(one, 0, false), 0u);
  EXPECT_EQ(FirstTabItem(std::vector<DialogItem>{{V, DLGC_STATIC, -1, "x"}}), kNoItem);
  EXPECT_EQ(FirstTabItem({}), kNoItem);
}

// Activation falls back on the first control that can take the focus when
// none is a tab stop (the coefficient cells), never on a static text or a
// window that is no control (a child dialog, a picture window).
TEST(DialogNav, ActivationFocusFallsBackOnTheFirstControlThatIsNoStatic) {
  EXPECT_EQ(FirstFocusItem(RotationDialog()), 0u);
  const std::vector<DialogItem> cells = {{V, DLGC_STATIC, -1, "x"},
                                         {V, 0, 100, ""},
                                         {V | WS_DISABLED, kEdit, 401, "1"},
                                         {V, kEdit, 402, "0"},
                                         {V | WS_TABSTOP | WS_DISABLED, kEdit, 403, "0"}};
  EXPECT_EQ(FirstFocusItem(cells), 3u);
  EXPECT_EQ(FirstFocusItem(std::vector<DialogItem>{{V, DLGC_STATIC, -1, "x"}, {0, kEdit, 401, ""}}), kNoItem);
}

TEST(DialogNav, GroupsRunFromOneWsGroupToTheNext) {
  auto items = RotationDialog();
  EXPECT_EQ(NextGroupItem(items, 0, false), 1u);
  EXPECT_EQ(NextGroupItem(items, 2, false), 0u);  // wraps inside the first group
  EXPECT_EQ(NextGroupItem(items, 0, true), 2u);
  items[1].style |= WS_DISABLED;
  EXPECT_EQ(NextGroupItem(items, 0, false), 2u);
  EXPECT_EQ(NextGroupItem(items, 4, false), 5u);  // the second group starts at the static
  EXPECT_EQ(NextGroupItem(items, 7, false), 3u);
  EXPECT_EQ(RadioGroupOthers(items, 2), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(RadioGroupOthers(items, 5), std::vector<std::size_t>{});
}

TEST(DialogNav, EnterChoosesFocusedPushButtonElseDefaultElseIdok) {
  auto items = RotationDialog();
  EXPECT_EQ(ResolveEnter(items, 4).id, 455);  // from the edit: the default button
  EXPECT_EQ(ResolveEnter(items, 7).id, 456);  // a focused push button answers itself
  EXPECT_EQ(ResolveEnter(items, kNoItem).id, 455);
  items[6].style |= WS_DISABLED;
  EXPECT_TRUE(ResolveEnter(items, 4).refused);
  // No buttons at all (the coefficient cells): IDOK goes to the dialog.
  const EnterCommand cells = ResolveEnter({{V, kEdit, 401, ""}}, 0);
  EXPECT_EQ(cells.id, IDOK);
  EXPECT_EQ(cells.item, kNoItem);
  EXPECT_FALSE(cells.refused);
}

TEST(DialogNav, MnemonicsChooseButtonsAndStaticsHandOnToTheNextStop) {
  const auto items = RotationDialog();
  struct Case {
    std::size_t focus;
    char32_t typed;
    std::size_t item;
    MnemonicAction action;
  };
  for (const Case c : {
           Case{4, U'o', 6, MnemonicAction::Click},
           {4, U'P', 7, MnemonicAction::Click},
           {0, U'k', 4, MnemonicAction::Focus},  // "&Kiertokulma:" focuses the angle field
           {0, U'y', 1, MnemonicAction::Click},
           {1, U'y', 1, MnemonicAction::Click},  // the focused control's own letter
           {kNoItem, U'm', 5, MnemonicAction::Click},
           {4, U'q', kNoItem, MnemonicAction::None},
       }) {
    const MnemonicChoice got = ResolveMnemonic(items, c.focus, c.typed);
    EXPECT_EQ(got.item, c.item) << char(c.typed);
    EXPECT_EQ(got.action, c.action) << char(c.typed);
  }
  auto disabled = items;
  disabled[1].style |= WS_DISABLED;
  EXPECT_EQ(ResolveMnemonic(disabled, 0, U'y').item, kNoItem);
}

TEST(DialogNav, WhichKeysTheDialogTakes) {
  struct Case {
    UINT message;
    WPARAM key;
    bool shift;
    LRESULT focus;
    DialogKey want;
  };
  for (const Case c : {
           Case{WM_KEYDOWN, VK_TAB, false, kEdit, DialogKey::NextTab},
           {WM_KEYDOWN, VK_TAB, true, kEdit, DialogKey::PreviousTab},
           {WM_KEYDOWN, VK_TAB, false, DLGC_WANTTAB, DialogKey::PassOn},
           {WM_KEYDOWN, VK_LEFT, false, kEdit, DialogKey::PassOn},  // the edit moves its caret
           {WM_KEYDOWN, VK_DOWN, false, kRadio, DialogKey::NextInGroup},
           {WM_KEYDOWN, VK_UP, false, kRadio, DialogKey::PreviousInGroup},
           {WM_KEYDOWN, VK_RETURN, false, kEdit, DialogKey::Enter},
           {WM_KEYDOWN, VK_ESCAPE, false, 0, DialogKey::Cancel},
           {WM_KEYDOWN, VK_ESCAPE, false, DLGC_WANTALLKEYS, DialogKey::PassOn},
           {WM_CHAR, 'o', false, kPush, DialogKey::Mnemonic},  // a plain letter on a button
           {WM_CHAR, 'o', false, kEdit, DialogKey::PassOn},    // is typed into an edit
           {WM_SYSCHAR, 'o', false, kEdit, DialogKey::Mnemonic},
           {WM_KEYDOWN, 'A', false, kPush, DialogKey::PassOn},
           {WM_KEYUP, VK_TAB, false, kEdit, DialogKey::PassOn},
       }) {
    EXPECT_EQ(ClassifyDialogKey(c.message, c.key, c.shift, c.focus), c.want) << std::hex << c.message << " " << c.key;
  }
}

}  // namespace
}  // namespace host::dialog
