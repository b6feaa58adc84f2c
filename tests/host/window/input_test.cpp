// Mouse and keyboard input as a user gives it: where it goes, what a click
// activates, and what dragging a caption or a frame does.
#include "window_fixture.h"

namespace windowtest {
namespace {

using namespace host;

// Feeds simulated mouse and keyboard input to real windows and checks the messages they receive,
// their rectangles, activation, focus, capture and pixels. A test makes windows, usually clears
// the log so that creation messages do not count, sends input through the screen calls and pumps
// until it has been handled. Got and Count then read the logged messages. Where a test sets
// handler, that function answers the messages and passes the rest to DefWindowProc, which does the
// dragging and activating. Input points are screen coordinates, mostly worked out from
// kFramedRect.
constexpr DWORD kFramed = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
// A framed window at (20, 20)-(220, 170): frame 4, caption bar 20 with its line.
constexpr RECT kFramedRect{20, 20, 220, 170};

class InputTest : public WindowTest {
 protected:
  RECT WindowRect(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
  }
  // The caption's boxes are as wide as it is high: the system-menu box at
  // its left, maximise and then minimise at its right.
  POINT BoxCentre(HWND w, int fromRight) {
    // A fromRight of 0 means the rightmost box, 1 the next one to its left, and a negative value
    // the system-menu box. For kFramedRect with frame 4 and box 19, 0 gives (207, 33), 1 gives
    // (188, 33) and -1 gives (33, 33). The window need not have a box there: the point is worked
    // out from the rectangle alone.
    RECT r = WindowRect(w);
    int frame = GetSystemMetrics(SM_CXFRAME);
    // The metric includes the line under the bar, which is not part of a box: 20 - 1 = 19.
    int box = GetSystemMetrics(SM_CYCAPTION) - 1;
    if (fromRight < 0) return {r.left + frame + box / 2, r.top + frame + box / 2};
    return {r.right - frame - box * fromRight - box / 2, r.top + frame + box / 2};
  }
};

TEST_F(InputTest, MouseMessagesGoToTheWindowUnderTheMouse) {
  HWND top = Make(kFramed, kFramedRect);
  HWND child = Make(WS_CHILD | WS_VISIBLE, {10, 10, 60, 60}, top, 1);
  screen::PumpUntilIdle();
  log.clear();
  // The child begins at (24 + 10, 44 + 10) = (34, 54), so a click at (39, 56) reaches it as (5,
  // 2).
  screen::Click(24 + 15, 44 + 12);  // the client area starts at (24, 44)
  screen::MoveMouse(100, 30);       // over the caption
  screen::PumpUntilIdle();
  auto down = Got(WM_LBUTTONDOWN);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].hwnd, child);
  EXPECT_EQ(down[0].lParam, MAKEPOINTLPARAM(5, 2));
  EXPECT_EQ(down[0].wParam, MK_LBUTTON);
  // The key state in wParam is that after the release, so MK_LBUTTON is gone.
  EXPECT_EQ(Got(WM_LBUTTONUP).at(0).wParam, 0u);
  auto nc = Got(WM_NCMOUSEMOVE);
  ASSERT_EQ(nc.size(), 1u);
  EXPECT_EQ(nc[0].hwnd, top);
  EXPECT_EQ(nc[0].wParam, static_cast<WPARAM>(HTCAPTION));
  EXPECT_EQ(nc[0].lParam, MAKEPOINTLPARAM(100, 30)) << "screen coordinates";
}

