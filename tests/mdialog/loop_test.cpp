// The accelerator list and the order in which the message loop offers a
// message: accelerator tables, then shown dialogs, then dispatch.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "host/messages.h"
#include "mdialog/mdialog.h"

namespace {

using mdtest::callsOf;
using mdtest::fake;
using namespace host;

// Handles no message, so what the log shows comes from the framework and not from a dialog's own
// code.
BOOL quietProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A key press as GetMessage would return it. The fake logs vk in decimal, so 'K' appears as 75.
MSG key(HWND hwnd, WPARAM vk) {
  MSG m;
  m.hwnd = hwnd;
  m.message = WM_KEYDOWN;
  m.wParam = vk;
  return m;
}

// The code travels in wParam and comes back as the result of MDialogRun. Each queue below ends
// with this message, which ends the loop.
MSG quit(int code) {
  MSG m;
  m.message = WM_QUIT;
  m.wParam = static_cast<WPARAM>(code);
  return m;
}

class Loop : public ::testing::Test {
 protected:
  void SetUp() override {
    // These names can be loaded; a name left out, such as PUUTTUU below, makes
    // MDialogAddAccelerators answer -3.
    for (const char* name : {"PIKA", "MENU", "OMA"}) fake().accelTables.insert(name);
  }
  // The handle LoadAccelerators gave a table.
  static HACCEL table(const char* name) { return fake().accelHandles.at(name); }
  mdtest::FakeScope scope;
};

// The checks run in a fixed order: a missing or empty name gives -1, a full list gives -2, and a
// table that can't be loaded gives -3. An earlier failure therefore never reaches
// LoadAccelerators.
TEST_F(Loop, AcceleratorTablesAreCheckedAndCounted) {
  EXPECT_EQ(MDialogAddAccelerators(0x30, nullptr, true), -1);
  EXPECT_EQ(MDialogAddAccelerators(0x30, "", true), -1);
  EXPECT_EQ(MDialogAddAccelerators(0x30, "PUUTTUU", true), -3);
  EXPECT_EQ(callsOf("LoadAccelerators"), std::vector<std::string>{"LoadAccelerators 119 PUUTTUU"});
  for (int i = 0; i < MD_MAX_ACCELERATORS; ++i) ASSERT_EQ(MDialogAddAccelerators(0x30, "PIKA", true), 0) << i;
  fake().log.clear();
  // The list now holds MD_MAX_ACCELERATORS entries. The same table was added each time, so
  // duplicates take up room like any other entry.
  EXPECT_EQ(MDialogAddAccelerators(0x30, "PIKA", true), -2);
  EXPECT_EQ(MDialogAddAccelerators(0x30, "", true), -1);  // the name is checked first
  EXPECT_TRUE(callsOf("LoadAccelerators").empty());
}

TEST_F(Loop, GlobalTableTakesKeysBeforeAnyDialog) {
  DialogTemplate t;
  fake().templates["MATDLG"] = &t;
  HWND dialog = MDialogShow(0, "MATDLG", quietProc, 0, nullptr);
  ASSERT_EQ(MDialogAddAccelerators(0x30, "PIKA", true), 0);
  fake().accelKeys[table("PIKA")] = {VK_TAB};
  // Three keys with three fates: the table takes Tab (9), the dialog takes 'A' (65), and 'B' (66)
  // goes to window 0x99, which is no dialog, and so reaches dispatch.
  fake().queue = {key(dialog, VK_TAB), key(dialog, 'A'), key(0x99, 'B'), quit(3)};
  fake().log.clear();
  EXPECT_EQ(MDialogRun(), 3);
  std::vector<std::string> offered;
  for (const std::string& line : fake().log) {
    // The loop's end destroys the dialog and frees what belongs to it. Those lines are dropped so
    // that the comparison covers just the path of the keys.
    if (line.rfind("Destroy", 0) != 0 && line.rfind("Free", 0) != 0) offered.push_back(line);
  }
  std::string tab = std::to_string(table("PIKA"));
  std::string d = std::to_string(dialog);
  EXPECT_EQ(offered, (std::vector<std::string>{
                         "TranslateAccelerator 48 " + tab + " 9",  // taken, the dialog never sees it
                         "TranslateAccelerator 48 " + tab + " 65", "IsDialogMessage " + d + " 65",  // the dialog's
                         "TranslateAccelerator 48 " + tab + " 66", "IsDialogMessage " + d + " 66",
                         "TranslateMessage 66", "DispatchMessage 66"}));
}

// A table added with false as its last argument is offered keys only while its own window is the
// active one; one added with true is offered them whichever window is active.
TEST_F(Loop, LocalTableWorksOnlyWhileItsWindowIsActive) {
  ASSERT_EQ(MDialogAddAccelerators(0x30, "OMA", false), 0);
  ASSERT_EQ(MDialogAddAccelerators(0x31, "MENU", true), 0);
  fake().accelKeys[table("OMA")] = {'K'};
  fake().queue = {key(0x30, 'K'), quit(0)};
  fake().active = 0x31;
  MDialogRun();
  // OMA was added first but belongs to 0x30, and 0x31 (49) is active, so it is skipped. MENU is
  // asked about 'K' (75) and has no keys, which leaves the message to be dispatched.
  EXPECT_EQ(callsOf("TranslateAccelerator"),
            std::vector<std::string>{"TranslateAccelerator 49 " + std::to_string(table("MENU")) + " 75"});
  EXPECT_EQ(callsOf("DispatchMessage").size(), 1u);

  // The loop's end forgot the tables.
  ASSERT_EQ(MDialogAddAccelerators(0x30, "OMA", false), 0);
  ASSERT_EQ(MDialogAddAccelerators(0x31, "MENU", true), 0);
  fake().log.clear();
  fake().queue = {key(0x30, 'K'), quit(0)};
  fake().active = 0x30;
  MDialogRun();
  // Now 0x30 (48) is active and OMA takes the key. The search stops there: MENU, although global,
  // isn't asked.
  EXPECT_EQ(callsOf("TranslateAccelerator"),
            std::vector<std::string>{"TranslateAccelerator 48 " + std::to_string(table("OMA")) + " 75"});
  EXPECT_TRUE(callsOf("DispatchMessage").empty());
}

// The key belongs to c, yet a is offered it first because it was registered first, and declines.
// The closed b is passed over, while c counts as shown although it came from MDialogCreate.
TEST_F(Loop, OnlyShownDialogsTakeKeysInRegistryOrder) {
  DialogTemplate t;
  fake().templates = {{"A", &t}, {"B", &t}, {"C", &t}};
  HWND a = MDialogShow(0, "A", quietProc, 0, nullptr);
  HWND b = MDialogShow(0, "B", quietProc, 0, nullptr);
  HWND c = MDialogCreate(0, "C", quietProc, 0, nullptr);
  MDialogClose(b, 0);  // hidden
  fake().queue = {key(c, 'X'), quit(0)};
  fake().log.clear();
  MDialogRun();
  EXPECT_EQ(callsOf("IsDialogMessage"), (std::vector<std::string>{"IsDialogMessage " + std::to_string(a) + " 88",
                                                                  "IsDialogMessage " + std::to_string(c) + " 88"}));
  // Once c has taken the key it must not be dispatched as well, or it would be handled twice.
  EXPECT_TRUE(callsOf("DispatchMessage").empty());
}

TEST_F(Loop, QuitDestroysEveryDialogNewestFirst) {
  DialogTemplate t;
  fake().templates = {{"A", &t}, {"B", &t}};
  HWND a = MDialogShow(0, "A", quietProc, 0, nullptr);
  HWND b = MDialogCreate(0, "B", quietProc, 0, nullptr);
  MDialogClose(a, 0);  // hidden reusable dialogs go too
  fake().queue = {quit(7)};
  fake().log.clear();
  EXPECT_EQ(MDialogRun(), 7);
  // b was made after a, so it goes first, although a is the hidden one.
  EXPECT_EQ(callsOf("DestroyWindow"),
            (std::vector<std::string>{"DestroyWindow " + std::to_string(b), "DestroyWindow " + std::to_string(a)}));
  EXPECT_EQ(MDialogFind(a), nullptr);
  // The count is procedure instances made minus freed, so zero means both dialogs gave theirs
  // back.
  EXPECT_EQ(fake().procInstances, 0);
}

// A loop's tables belong to that loop: a program started again in the same
// process gets its full list, and keys go to no table of the windows before.
TEST_F(Loop, QuitForgetsEveryAcceleratorTable) {
  for (int i = 0; i < MD_MAX_ACCELERATORS; ++i) ASSERT_EQ(MDialogAddAccelerators(0x30, "PIKA", true), 0) << i;
  fake().queue = {quit(0)};
  MDialogRun();
  fake().log.clear();
  fake().queue = {key(0x30, 'K'), quit(0)};
  MDialogRun();
  EXPECT_TRUE(callsOf("TranslateAccelerator").empty());
  // Filling the list to its limit again would give -2 at the first call if entries had survived
  // the first loop.
  for (int i = 0; i < MD_MAX_ACCELERATORS; ++i) ASSERT_EQ(MDialogAddAccelerators(0x30, "PIKA", true), 0) << i;
}

}  // namespace
