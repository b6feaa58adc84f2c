/*
 * Runs each dialog test on a fresh headless screen and checks afterwards that the drawing objects
 * were given back. TestDialogProc records each message in a shared list and then lets the test's
 * handler answer; Got and Commands read that list. Pump plays the program's message loop between a
 * test's input and its checks.
 */
#include "screen_fixture.h"

namespace dialogtest {

using namespace host;

// Static because TestDialogProc is a plain function and has no test object to reach them through.
std::vector<LoggedMessage> DialogScreenTest::seen;
DialogHandler DialogScreenTest::handler;

BOOL TestDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Recorded before the handler runs, so a message that the handler sends in turn is listed after
  // the one that caused it.
  DialogScreenTest::seen.push_back({hwnd, message, wParam, lParam});
  return DialogScreenTest::handler ? DialogScreenTest::handler(hwnd, message, wParam, lParam) : FALSE;
}

void DialogScreenTest::SetUp() {
  screen::StartHeadlessScreen(kScreenWidth, kScreenHeight);
  screen::SetMessageBoxObserver(nullptr);
  screen::ClearMessageBoxCalls();
  seen.clear();
  handler = nullptr;
  // Counted once the screen is up, so that what the screen itself holds is not taken for a leak.
  userBefore = GetUserCounts();
  gdiBefore = GetGdiCounts();
}

void DialogScreenTest::TearDown() {
  // Closing windows can still send messages, and the handler may refer to locals of the finished
  // test.
  handler = nullptr;
  // Whatever a test left open goes with the screen; what the controls drew
  // with must all have been given back.
  const GdiCounts gdi = GetGdiCounts();
  EXPECT_EQ(gdi.dcs, gdiBefore.dcs);
  EXPECT_EQ(gdi.brushes, gdiBefore.brushes);
  EXPECT_EQ(gdi.pens, gdiBefore.pens);
  EXPECT_EQ(gdi.bitmaps, gdiBefore.bitmaps);
  screen::StopScreen();
  EXPECT_EQ(GetUserCounts().windows, 0);
}

HWND DialogScreenTest::Open(const DialogTemplate& tmpl, HWND parent, LPARAM init) {
  HWND dialog = CreateDialogIndirectParam(GetProgramInstance(), &tmpl, parent, TestDialogProc, init);
  Pump(dialog);
  return dialog;
}

bool DialogScreenTest::Pump(HWND dialog, HACCEL table) {
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) return true;
    // Accelerators go first, as IsDialogMessage would otherwise take keys such as Return or Esc
    // for the dialog.
    if (table != 0 && TranslateAccelerator(dialog, table, &m)) continue;
    if (dialog != 0 && IsDialogMessage(dialog, &m)) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  return screen::PumpUntilIdle();
}

std::vector<LoggedMessage> DialogScreenTest::Got(UINT message) const { return testsupport::MessagesOf(seen, message); }

std::vector<int> DialogScreenTest::Commands() const {
  std::vector<int> ids;
  for (const LoggedMessage& s : Got(WM_COMMAND)) {
    // The low word of lParam is the control and the high word its notification. A command without
    // a control, as from a menu, is kept; from a control only a click is, so an edit field's
    // change is dropped.
    if (LOWORD(s.lParam) != 0 && HIWORD(s.lParam) != BN_CLICKED) continue;
    ids.push_back(static_cast<int>(s.wParam));
  }
  return ids;
}

POINT DialogScreenTest::At(HWND hwnd, int x, int y) {
  POINT p{x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

void DialogScreenTest::ClickOn(HWND hwnd, int x, int y) {
  const POINT p = At(hwnd, x, y);
  screen::Click(p.x, p.y);
}

std::uint32_t DialogScreenTest::Pixel(HWND hwnd, int x, int y) {
  const POINT p = At(hwnd, x, y);
  return screen::ScreenPixel(p.x, p.y);
}

// The area is in client coordinates and leaves out its right and bottom edges, so an empty one
// gives false.
bool DialogScreenTest::AnyPixel(HWND hwnd, const RECT& area, std::uint32_t colour) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (Pixel(hwnd, x, y) == colour) return true;
    }
  }
  return false;
}

bool DialogScreenTest::AnyDark(HWND hwnd, const RECT& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const std::uint32_t p = Pixel(hwnd, x, y);
      // Each channel must be below 0x60: 0x505050 counts as dark, 0x0000C0 does not because of its
      // blue.
      if (((p >> 16) & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60) return true;
    }
  }
  return false;
}

std::string DialogScreenTest::TextOf(HWND hwnd) {
  char buffer[512];
  GetWindowText(hwnd, buffer, sizeof buffer);
  return buffer;
}

void DialogScreenTest::HoldKey(WORD key, bool down) {
  screen::Inject(KeyEvent(down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, key));
}

RECT ControlRect(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  POINT tl{r.left, r.top}, br{r.right, r.bottom};
  ScreenToClient(GetParent(control), &tl);
  ScreenToClient(GetParent(control), &br);
  return {tl.x, tl.y, br.x, br.y};
}

}  // namespace dialogtest
