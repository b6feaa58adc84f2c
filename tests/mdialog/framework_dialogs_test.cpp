// The framework's own two dialog procedures.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "host/messages.h"
#include "host/testing.h"
#include "mdialog/mdialog.h"

namespace {

using mdtest::fake;
using namespace host;

// 0x40 is 64, the number the log lines below show for this window.
constexpr HWND DIALOG = 0x40;

class FrameworkDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    host::testing::ClearMessageBoxCalls();
    // The observer answers IDOK at once, so MDIALOGNOCLASS can raise its message box without a
    // user. The list of calls is cleared first because a test below expects exactly one.
    host::testing::SetMessageBoxObserver([](const host::testing::MessageBoxCall&) { return IDOK; });
  }
  void TearDown() override { host::testing::SetMessageBoxObserver(nullptr); }
  mdtest::FakeScope scope;
};

TEST_F(FrameworkDialogs, AboutSetsItsTextAndClosesWithOkOrCancel) {
  MDialogAboutText text{301, "Versio 1996"};
  EXPECT_EQ(MDIALOGABOUT(DIALOG, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&text)), TRUE);
  // 16685 is 64 * 256 + 301, the handle the fake gives for item 301 of dialog 64.
  EXPECT_EQ(fake().log, (std::vector<std::string>{"GetDlgItem 64 301", "SetWindowText 16685 Versio 1996"}));
  fake().log.clear();
  // With lParam 0 there is no text to set: the answer is still TRUE, and no item is looked up.
  EXPECT_EQ(MDIALOGABOUT(DIALOG, WM_INITDIALOG, 0, 0), TRUE);
  EXPECT_TRUE(fake().log.empty());

  EXPECT_EQ(MDIALOGABOUT(DIALOG, WM_COMMAND, IDOK, 0), TRUE);
  EXPECT_EQ(MDIALOGABOUT(DIALOG, WM_COMMAND, IDCANCEL, 0), TRUE);
  EXPECT_EQ(fake().log, (std::vector<std::string>{"EndDialog 64 1", "EndDialog 64 1"}));
  // Id 3 is neither IDOK nor IDCANCEL. WM_CLOSE carries IDOK in wParam to show that the message
  // has to match as well as the id.
  EXPECT_EQ(MDIALOGABOUT(DIALOG, WM_COMMAND, 3, 0), FALSE);
  EXPECT_EQ(MDIALOGABOUT(DIALOG, WM_CLOSE, IDOK, 0), FALSE);
  EXPECT_EQ(fake().log.size(), 2u);
}

TEST_F(FrameworkDialogs, NoClassReportsAndQuits) {
  EXPECT_EQ(MDIALOGNOCLASS(DIALOG, WM_INITDIALOG, 0, 0), TRUE);
  ASSERT_EQ(host::testing::MessageBoxCalls().size(), 1u);
  const auto& box = host::testing::MessageBoxCalls()[0];
  EXPECT_EQ(box.owner, DIALOG);
  EXPECT_EQ(box.text, "Dialogilla ei ole luokkaa!");
  EXPECT_EQ(box.caption, "MDIALOG ERROR!");
  EXPECT_EQ(box.type, MB_ICONHAND);
  EXPECT_EQ(MDIALOGNOCLASS(DIALOG, WM_COMMAND, IDCANCEL, 0), TRUE);
  EXPECT_EQ(fake().log, std::vector<std::string>{"PostQuitMessage 0"});
  // Neither an unknown command id nor another message may post a second quit, so the log stays at
  // one line.
  EXPECT_EQ(MDIALOGNOCLASS(DIALOG, WM_COMMAND, 500, 0), FALSE);
  EXPECT_EQ(MDIALOGNOCLASS(DIALOG, WM_PAINT, 0, 0), FALSE);
  EXPECT_EQ(fake().log.size(), 1u);
}

}  // namespace