TEST_F(InputTest, TheCaptureWindowGetsTheMouseEverywhereWithSignedCoordinates) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {50, 50, 100, 100});
  // The capture lasts from press to release, so only the move between them may reach the window
  // from outside its rectangle.
  handler = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_LBUTTONDOWN) SetCapture(h);
    if (m == WM_LBUTTONUP) ReleaseCapture();
    return DefWindowProc(h, m, wp, lp);
  };
  screen::PressMouse(60, 60);
  screen::MoveMouse(10, 20);
  screen::ReleaseMouse(10, 20);
  // By now the capture is free and the point lies outside the window, so this move must not be
  // counted below.
  screen::MoveMouse(11, 20);
  screen::PumpUntilIdle();
  auto moves = Got(WM_MOUSEMOVE, w);
  ASSERT_EQ(moves.size(), 1u);
  // The point (10, 20) lies left of and above the origin (50, 50), giving -40 and -30. The GET_
  // macros keep the sign, which LOWORD and HIWORD would lose.
  EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), -40);
  EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), -30);
  EXPECT_EQ(Got(WM_LBUTTONUP, w).size(), 1u);
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(InputTest, HitTestsFindTheFramesParts) {
  HWND w = Make(kFramed, kFramedRect);
  HWND thin = Make(WS_POPUP | WS_VISIBLE | WS_BORDER, {240, 20, 300, 80});
  HWND boxed = Make(kFramed | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, {240, 100, 440, 250});
  // The points of w test the first and last pixels of its parts: 23 is the last column of the left
  // frame and 24 the first of the client area. Since w has no maximise box, (210, 30) is plain
  // caption, although such a box would cover it. A corner is frame plus box long, 4 + 19 = 23, so
  // along the top it ends at x = 42.
  struct Case {
    HWND hwnd;
    POINT at;
    LRESULT hit;
  } cases[] = {
      {w, {120, 30}, HTCAPTION},
      {w, BoxCentre(w, -1), HTSYSMENU},
      {w, {210, 30}, HTCAPTION},
      {boxed, BoxCentre(boxed, 0), HTMAXBUTTON},
      {boxed, BoxCentre(boxed, 1), HTMINBUTTON},
      {boxed, BoxCentre(boxed, 2), HTCAPTION},
      {w, {20, 100}, HTLEFT},
      {w, {23, 100}, HTLEFT},
      {w, {24, 100}, HTCLIENT},
      {w, {219, 100}, HTRIGHT},
      {w, {120, 20}, HTTOP},
      {w, {120, 169}, HTBOTTOM},
      {w, {20, 20}, HTTOPLEFT},
      {w, {30, 22}, HTTOPLEFT},
      {w, {42, 22}, HTTOPLEFT},
      {w, {43, 22}, HTTOP},  // the corner reaches to the caption's bottom
      {w, {219, 169}, HTBOTTOMRIGHT},
      {w, {219, 21}, HTTOPRIGHT},
      {w, {21, 160}, HTBOTTOMLEFT},
      {w, {10, 10}, HTNOWHERE},
      {thin, {240, 50}, HTBORDER},
      {thin, {241, 50}, HTCLIENT},
  };
  for (const Case& c : cases) {
    // The question is sent straight to the window, so neither the mouse position nor the stacking
    // order plays a part, and a point outside the window can be asked about too.
    EXPECT_EQ(SendMessage(c.hwnd, WM_NCHITTEST, 0, MAKEPOINTLPARAM(c.at.x, c.at.y)), c.hit)
        << "at " << c.at.x << "," << c.at.y;
  }
}

TEST_F(InputTest, AClickActivatesItsWindowAndBringsItToTheTop) {
  HWND a = Make(kFramed, kFramedRect);
  // Made last, b starts out active and on top. The two overlap in (120, 60)-(220, 170), which
  // holds the pixel (150, 100) read later.
  HWND b = Make(kFramed, {120, 60, 300, 200}, 0, 0, "GreyWindow");
  screen::PumpUntilIdle();
  ASSERT_EQ(GetActiveWindow(), b);
  EXPECT_EQ(screen::ScreenPixel(150, 64 + 5), kNavy) << "b's caption is active";
  EXPECT_EQ(screen::ScreenPixel(60, 30), kWhite) << "a's caption is not";
  log.clear();
  // Left of b's edge at 120, so the click can only hit a.
  screen::Click(60, 100);
  screen::PumpUntilIdle();
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), a);
  auto activateA = Got(WM_ACTIVATE, a);
  ASSERT_EQ(activateA.size(), 1u);
  EXPECT_EQ(activateA[0].wParam, WA_CLICKACTIVE);
  // For the window being activated, lParam names the one that loses the activation.
  EXPECT_EQ(static_cast<HWND>(activateA[0].lParam), b);
  ASSERT_EQ(Count(WM_ACTIVATE, b), 1);
  EXPECT_EQ(Got(WM_ACTIVATE, b)[0].wParam, WA_INACTIVE);
  EXPECT_EQ(Count(WM_KILLFOCUS, b), 1);
  EXPECT_EQ(screen::ScreenPixel(150, 100), kWhite) << "a now lies over b";
  EXPECT_EQ(screen::ScreenPixel(60, 30), kNavy);
  EXPECT_EQ(Count(WM_LBUTTONDOWN, a), 1) << "the activating click still arrives";
}

