// The framework's message loop on the real window system, started as the
// program starts: a main dialog of a private class and a global
// accelerator table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/messages.h"
#include "mdialog/mdialog.h"
#include "real_host_fixture.h"

namespace {

using namespace host;
using mdtest::itemText;
using mdtest::RealHost;
using mdtest::typeKeys;

// The edit field's text each time the accelerator's command arrived.
std::vector<std::string> textAtCommand;

// Accelerators send their command with code 1.
std::int32_t onE(MDialogContext* c) {
  textAtCommand.push_back(itemText(c->hwnd, mdtest::EDIT_ID));
  if (textAtCommand.size() == 2) PostQuitMessage(5);
  return TRUE;
}

std::int32_t focusFirst(MDialogContext*) { return TRUE; }

const MDialogEntry mainMap[] = {
    {WM_INITDIALOG, MD_ANY, MD_ANY, focusFirst, 0, 0, 0, 0, nullptr},
    {WM_COMMAND, mdtest::E_COMMAND, 1, onE, 0, 0, 0, 0, nullptr},
    {},
};

BOOL mainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return MDialogDialogProc(mainMap, hwnd, message, wParam, lParam);
}

class RealLoop : public RealHost {
 protected:
  void SetUp() override {
    RealHost::SetUp();
    textAtCommand.clear();
  }
};

TEST_F(RealLoop, GlobalAcceleratorTakesItsKeyAwayFromTheDialogsEditField) {
  HWND main = MDialogStartApp(instance, mdtest::MAIN_CLASS, nullptr, 0, mdtest::MAIN_DIALOG, DefDlgProc, mainProc, 0,
                              SW_SHOWNORMAL, nullptr);
  ASSERT_NE(main, 0);
  EXPECT_TRUE(IsWindowVisible(main));
  ASSERT_EQ(MDialogAddAccelerators(main, mdtest::KEYS_TABLE, true), 0);
  typeKeys("Ee-e");
  EXPECT_EQ(MDialogRun(), 5);
  EXPECT_EQ(textAtCommand, (std::vector<std::string>{"E", "E-"}));
  // The loop's end closed every dialog.
  EXPECT_EQ(MDialogFind(main), nullptr);
  EXPECT_FALSE(IsWindow(main));
}

// Headless, GetMessage answers the quit message once no input is left.
TEST_F(RealLoop, EndOfInputEndsTheLoopAndDestroysReusableDialogsToo) {
  HWND note = MDialogShow(0, mdtest::NOTE_DIALOG, mainProc, 0, nullptr);
  ASSERT_NE(note, 0);
  MDialogClose(note, 0);
  EXPECT_EQ(MDialogRun(), 0);
  EXPECT_FALSE(IsWindow(note));
  EXPECT_EQ(MDialogFindByName(mdtest::NOTE_DIALOG), nullptr);
}

}  // namespace
