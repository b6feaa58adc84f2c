// Modal dialogs and message boxes: they run a loop of their own with the
// owner disabled, and give back their result. The owner hears WM_ENTERIDLE
// whenever the loop waits, which is where these tests act, as a user would.
#include <deque>

#include "host/dialog/dialog_manager.h"
#include "screen_fixture.h"

namespace dialogtest {
namespace {

using namespace host;

constexpr int kOwnerButton = 5;

const DialogTemplate kQuestion{WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME,
                               40,
                               40,
                               120,
                               60,
                               "Kysymys",
                               nullptr,
                               nullptr,
                               8,
                               "MS Sans Serif",
                               {{CLASS_BUTTON, "OK", IDOK, 10, 40, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
                                {CLASS_BUTTON, "Peruuta", IDCANCEL, 60, 40, 40, 14, BS_PUSHBUTTON | WS_TABSTOP}}};
// The entry holds the template's address, not a copy, so kQuestion must live as long as the
// resources are in use.
const std::vector<ResourceEntry> kResources{{RT_DIALOG, "KYSYMYS", &kQuestion}};

// What the owner does at each WM_ENTERIDLE, in turn.
std::deque<std::function<void(HWND modal)>> atIdle;
// Filled by OwnerProc from the owner's creation on; OwnerClicks counts the button's commands in
// it.
std::vector<LoggedMessage> ownerSeen;

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ownerSeen.push_back({hwnd, message, wParam, lParam});
  // One step runs for each WM_ENTERIDLE. It is moved out and popped before the call, so that if
  // its own actions bring another WM_ENTERIDLE, the same step does not run twice and is not
  // destroyed while running.
  if (message == WM_ENTERIDLE && !atIdle.empty()) {
    auto step = std::move(atIdle.front());
    atIdle.pop_front();
    step(static_cast<HWND>(lParam));
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// Adds an owner window with a button of its own to the headless screen. A test first queues its
// steps in atIdle, then makes a call that blocks in a modal loop. The steps run inside that call,
// so the locals they capture by reference are still alive.
class Modal : public DialogScreenTest {
 protected:
  void SetUp() override {
    // The base must come first: it starts the screen on which the windows below are created.
    DialogScreenTest::SetUp();
    // Both lists are globals and would carry over from the test before.
    atIdle.clear();
    ownerSeen.clear();
    instance = RegisterResources(&kResources);
    WNDCLASS wc;
    wc.lpfnWndProc = OwnerProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Omistaja";
    ASSERT_NE(RegisterClass(&wc), 0);
    owner = CreateWindowEx(0, "Omistaja", "Omistaja", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 600, 440, 0, 0,
                           instance, nullptr);
    ownerButton = CreateWindowEx(0, "BUTTON", "Nappi", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 500, 380, 80, 24, owner,
                                 kOwnerButton, instance, nullptr);
    // Handles what creating the windows queued, so that a test starts from an idle screen.
    Pump();
  }
  void TearDown() override {
    // A step left over may refer to locals of the finished test, so it has to go before closing
    // the screen can send the owner more messages.
    atIdle.clear();
    DialogScreenTest::TearDown();
  }

  int OwnerClicks() const {
    int n = 0;
    for (const LoggedMessage& s : ownerSeen) n += s.message == WM_COMMAND && s.wParam == kOwnerButton;
    return n;
  }
  // Finds and loads the template by name, then blocks until the dialog ends. The handler and the
  // idle steps must be in place before the call. The result is the value given to EndDialog, or 0
  // when the loop was left by a quit.
  int RunQuestion() {
    HRSRC found = FindResource(instance, "KYSYMYS", MAKEINTRESOURCE(RT_DIALOG));
    HGLOBAL loaded = LoadResource(instance, found);
    const int result = DialogBoxIndirectParam(instance, loaded, owner, TestDialogProc, 0);
    FreeResource(loaded);
    return result;
  }
  // Clicks the middle of a control. GetWindowRect already answers in screen coordinates, which the
  // click needs, so this works for the owner's button as well as for a dialog's.
  static void ClickControl(HWND dialog, int id) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    screen::Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }

  HINSTANCE instance = 0;
  HWND owner = 0;
  HWND ownerButton = 0;
};

TEST_F(Modal, DialogBlocksItsOwnerAndReturnsWhatEndDialogWasGiven) {
  handler = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    // 42 differs from IDOK, so the result shows that the value given to EndDialog comes back and
    // not the identifier of the button clicked.
    if (message == WM_COMMAND && wParam == IDOK) return EndDialog(hwnd, 42);
    return FALSE;
  };
  bool ownerWasDisabled = false;
  HWND modal = 0;
  atIdle.push_back([&](HWND dialog) {
    // The handle is kept so that the test can check, after the call, that the window is gone.
    modal = dialog;
    ownerWasDisabled = !IsWindowEnabled(owner);
    EXPECT_EQ(GetActiveWindow(), dialog);
    RECT r;
    GetWindowRect(ownerButton, &r);
    // This click has to come before the one on OK, while the dialog is still open and the owner
    // disabled.
    screen::Click(r.left + 5, r.top + 5);  // the owner takes no clicks meanwhile
    ClickControl(dialog, IDOK);
  });
  EXPECT_EQ(RunQuestion(), 42);
  EXPECT_TRUE(ownerWasDisabled);
  EXPECT_EQ(OwnerClicks(), 0);
  EXPECT_FALSE(IsWindow(modal));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
  // Once it is over, the owner's button works again.
  ClickControl(owner, kOwnerButton);
  Pump();
  EXPECT_EQ(OwnerClicks(), 1);
}

TEST_F(Modal, DialogEndedAtItsStartAndDialogLeftByQuitting) {
  handler = [](HWND hwnd, UINT message, WPARAM, LPARAM) {
    // Ends the dialog before its loop has waited even once; the result must still be 7, and no
    // idle step is needed.
    if (message == WM_INITDIALOG) EndDialog(hwnd, 7);
    return FALSE;
  };
  EXPECT_EQ(RunQuestion(), 7);
  EXPECT_TRUE(IsWindowEnabled(owner));

  // Nothing more will come: the loop ends, and the quit reaches the program's own loop.
  handler = nullptr;
  EXPECT_EQ(RunQuestion(), 0);
  EXPECT_TRUE(IsWindowEnabled(owner));
  // Starts at -1, so that the 0 expected below proves that the quit's exit code was written.
  int code = -1;
  EXPECT_TRUE(screen::PumpUntilIdle(&code));
  EXPECT_EQ(code, 0);
}

TEST_F(Modal, MessageBoxShowsItsTextAndButtonsAndAnswersTheOneChosen) {
  HWND box = 0;
  RECT oneLine{}, threeLines{};
  atIdle.push_back([&](HWND modal) {
    box = modal;
    EXPECT_EQ(TextOf(box), "Otsikko");
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(TextOf(GetDlgItem(box, IDOK)), "OK");
    EXPECT_EQ(TextOf(GetDlgItem(box, IDCANCEL)), "Peruuta");
    EXPECT_EQ(GetFocus(), GetDlgItem(box, IDOK));
    GetWindowRect(box, &threeLines);
    ClickControl(box, IDCANCEL);
  });
  EXPECT_EQ(MessageBox(owner, "Yksi\nKaksi\nKolme", "Otsikko", MB_OKCANCEL), IDCANCEL);
  EXPECT_FALSE(IsWindow(box));
  EXPECT_TRUE(IsWindowEnabled(owner));
  // The call is recorded with its text unsplit, line breaks included.
  EXPECT_EQ(screen::MessageBoxCalls().back().text, "Yksi\nKaksi\nKolme");

  atIdle.push_back([&](HWND modal) {
    GetWindowRect(modal, &oneLine);
    screen::PressKey(VK_ESCAPE, 0x1B);  // a lone OK answers Esc too
  });
  EXPECT_EQ(MessageBox(owner, "Yksi", "Otsikko", MB_OK), IDOK);
  // Both boxes have a caption and one row of buttons, so they differ in height by the two extra
  // lines of text, 13 pixels each.
  EXPECT_EQ(threeLines.bottom - threeLines.top - (oneLine.bottom - oneLine.top), 2 * 13);

  // Return takes the default button, which is the first one, Yes.
  atIdle.push_back([&](HWND) { screen::PressKey(VK_RETURN, U'\r'); });
  EXPECT_EQ(MessageBox(owner, "Jatketaanko?", "Kysymys", MB_YESNO | MB_ICONQUESTION), IDYES);
  atIdle.push_back([&](HWND) { screen::PressKey('E', U'e'); });  // the mnemonic of "&Ei"
  EXPECT_EQ(MessageBox(owner, "Jatketaanko?", "Kysymys", MB_YESNO | MB_ICONQUESTION), IDNO);
}

// Only the newest calls are kept: a program that runs for long does not
// grow by every box it ever showed.
TEST_F(Modal, OnlyTheNewestMessageBoxCallsAreKept) {
  // The observer answers each call with IDOK, so the loop below needs no idle steps.
  host::testing::SetMessageBoxObserver([](const host::testing::MessageBoxCall&) { return IDOK; });
  const std::size_t asked = host::testing::MESSAGE_BOX_CALLS_KEPT + 20;
  for (std::size_t i = 0; i < asked; ++i) MessageBox(owner, std::to_string(i).c_str(), "Laskuri", MB_OK);
  // Removed before the ASSERT below, which can leave the test early.
  host::testing::SetMessageBoxObserver(nullptr);
  const auto& calls = host::testing::MessageBoxCalls();
  ASSERT_EQ(calls.size(), host::testing::MESSAGE_BOX_CALLS_KEPT);
  // The texts count up from "0" and 20 more calls are made than are kept, so "0" to "19" have
  // dropped out and "20" is the oldest left.
  EXPECT_EQ(calls.front().text, "20");
  EXPECT_EQ(calls.back().text, std::to_string(asked - 1));
}

TEST_F(Modal, MessageBoxIconShows) {
  bool red = false, none = true;
  atIdle.push_back([&](HWND modal) {
    // The pixels must be read inside the step, since the box is gone once MessageBox returns. The
    // icon's red is looked for in the top left 60 by 60 pixels of the client area.
    red = AnyPixel(modal, {0, 0, 60, 60}, 0xC00000);
    screen::PressKey(VK_RETURN, U'\r');
  });
  MessageBox(owner, "Virhe tapahtui.", "Vikaa!!!", MB_OK | MB_ICONHAND);
  // The same search on a box without an icon shows that the red comes from the icon and not from
  // the frame, the text or the button.
  atIdle.push_back([&](HWND modal) {
    none = !AnyPixel(modal, {0, 0, 60, 60}, 0xC00000);
    screen::PressKey(VK_RETURN, U'\r');
  });
  MessageBox(owner, "Ei kuvaa.", "Tieto", MB_OK);
  EXPECT_TRUE(red);
  EXPECT_TRUE(none);
}

}  // namespace
}  // namespace dialogtest