// A popup menu is clicked without taking the activation, and can eat the
// click.
TEST_F(InputTest, MouseActivateCanKeepTheActiveWindowAndEatTheClick) {
  HWND main = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND popup = Make(WS_POPUP | WS_VISIBLE, {150, 0, 200, 50});
  SetActiveWindow(main);
  for (LRESULT answer : {MA_NOACTIVATE, MA_NOACTIVATEANDEAT, MA_ACTIVATEANDEAT}) {
    // Each pass must begin with main active, or the check that it stays so would prove nothing.
    SetActiveWindow(main);
    handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
      if (m == WM_MOUSEACTIVATE && h == popup) return answer;
      return DefWindowProc(h, m, wp, lp);
    };
    log.clear();
    screen::Click(160, 10);
    screen::PumpUntilIdle();
    // Of the three answers only MA_ACTIVATEANDEAT activates, and only MA_NOACTIVATE lets the
    // button message through.
    bool activates = answer == MA_ACTIVATEANDEAT;
    bool eaten = answer != MA_NOACTIVATE;
    EXPECT_EQ(GetActiveWindow(), activates ? popup : main) << answer;
    EXPECT_EQ(Count(WM_LBUTTONDOWN, popup), eaten ? 0 : 1) << answer;
    ASSERT_EQ(Count(WM_MOUSEACTIVATE, popup), 1);
    EXPECT_EQ(Got(WM_MOUSEACTIVATE, popup)[0].wParam, popup);
  }
}

TEST_F(InputTest, FocusMovesWithKillAndSetFocusAndActivatesItsWindow) {
  HWND a = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  HWND b = Make(WS_POPUP | WS_VISIBLE, {100, 0, 150, 50});
  HWND childA = Make(WS_CHILD | WS_VISIBLE, {0, 0, 10, 10}, a, 1);
  ASSERT_EQ(GetFocus(), b);
  log.clear();
  // SetFocus returns the window that had the focus before. Focusing a child of a also has to
  // activate a, its top-level window.
  EXPECT_EQ(SetFocus(childA), b);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), childA);
  EXPECT_EQ(Count(WM_KILLFOCUS, b), 1);
  auto set = Got(WM_SETFOCUS);
  ASSERT_FALSE(set.empty());
  // Activating a may focus other windows on the way, so the last message is what counts, along
  // with childA getting exactly one.
  EXPECT_EQ(set.back().hwnd, childA);
  EXPECT_EQ(Count(WM_SETFOCUS, childA), 1);
  DestroyWindow(childA);
  // The focus is not handed to the parent when the focused child is destroyed.
  EXPECT_EQ(GetFocus(), 0);
  DestroyWindow(a);
  EXPECT_EQ(GetActiveWindow(), b) << "the next window takes over";
}

