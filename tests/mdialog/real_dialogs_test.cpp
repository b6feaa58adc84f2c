// Modeless and modal dialogs of the framework on the real window system:
// their procedures are message maps, their input comes as a user's would.
#include <gtest/gtest.h>

#include "host/messages.h"
#include "mdialog/mdialog.h"
#include "real_host_fixture.h"

namespace {

using namespace host;
using mdtest::itemText;
using mdtest::RealHost;
using mdtest::typeKeys;

int initCalls = 0;
HWND lastModal = 0;

std::int32_t countInit(MDialogContext*) {
  ++initCalls;
  return TRUE;  // the focus goes to the first tab stop
}

const MDialogEntry noteMap[] = {
    {WM_INITDIALOG, MD_ANY, MD_ANY, countInit, 0, 0, 0, 0, nullptr},
    {},
};

BOOL noteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return MDialogDialogProc(noteMap, hwnd, message, wParam, lParam);
}

// initParam 1: the dialog ends before it is shown; otherwise a click on
// its button ends it.
std::int32_t startQuestion(MDialogContext* c) {
  lastModal = c->hwnd;
  if (c->lParam == 1) {
    MDialogClose(c->hwnd, 42);
    return TRUE;
  }
  POINT at = mdtest::centreOf(GetDlgItem(c->hwnd, mdtest::DONE_ID));
  host::testing::Click(at.x, at.y);
  return TRUE;
}

std::int32_t closeWithParam(MDialogContext* c) {
  MDialogClose(c->hwnd, c->param);
  return TRUE;
}

const MDialogEntry questionMap[] = {
    {WM_INITDIALOG, MD_ANY, MD_ANY, startQuestion, 0, 0, 0, 0, nullptr},
    {WM_COMMAND, mdtest::DONE_ID, BN_CLICKED, closeWithParam, 0, 77, 0, 0, nullptr},
    {},
};

BOOL questionProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return MDialogDialogProc(questionMap, hwnd, message, wParam, lParam);
}

class RealDialogs : public RealHost {
 protected:
  void SetUp() override {
    RealHost::SetUp();
    initCalls = 0;
    lastModal = 0;
  }
};

TEST_F(RealDialogs, ReusableDialogKeepsItsWindowAndContentsWhileHidden) {
  HWND note = MDialogShow(0, mdtest::NOTE_DIALOG, noteProc, 0, nullptr);
  ASSERT_NE(note, 0);
  HWND edit = GetDlgItem(note, mdtest::EDIT_ID);
  host::testing::PumpUntilIdle();
  ASSERT_TRUE(IsWindowVisible(note));
  ASSERT_EQ(GetFocus(), edit);
  typeKeys("Kolme");
  host::testing::PumpUntilIdle();
  ASSERT_EQ(itemText(note, mdtest::EDIT_ID), "Kolme");
  // Shown already: showing by name only gives it the keyboard.
  SetFocus(0);
  EXPECT_EQ(MDialogShow(0, mdtest::NOTE_DIALOG, noteProc, 0, nullptr), note);
  EXPECT_EQ(GetFocus(), edit);

  EXPECT_EQ(MDialogClose(note, 7), 7);
  host::testing::PumpUntilIdle();
  EXPECT_TRUE(IsWindow(note));
  EXPECT_FALSE(IsWindowVisible(note));
  ASSERT_NE(MDialogFind(note), nullptr);
  EXPECT_EQ(MDialogFind(note)->shown, 0);

  EXPECT_EQ(MDialogShow(0, mdtest::NOTE_DIALOG, noteProc, 0, nullptr), note);
  host::testing::PumpUntilIdle();
  EXPECT_TRUE(IsWindowVisible(note));
  EXPECT_EQ(GetDlgItem(note, mdtest::EDIT_ID), edit);
  EXPECT_EQ(itemText(note, mdtest::EDIT_ID), "Kolme");
  EXPECT_EQ(GetFocus(), edit);  // the dialog has the keyboard again
  EXPECT_EQ(initCalls, 1);      // made once
}

TEST_F(RealDialogs, ModalDialogEndsThroughCloseWithItsValue) {
  struct Case {
    LPARAM initParam;
    int result;
  };
  for (const Case c : {Case{0, 77}, Case{1, 42}}) {
    EXPECT_EQ(MDialogModal(0, mdtest::QUESTION_DIALOG, questionProc, c.initParam, nullptr), c.result)
        << "initParam " << c.initParam;
    ASSERT_NE(lastModal, 0);
    EXPECT_FALSE(IsWindow(lastModal));
    EXPECT_EQ(MDialogFind(lastModal), nullptr);  // never registered
    lastModal = 0;
  }
  EXPECT_EQ(MDialogModal(0, "PUUTTUU", questionProc, 0, nullptr), 0);
  EXPECT_EQ(lastModal, 0);
}

}  // namespace
