// The registry of modeless dialogs and the modal run, against the stub
// window system (which sends WM_INITDIALOG during creation as the real one
// does).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "host/messages.h"
#include "host/testing.h"
#include "mdialog/mdialog.h"

namespace {

using mdtest::callsOf;
using mdtest::fake;
using namespace host;

// Sets just the caption, which is the part the stub writes into its CreateDialog log line, so a
// test can tell from the log which template a dialog was made from.
DialogTemplate captioned(const char* caption) {
  DialogTemplate t;
  t.caption = caption;
  return t;
}

// The caption differs from the resource name MATDLG, so KERTOIMET in the log shows that the
// template's content was used and not the name. SetUp hands out the addresses of these templates,
// so they live at namespace scope.
const DialogTemplate matdlg = captioned("KERTOIMET");
const DialogTemplate tyokalut = captioned("TYOKALUT");
const DialogTemplate lindlg = captioned("LINDLG");

// Shared state because a dialog procedure is a plain function with nowhere to keep results; SetUp
// empties it before each test.
std::vector<std::string> initNames;  // the record each dialog found in its WM_INITDIALOG

BOOL quietProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Looks itself up while the creating call is still running. MDialogFind can answer then because
// the newest record still without a window adopts the handle it is asked about; "(none)" is noted
// when there is no such record.
BOOL findsItselfProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  MDialogRecord* r = MDialogFind(hwnd);
  initNames.push_back(r ? r->name : "(none)");
  return TRUE;
}

// Like the main dialog: makes its two companions while it is being made.
BOOL mainProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  // Each of these calls adds a record newer than that of the dialog being made here, and the order
  // of the calls decides what the lookup below finds.
  MDialogShow(hwnd, "MATDLG", findsItselfProc, 0, nullptr);
  MDialogShow(hwnd, "TYOKALUT", findsItselfProc, 0, nullptr);
  findsItselfProc(hwnd, message, 0, 0);
  return TRUE;
}

// Ends its own dialog at the first message, so that a modal run returns at once with 42 and does
// not block the test.
BOOL closesAt42Proc(HWND hwnd, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) MDialogClose(hwnd, 42);
  return TRUE;
}

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    initNames.clear();
    // PUUTTUU is left out of the list on purpose: the tests use it as a name whose template cannot
    // be found.
    fake().templates = {{"MATDLG", &matdlg}, {"TYOKALUT", &tyokalut}, {"LINDLG", &lindlg}};
    host::testing::ClearMessageBoxCalls();
    // Message boxes are answered with IDOK at once; the calls stay recorded for the tests to
    // inspect.
    host::testing::SetMessageBoxObserver([](const host::testing::MessageBoxCall&) { return IDOK; });
  }
  void TearDown() override { host::testing::SetMessageBoxObserver(nullptr); }
  // Every resource and procedure instance the registry took is given back.
  static void expectNothingHeld() {
    // Called after the test's dialogs are gone or were never made, when both counts must be back
    // at zero.
    EXPECT_EQ(fake().locks, 0);
    EXPECT_EQ(fake().procInstances, 0);
  }
  mdtest::FakeScope scope;
};

// One window goes through creation, a second show, closing and a third show, keeping the same
// handle throughout. The log is cleared before each step, so every comparison covers the complete
// list of calls that step made.
TEST_F(Registry, ReusableDialogIsMadeOnceAndHiddenOnClose) {
  HWND first = MDialogShow(0, "MATDLG", quietProc, 9, nullptr);
  ASSERT_NE(first, 0);
  EXPECT_EQ(callsOf("CreateDialog"), std::vector<std::string>{"CreateDialog 0 KERTOIMET 0 9"});
  // The template is needed during creation and not afterwards: the lock is released and the
  // resource freed while the dialog is still alive.
  EXPECT_EQ(fake().locks, 0);
  EXPECT_EQ(fake().freedResources, 1);

  fake().log.clear();
  EXPECT_EQ(MDialogShow(0, "MATDLG", quietProc, 9, nullptr), first);
  EXPECT_EQ(fake().log, std::vector<std::string>{"SetFocus " + std::to_string(first)});  // already shown

  fake().log.clear();
  EXPECT_EQ(MDialogClose(first, 5), 5);
  EXPECT_EQ(fake().log, std::vector<std::string>{"ShowWindow " + std::to_string(first) + " 0"});
  // Closing leaves the record in place with shown at 0, which is why the next show calls
  // ShowWindow before SetFocus, while a show of a visible dialog sets the focus alone.
  ASSERT_NE(MDialogFind(first), nullptr);
  EXPECT_EQ(MDialogFind(first)->shown, 0);

  fake().log.clear();
  EXPECT_EQ(MDialogShow(0, "MATDLG", quietProc, 9, nullptr), first);
  EXPECT_EQ(fake().log, (std::vector<std::string>{"ShowWindow " + std::to_string(first) + " 1",
                                                  "SetFocus " + std::to_string(first)}));
  EXPECT_EQ(MDialogFind(first)->shown, 1);
}

