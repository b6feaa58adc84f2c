// Accelerators in a program's loop: TranslateAccelerator first, then
// IsDialogMessage, then translate and dispatch. A character the table
// takes never reaches the edit field; other characters do, and a virtual
// key the table takes is not the dialog's either.
#include "host/dialog/screen_fixture.h"

namespace dialogtest {
namespace {

using namespace host;

constexpr int kCell = 10;
constexpr WORD kEllipse = 132, kZoom = 152, kSwitch = 164, kHelp = 201;

const DialogTemplate kCells{WS_POPUP | WS_VISIBLE | WS_CAPTION,
                            10,
                            10,
                            120,
                            40,
                            "Solut",
                            nullptr,
                            nullptr,
                            8,
                            "MS Sans Serif",
                            {{CLASS_EDIT, "", kCell, 10, 10, 40, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
                             {CLASS_EDIT, "", kCell + 1, 60, 10, 40, 12, WS_BORDER | WS_TABSTOP}}};
const AcceleratorTemplate kKeys{
    {{0, 'e', kEllipse}, {0, '+', kZoom}, {FVIRTKEY, VK_TAB, kSwitch}, {FVIRTKEY | FCONTROL, 'H', kHelp}}};
const std::vector<ResourceEntry> kResources{{RT_ACCELERATOR, "PIKAT", &kKeys}};

class AcceleratorLoop : public DialogScreenTest {
 protected:
  void SetUp() override {
    DialogScreenTest::SetUp();
    instance = RegisterResources(&kResources);
    table = LoadAccelerators(instance, "PIKAT");
    dialog = Open(kCells);
    cell = GetDlgItem(dialog, kCell);
    seen.clear();
  }
  std::vector<LoggedMessage> Accelerated() const {
    std::vector<LoggedMessage> out;
    for (const LoggedMessage& s : Got(WM_COMMAND)) {
      if (s.lParam == MAKELPARAM(0, 1)) out.push_back(s);
    }
    return out;
  }

  HINSTANCE instance = 0;
  HACCEL table = 0;
  HWND dialog = 0;
  HWND cell = 0;
};

TEST_F(AcceleratorLoop, TheTableTakesLowerCaseEWhileCapitalEAndMinusReachTheField) {
  ASSERT_NE(table, 0);
  EXPECT_EQ(LoadAccelerators(instance, "PIKAT"), table);
  EXPECT_EQ(LoadAccelerators(instance, "EIOLE"), 0);
  ASSERT_EQ(GetFocus(), cell);
  // Keys as the keyboard gives them: each key press with the character it types.
  screen::PressKey('1', U'1');
  screen::PressKey('E', U'e');
  screen::PressKey(VK_OEM_MINUS, U'-');
  screen::PressKey('5', U'5');
  screen::PressKey('E', U'E', MOD_SHIFT);
  screen::PressKey(VK_OEM_PLUS, U'+', MOD_SHIFT);
  Pump(dialog, table);
  EXPECT_EQ(TextOf(cell), "1-5E");
  const auto commands = Accelerated();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].wParam, kEllipse);
  EXPECT_EQ(commands[1].wParam, kZoom);
  // Typed text (the keyboard's text input) goes the same way.
  screen::TypeText("e+3");
  Pump(dialog, table);
  EXPECT_EQ(TextOf(cell), "1-5E3");
  EXPECT_EQ(Accelerated().size(), 4u);
}

TEST_F(AcceleratorLoop, VirtualKeysMatchWithTheirModifiers) {
  screen::PressKey(VK_TAB);
  Pump(dialog, table);
  EXPECT_EQ(GetFocus(), cell);  // the table took Tab before the dialog could
  screen::PressKey('H', 8, MOD_CTRL);
  screen::PressKey('H', U'h');  // without Ctrl: just a letter
  Pump(dialog, table);
  const auto commands = Accelerated();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].wParam, kSwitch);
  EXPECT_EQ(commands[1].wParam, kHelp);
  EXPECT_EQ(TextOf(cell), "h");
  MSG none{};
  EXPECT_EQ(TranslateAccelerator(dialog, 0, &none), 0);  // no table
}

}  // namespace
}  // namespace dialogtest