TEST_F(InputTest, ADisabledWindowGetsNoInput) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND child = Make(WS_CHILD | WS_VISIBLE, {10, 10, 50, 50}, top, 1);
  HWND other = Make(WS_POPUP | WS_VISIBLE, {150, 0, 200, 50});
  SetFocus(child);
  // EnableWindow returns whether the window was disabled before the call, hence false here and
  // true when the child is enabled again below.
  EXPECT_FALSE(EnableWindow(child, FALSE));
  EXPECT_EQ(GetFocus(), 0) << "a disabled window loses the focus";
  log.clear();
  screen::Click(20, 20);
  screen::PressKey('K', U'k');
  screen::PumpUntilIdle();
  EXPECT_EQ(Count(WM_LBUTTONDOWN, child), 0);
  EXPECT_EQ(Count(WM_LBUTTONDOWN, top), 1) << "the parent takes the click";
  EXPECT_TRUE(EnableWindow(child, TRUE));
  // The child under the click is enabled again, so it is the disabled top-level window that must
  // keep the click from both. The count below therefore covers every window.
  EnableWindow(top, FALSE);
  // With another window active, a wrong activation by the click would show.
  SetActiveWindow(other);
  log.clear();
  screen::Click(20, 20);
  screen::PumpUntilIdle();
  EXPECT_EQ(Count(WM_LBUTTONDOWN), 0);
  EXPECT_EQ(GetActiveWindow(), other) << "a disabled window is not activated";
}

// The window procedure sees WM_NCLBUTTONDOWN before anything moves; then
// the default processing moves the window with the mouse.
TEST_F(InputTest, DraggingTheCaptionMovesTheWindow) {
  HWND w = Make(kFramed, kFramedRect);
  screen::PumpUntilIdle();
  RECT whenPressed{};
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    // The rectangle is taken before DefWindowProc starts the drag, so it must still be the old
    // one.
    if (m == WM_NCLBUTTONDOWN) GetWindowRect(h, &whenPressed);
    return DefWindowProc(h, m, wp, lp);
  };
  log.clear();
  // The mouse travels 50 right and 50 down, and both corners of the rectangle shift by the same
  // amount.
  screen::Drag(100, 30, 150, 80);
  screen::PumpUntilIdle();
  EXPECT_EQ(whenPressed, kFramedRect);
  EXPECT_EQ(WindowRect(w), (RECT{70, 70, 270, 220}));
  ASSERT_FALSE(Got(WM_NCLBUTTONDOWN, w).empty());
  EXPECT_EQ(Got(WM_NCLBUTTONDOWN, w)[0].wParam, static_cast<WPARAM>(HTCAPTION));
  EXPECT_FALSE(Got(WM_MOVE, w).empty());
  EXPECT_EQ(Count(WM_MOUSEMOVE, w), 0) << "the drag takes the mouse";
  EXPECT_EQ(screen::ScreenPixel(25, 25), kDesktop) << "the old place is painted again";
  // This point is inside the moved client area but below the old bottom edge at 170, so it was not
  // white before.
  EXPECT_EQ(screen::ScreenPixel(200, 200), kWhite);
  EXPECT_EQ(GetCapture(), 0);
}

// A window that takes the capture and lets it go while a drag goes on (a
// menu opened with a key) leaves it to the drag, whose end frees it.
TEST_F(InputTest, ACaptureTakenDuringADragEndsWithTheDrag) {
  HWND w = Make(kFramed, kFramedRect);
  HWND other = Make(kFramed, {300, 20, 500, 170});
  screen::PressMouse(100, 30);
  // The press has to be handled first, so that the drag is already running when the other window
  // takes the capture.
  screen::PumpUntilIdle();
  SetCapture(other);
  ReleaseCapture();
  screen::MoveMouse(130, 60);
  screen::ReleaseMouse(130, 60);
  screen::PumpUntilIdle();
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(WindowRect(w), (RECT{50, 50, 250, 200}));
}

TEST_F(InputTest, DraggingTheFrameSizesTheWindow) {
  HWND w = Make(kFramed, kFramedRect);
  screen::PumpUntilIdle();
  log.clear();
  // Grabs the last pixel of the bottom right corner and pulls it by (40, 30): right goes from 220
  // to 260, bottom from 170 to 200.
  screen::Drag(219, 169, 259, 199);
  screen::PumpUntilIdle();
  EXPECT_EQ(WindowRect(w), (RECT{20, 20, 260, 200}));
  auto sizes = Got(WM_SIZE, w);
  ASSERT_FALSE(sizes.empty());
  RECT client;
  GetClientRect(w, &client);
  EXPECT_EQ(sizes.back().lParam, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  // The window is 260 - 20 = 240 wide, less a frame of 4 on each side.
  EXPECT_EQ(client.right, 240 - 8);
  // Sizing past the other edge stops at the minimum tracking size, in
  // either direction.
  screen::Drag(20, 100, 300, 100);
  screen::PumpUntilIdle();
  RECT r = WindowRect(w);
  // The dragged left edge stops short while the right one stays put; otherwise the window would be
  // pushed along.
  EXPECT_EQ(r.right, 260);
  EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMINTRACK));
  // The bottom edge is exclusive, so its last row is r.bottom - 1. The target 0 lies above the
  // window's top at 20.
  screen::Drag(r.left + 100, r.bottom - 1, r.left + 100, 0);
  screen::PumpUntilIdle();
  r = WindowRect(w);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYMINTRACK));
}