// MDialogCreate makes a new window each time, even for a name already in use. Closing the first
// removes its window and record and leaves the second registered.
TEST_F(Registry, DestroyOnCloseDialogGoesWithItsRecord) {
  HWND a = MDialogCreate(0, "LINDLG", quietProc, 0, nullptr);
  HWND b = MDialogCreate(0, "LINDLG", quietProc, 0, nullptr);  // not looked up by name
  ASSERT_NE(a, 0);
  ASSERT_NE(b, a);
  EXPECT_EQ(MDialogFindByName("LINDLG"), nullptr);
  EXPECT_EQ(MDialogClose(a, 3), 3);
  EXPECT_EQ(MDialogFind(a), nullptr);
  EXPECT_EQ(fake().liveWindows.count(a), 0u);
  ASSERT_NE(MDialogFind(b), nullptr);
  MDialogClose(b, 0);
  expectNothingHeld();
}

TEST_F(Registry, UnregisteredWindowIsEndedAsAModalDialog) {
  EXPECT_EQ(MDialogFind(0x44), nullptr);  // an empty registry knows no window
  // With no record for the handle, MDialogClose passes the result to EndDialog and still returns
  // it; 0x44 is the 68 in the log line.
  EXPECT_EQ(MDialogClose(0x44, 17), 17);
  EXPECT_EQ(fake().log, std::vector<std::string>{"EndDialog 68 17"});
}

TEST_F(Registry, EleventhDialogIsRefusedSilently) {
  // Fills every place in the registry; the index in the failure text tells which creation went
  // wrong.
  for (int i = 0; i < MD_MAX_DIALOGS; ++i) ASSERT_NE(MDialogCreate(0, "LINDLG", quietProc, 0, nullptr), 0) << i;
  fake().log.clear();
  EXPECT_EQ(MDialogCreate(0, "LINDLG", quietProc, 0, nullptr), 0);
  EXPECT_EQ(MDialogShow(0, "MATDLG", quietProc, 0, nullptr), 0);
  EXPECT_TRUE(callsOf("CreateDialog").empty());
  // The refusal comes before the resource is even looked up, for both MDialogCreate and
  // MDialogShow.
  EXPECT_TRUE(callsOf("FindResource").empty());
  EXPECT_TRUE(host::testing::MessageBoxCalls().empty());
}

// Creation can fail at two points: the template is not found, so CreateDialog is not reached, or
// CreateDialog itself gives no window. Both must take the new record away again.
TEST_F(Registry, FailedCreationLeavesNoRecord) {
  EXPECT_EQ(MDialogShow(0, "PUUTTUU", quietProc, 0, nullptr), 0);  // no such template
  EXPECT_TRUE(callsOf("CreateDialog").empty());
  fake().createFails = true;
  EXPECT_EQ(MDialogShow(0, "MATDLG", quietProc, 0, nullptr), 0);
  EXPECT_EQ(MDialogFindByName("PUUTTUU"), nullptr);
  EXPECT_EQ(MDialogFindByName("MATDLG"), nullptr);
  // A record left behind without a window would adopt the first unknown handle asked about, so a
  // null answer here shows that none remains.
  EXPECT_EQ(MDialogFind(0x99), nullptr);  // nothing left to adopt it
  expectNothingHeld();
}

