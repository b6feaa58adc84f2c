// Top-level windows stay where the user can reach them: one the program
// makes or moves outside the screen, or that the screen leaves outside
// when it shrinks, is moved back onto it; child windows stay as placed.
#include "host/testing_screen.h"
#include "window_fixture.h"

namespace windowtest {
namespace {

using namespace host;
namespace screen = host::testing;

RECT RectOf(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}

class ReachableTest : public WindowTest {};

TEST_F(ReachableTest, ATopLevelWindowIsMadeAndMovedWhollyOnTheScreen) {
  // The screen is 320x240.
  struct Case {
    RECT asked, got;
  } cases[] = {
      {{300, 10, 400, 60}, {220, 10, 320, 60}},  // past the right edge
      {{-30, -5, 20, 45}, {0, 0, 50, 50}},       // before the top left corner
      {{10, 230, 60, 280}, {10, 190, 60, 240}},  // below the bottom
      {{50, 50, 450, 100}, {0, 50, 400, 100}},   // wider than the screen: its left edge shows
      {{10, 10, 100, 100}, {10, 10, 100, 100}},  // on the screen already
  };
  for (const Case& c : cases) {
    HWND made = Make(WS_POPUP | WS_VISIBLE | WS_CAPTION, c.asked);
    EXPECT_EQ(RectOf(made), c.got) << c.asked.left << "," << c.asked.top;
    HWND moved = Make(WS_POPUP | WS_VISIBLE, {0, 0, 10, 10});
    MoveWindow(moved, c.asked.left, c.asked.top, c.asked.right - c.asked.left, c.asked.bottom - c.asked.top, TRUE);
    EXPECT_EQ(RectOf(moved), c.got) << c.asked.left << "," << c.asked.top;
    DestroyWindow(made);
    DestroyWindow(moved);
  }
}

TEST_F(ReachableTest, ChildWindowsMayLieOutsideTheirParent) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  HWND child = Make(WS_CHILD | WS_VISIBLE, {150, 150, 450, 300}, top, 1);
  EXPECT_EQ(RectOf(child), (RECT{150, 150, 450, 300}));
}

TEST_F(ReachableTest, AShrinkingScreenBringsItsWindowsAlong) {
  HWND right = Make(WS_POPUP | WS_VISIBLE, {250, 100, 310, 200});
  HWND left = Make(WS_POPUP | WS_VISIBLE, {10, 10, 60, 60});
  screen::PumpUntilIdle();
  log.clear();
  screen::ResizeScreen(200, 150);
  screen::PumpUntilIdle();
  EXPECT_EQ(RectOf(right), (RECT{140, 50, 200, 150}));
  EXPECT_EQ(RectOf(left), (RECT{10, 10, 60, 60}));
  EXPECT_EQ(Count(WM_MOVE, right), 1);
  EXPECT_EQ(Count(WM_MOVE, left), 0);
}

}  // namespace
}  // namespace windowtest