TEST_F(InputTest, EscapePutsADraggedWindowBack) {
  HWND w = Make(kFramed, kFramedRect);
  screen::PressMouse(100, 30);
  screen::MoveMouse(130, 60);
  screen::PressKey(VK_ESCAPE, 0x1B);
  // The button is still down, but after Escape neither this move nor the release may shift the
  // window again.
  screen::MoveMouse(160, 90);
  screen::ReleaseMouse(160, 90);
  screen::PumpUntilIdle();
  EXPECT_EQ(WindowRect(w), kFramedRect);
}

// The minimise and maximise boxes act when the button comes up over them:
// maximised, the window fills the screen with its frame just outside it
// and its maximise box restores; minimised it is an icon at the bottom of
// the screen, which a double-click restores where it was.
TEST_F(InputTest, TheCaptionBoxesMinimiseMaximiseAndRestore) {
  HWND w = Make(kFramed | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, kFramedRect);
  screen::PumpUntilIdle();
  // These points hold only while the window is at kFramedRect. They are used again below once it
  // has been restored there.
  const POINT max = BoxCentre(w, 0), min = BoxCentre(w, 1);
  screen::PressMouse(max.x, max.y);
  // Leaving the box before the release must cancel the press, so the window stays as it was.
  screen::MoveMouse(100, 100);
  screen::ReleaseMouse(100, 100);
  screen::PumpUntilIdle();
  EXPECT_FALSE(IsZoomed(w));
  EXPECT_EQ(WindowRect(w), kFramedRect);
  screen::Click(max.x, max.y);
  screen::PumpUntilIdle();
  ASSERT_TRUE(IsZoomed(w));
  const int frame = GetSystemMetrics(SM_CXFRAME);
  EXPECT_EQ(WindowRect(w), (RECT{-frame, -frame, kScreenWidth + frame, kScreenHeight + frame}));
  EXPECT_EQ(Got(WM_SIZE, w).back().wParam, SIZE_MAXIMIZED);
  // The maximised window has its boxes elsewhere, so the centre is worked out anew: its y is now
  // -4 + 4 + 9 = 9.
  const POINT restore = BoxCentre(w, 0);
  screen::Click(restore.x, restore.y);
  screen::PumpUntilIdle();
  EXPECT_FALSE(IsZoomed(w));
  EXPECT_EQ(WindowRect(w), kFramedRect);

  screen::Click(min.x, min.y);
  screen::PumpUntilIdle();
  ASSERT_TRUE(IsIconic(w));
  const RECT icon = WindowRect(w);
  EXPECT_EQ(icon.bottom, kScreenHeight - 2) << "at the bottom of the screen";
  EXPECT_EQ(icon.left, 2);
  RECT client;
  GetClientRect(w, &client);
  EXPECT_EQ(client.right, 0) << "no client area to paint";
  EXPECT_EQ(screen::ScreenPixel(100, 100), kDesktop) << "the window's old place is desktop again";
  log.clear();
  const POINT iconAt{(icon.left + icon.right) / 2, icon.top + 10};
  // Two clicks at the same point with nothing between them count as a double-click.
  screen::Click(iconAt.x, iconAt.y);
  screen::Click(iconAt.x, iconAt.y);
  screen::PumpUntilIdle();
  EXPECT_FALSE(IsIconic(w));
  EXPECT_EQ(WindowRect(w), kFramedRect);
  EXPECT_EQ(GetActiveWindow(), w);
  EXPECT_EQ(Got(WM_SIZE, w).back().wParam, SIZE_RESTORED);
}

