/*
 * Brings up a headless screen with two window classes before each test, and checks afterwards that
 * windows, classes and drawing objects were given back. Both classes share one procedure, which
 * logs a message first and then passes it to the test's handler, or to the default if there is
 * none. The log and the handler are static because a window procedure is a plain function without
 * a test object, so each SetUp must clear them.
 */
#include "window_fixture.h"

namespace windowtest {

using namespace host;

Handler WindowTest::handler;
std::vector<LoggedMessage> WindowTest::log;

LRESULT LoggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowTest::log.push_back({hwnd, message, wParam, lParam});
  if (WindowTest::handler) return WindowTest::handler(hwnd, message, wParam, lParam);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void WindowTest::SetUp() {
  screen::StartHeadlessScreen(kScreenWidth, kScreenHeight);
  handler = nullptr;
  log.clear();
  gdiBefore = GetGdiCounts();
  for (auto [name, brush] : {std::pair{"TestWindow", WHITE_BRUSH}, std::pair{"GreyWindow", GRAY_BRUSH}}) {
    WNDCLASS wc;
    wc.lpfnWndProc = LoggingProc;
    wc.cbWndExtra = 8;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(brush));
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = name;
    ASSERT_NE(RegisterClass(&wc), 0);
  }
  // Taken once the classes and their cursor exist, so differences show only what the test itself
  // made.
  userBefore = GetUserCounts();
}

void WindowTest::TearDown() {
  // Cleared before the screen stops, as windows destroyed then may still send messages and the
  // handler may refer to variables of the finished test.
  handler = nullptr;
  screen::StopScreen();
  EXPECT_EQ(GetUserCounts().windows, 0);
  EXPECT_EQ(GetUserCounts().classes, 0);
  // Stopping the screen gives back every DC and everything the window
  // system drew with.
  GdiCounts after = GetGdiCounts();
  EXPECT_EQ(after.dcs, gdiBefore.dcs);
  EXPECT_EQ(after.brushes, gdiBefore.brushes);
  EXPECT_EQ(after.pens, gdiBefore.pens);
}

HWND WindowTest::Make(DWORD style, RECT r, HWND parent, int id, const char* className) {
  // For a child window CreateWindowEx reads the menu argument as its id.
  HMENU menuOrId = (style & WS_CHILD) ? static_cast<HMENU>(id) : 0;
  return CreateWindowEx(0, className, "", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent, menuOrId, 0,
                        nullptr);
}

std::vector<LoggedMessage> WindowTest::Got(UINT message, HWND hwnd) const {
  return testsupport::MessagesOf(log, message, hwnd);
}

}  // namespace windowtest