TEST_F(Registry, NamesAreExactAndOnlyReusableOnesAreFound) {
  fake().templates["ABCDEFGHIJKLMNOPQRSTUVWXYZ"] = &matdlg;
  HWND shown = MDialogShow(0, "MATDLG", quietProc, 0, nullptr);
  HWND longName = MDialogShow(0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", quietProc, 0, nullptr);
  ASSERT_NE(MDialogFindByName("MATDLG"), nullptr);
  EXPECT_EQ(MDialogFindByName("MATDLG")->hwnd, shown);
  // Neither a difference in case nor a prefix counts as a match.
  EXPECT_EQ(MDialogFindByName("matdlg"), nullptr);
  EXPECT_EQ(MDialogFindByName("MATDL"), nullptr);
  ASSERT_NE(MDialogFind(longName), nullptr);
  EXPECT_STREQ(MDialogFind(longName)->name, "ABCDEFGHIJKLMNOPQRS");  // kept at 19 characters
  // The record keeps the 19 letters A to S, yet looking up the full 26 letters must still find it.
  EXPECT_EQ(MDialogFindByName("ABCDEFGHIJKLMNOPQRSTUVWXYZ")->hwnd, longName);
}

TEST_F(Registry, DialogFindsItsRecordDuringItsOwnCreation) {
  HWND main = MDialogCreate(0, "LINDLG", mainProc, 0, nullptr);
  ASSERT_NE(main, 0);
  // Each companion found its own record as the newest one. The main
  // dialog's record is older than theirs, so after making them the main
  // dialog no longer finds its own until its creation returns.
  EXPECT_EQ(initNames, (std::vector<std::string>{"MATDLG", "TYOKALUT", "(none)"}));
  // This local hides the template of the same name for the rest of the test.
  HWND matdlg = MDialogFindByName("MATDLG")->hwnd;
  HWND toolbar = MDialogFindByName("TYOKALUT")->hwnd;
  EXPECT_EQ(MDialogFind(main)->kind, MD_DESTROY_ON_CLOSE);
  EXPECT_TRUE(host::testing::MessageBoxCalls().empty());

  fake().log.clear();
  MDialogCloseAll();
  // The newest record goes first: toolbar, then its sibling, then the main dialog made before
  // them. The reusable dialogs are destroyed here as well, not hidden.
  EXPECT_EQ(callsOf("DestroyWindow"), (std::vector<std::string>{"DestroyWindow " + std::to_string(toolbar),
                                                                "DestroyWindow " + std::to_string(matdlg),
                                                                "DestroyWindow " + std::to_string(main)}));
  EXPECT_EQ(MDialogFind(main), nullptr);
  expectNothingHeld();
}

TEST_F(Registry, RecordAdoptedByAnotherWindowFailsTheCreation) {
  // Runs inside CreateDialog, before the registry has stored the new handle, so the record ends up
  // holding 0x999 (2457) and no longer matches the window that creation returns.
  fake().duringCreate = [](HWND) { MDialogFind(0x999); };  // the newest record adopts a stranger
  HWND made = MDialogShow(0x12, "MATDLG", quietProc, 0, nullptr);
  EXPECT_EQ(made, 0);
  ASSERT_EQ(host::testing::MessageBoxCalls().size(), 1u);
  const auto& box = host::testing::MessageBoxCalls()[0];
  EXPECT_EQ(box.owner, 0x12);
  EXPECT_EQ(box.text, "Useita luonteja yhtäaikaa");
  EXPECT_EQ(box.caption, "Vikaa!!!");
  EXPECT_EQ(box.type, MB_OK);
  EXPECT_EQ(MDialogFindByName("MATDLG"), nullptr);
  EXPECT_EQ(callsOf("DestroyWindow 2457"), std::vector<std::string>{});  // the stranger stays
  EXPECT_TRUE(fake().liveWindows.empty());                               // the new dialog does not
  expectNothingHeld();
}

TEST_F(Registry, ModalDialogRunsFromTheResourceAndIsNotRegistered) {
  // The window has no record, so the MDialogClose in its procedure turns into EndDialog, and the
  // 42 given there comes back as the result of the run.
  EXPECT_EQ(MDialogModal(0x12, "MATDLG", closesAt42Proc, 8, nullptr), 42);
  std::vector<std::string> order;
  for (const std::string& line : fake().log) {
    // rfind with position 0 is a prefix test; it keeps the three calls whose relative order
    // matters.
    if (line.rfind("GlobalUnlock", 0) == 0 || line.rfind("DialogBox", 0) == 0 || line.rfind("FreeResource", 0) == 0)
      order.push_back(line);
  }
  // 769 is the loaded resource of MATDLG in the stub.
  EXPECT_EQ(order, (std::vector<std::string>{"GlobalUnlock 769", "DialogBox 119 769 18 8", "FreeResource 769"}));
  EXPECT_EQ(callsOf("EndDialog").size(), 1u);
  EXPECT_EQ(MDialogFindByName("MATDLG"), nullptr);
  expectNothingHeld();

  fake().log.clear();
  EXPECT_EQ(MDialogModal(0x12, "PUUTTUU", closesAt42Proc, 8, nullptr), 0);
  EXPECT_TRUE(callsOf("DialogBox").empty());
  expectNothingHeld();
}

TEST_F(Registry, TemplateHookMayReplaceTheTemplate) {
  // Static, so that the captureless lambda below can name it and its address stays valid.
  static const DialogTemplate replacement = captioned("KORVATTU");
  MDialogTemplateHook hook = [](MDialogTemplate* t) { t->locked = &replacement; };
  ASSERT_NE(MDialogShow(0, "MATDLG", quietProc, 0, hook), 0);
  EXPECT_EQ(callsOf("CreateDialog"), std::vector<std::string>{"CreateDialog 0 KORVATTU 0 0"});
  // A hook that drops the lock has it taken again.
  MDialogTemplateHook unlocks = [](MDialogTemplate* t) {
    // The hook gives back the lock itself and clears the pointer; creation then has to lock once
    // more, and the count must still end at zero.
    mdialog::platform().GlobalUnlock(t->resource);
    t->locked = nullptr;
  };
  ASSERT_NE(MDialogShow(0, "TYOKALUT", quietProc, 0, unlocks), 0);
  EXPECT_EQ(callsOf("CreateDialog").back(), "CreateDialog 0 TYOKALUT 0 0");
  EXPECT_EQ(fake().locks, 0);
}

}  // namespace