// A double-click on the caption maximises a window that has the box for it,
// and restores it; one without the box keeps its size.
TEST_F(InputTest, ADoubleClickOnTheCaptionMaximisesOnlyWithTheBox) {
  HWND w = Make(kFramed | WS_MAXIMIZEBOX, kFramedRect);
  // Starts at 230, right of the other window's edge at 220, so neither covers the other's caption
  // once the first is restored.
  HWND plain = Make(kFramed, {230, 20, 310, 170});
  screen::PumpUntilIdle();
  screen::Click(100, 30);
  screen::Click(100, 30);
  screen::PumpUntilIdle();
  EXPECT_TRUE(IsZoomed(w));
  // Maximised, the window starts at y = -4, so its caption lies at the very top of the screen and
  // y = 30 would already be client area.
  screen::Click(100, 10);
  screen::Click(100, 10);
  screen::PumpUntilIdle();
  EXPECT_FALSE(IsZoomed(w));
  EXPECT_EQ(WindowRect(w), kFramedRect);
  screen::Click(280, 30);
  screen::Click(280, 30);
  screen::PumpUntilIdle();
  EXPECT_FALSE(IsZoomed(plain));
  EXPECT_EQ(WindowRect(plain), (RECT{230, 20, 310, 170}));
}

// Picture windows: captioned children inside one parent, the clicked one
// drawn active.
TEST_F(InputTest, ACaptionedChildIsDrawnActiveWhenItsCaptionIsPressed) {
  constexpr DWORD kPicture = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_THICKFRAME;
  // Without border or caption, the parent's client area starts at (0, 0), so the children's
  // coordinates are also screen coordinates.
  HWND parent = Make(WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
  HWND left = Make(kPicture, {0, 0, 150, 200}, parent, 1);
  HWND right = Make(kPicture, {150, 0, 300, 200}, parent, 2);
  screen::PumpUntilIdle();
  // With a frame of 4, row 10 is inside the caption bar, and each x is the middle of its child.
  const POINT leftCaption{75, 10}, rightCaption{225, 10};
  EXPECT_EQ(screen::ScreenPixel(leftCaption.x, leftCaption.y), kWhite);
  screen::Click(75, 100);  // the client area: no change of the marked child
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ScreenPixel(leftCaption.x, leftCaption.y), kWhite);
  screen::Click(leftCaption.x, leftCaption.y);
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ScreenPixel(leftCaption.x, leftCaption.y), kNavy);
  EXPECT_EQ(screen::ScreenPixel(rightCaption.x, rightCaption.y), kWhite);
  screen::Click(rightCaption.x, rightCaption.y);
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ScreenPixel(leftCaption.x, leftCaption.y), kWhite);
  EXPECT_EQ(screen::ScreenPixel(rightCaption.x, rightCaption.y), kNavy);
  // The log is not cleared in this test, so these counts cover it from the start. The left child
  // is told once to look active and once not to, the right one only the first; the click in the
  // client area adds nothing.
  ASSERT_EQ(Count(WM_NCACTIVATE, left), 2);
  EXPECT_EQ(Got(WM_NCACTIVATE, left)[1].wParam, static_cast<WPARAM>(FALSE));
  EXPECT_EQ(Count(WM_NCACTIVATE, right), 1);
}

TEST_F(InputTest, TheClassCursorAndTheFramesSizeCursorsAreShown) {
  Make(kFramed, kFramedRect);
  screen::MoveMouse(100, 100);
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ShownCursor(), LoadCursor(0, IDC_ARROW));
  // Column 219 is the last of the right frame. At y = 100 it is far from the corners, so the
  // cursor is the horizontal one; at y = 169 the same column belongs to the bottom right corner
  // and gets the diagonal one.
  screen::MoveMouse(219, 100);
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ShownCursor(), LoadCursor(0, IDC_SIZEWE));
  screen::MoveMouse(219, 169);
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ShownCursor(), LoadCursor(0, IDC_SIZENWSE));
}

}  // namespace
}  // namespace windowtest
