// WM_PAINT: when it comes, what it carries, and in which order.
#include "window_fixture.h"

namespace windowtest {
namespace {

using namespace host;

class PaintTest : public WindowTest {};

TEST_F(PaintTest, PaintWaitsForAnEmptyQueueAndCarriesTheUnionOfInvalidAreas) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  screen::PumpUntilIdle();
  std::vector<PAINTSTRUCT> paints;
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m != WM_PAINT) return DefWindowProc(h, m, wp, lp);
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    paints.push_back(ps);
    EndPaint(h, &ps);
    return 0;
  };
  // The update area is the smallest rectangle around both: left 10 and bottom 20 come from a, top
  // 5 and right 40 from b. It also covers points that were in neither.
  RECT a{10, 10, 20, 20}, b{30, 5, 40, 15};
  InvalidateRect(w, &a, FALSE);
  PostMessage(w, WM_USER, 0, 0);
  InvalidateRect(w, &b, FALSE);
  MSG m;
  ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
  EXPECT_EQ(m.message, WM_USER) << "painting waits for the posted message";
  ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
  ASSERT_EQ(m.message, WM_PAINT);
  DispatchMessage(&m);
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_EQ(paints[0].rcPaint, (RECT{10, 5, 40, 20}));
  // Both invalidations passed FALSE for erasing. A single TRUE would have asked for the background
  // again.
  EXPECT_FALSE(paints[0].fErase);
  EXPECT_EQ(Count(WM_ERASEBKGND, w), 1) << "only the first painting of the new window erased";
  // The painting was handled by BeginPaint and EndPaint alone, so nothing may be pending now.
  EXPECT_FALSE(PeekMessage(&m, 0, 0, 0, PM_NOREMOVE)) << "BeginPaint validated the area";
}

TEST_F(PaintTest, EraseUsesTheClassBrushAndThePaintIsClippedToTheUpdateArea) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, 0, 0, "GreyWindow");
  // While this is false, painting is left to DefWindowProc, and the first round shows the class
  // brush alone.
  bool blacken = false;
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m != WM_PAINT || !blacken) return DefWindowProc(h, m, wp, lp);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    // The fill asks for the whole window, but the DC from BeginPaint is limited to the update
    // area. The right and bottom edges lie outside the area, so pixel (19, 19) turns black and
    // (20, 20) stays grey.
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(h, &ps);
    return 0;
  };
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ScreenPixel(50, 50), kGrey);
  blacken = true;
  RECT part{10, 10, 20, 20};
  InvalidateRect(w, &part, TRUE);
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ScreenPixel(10, 10), kBlack);
  EXPECT_EQ(screen::ScreenPixel(19, 19), kBlack);
  EXPECT_EQ(screen::ScreenPixel(20, 20), kGrey);
  EXPECT_EQ(screen::ScreenPixel(50, 50), kGrey);
}

// A parent without WS_CLIPCHILDREN paints over its children, so they are
// painted again after it; with WS_CLIPCHILDREN they are left alone.
TEST_F(PaintTest, ParentsPaintBeforeChildrenThatTheyCover) {
  for (DWORD clip : {DWORD{0}, WS_CLIPCHILDREN}) {
    SCOPED_TRACE(clip ? "WS_CLIPCHILDREN" : "no WS_CLIPCHILDREN");
    HWND parent = Make(WS_POPUP | WS_VISIBLE | clip, {0, 0, 100, 100});
    HWND child = Make(WS_CHILD | WS_VISIBLE, {10, 10, 50, 50}, parent, 1);
    screen::PumpUntilIdle();
    // The first painting of both windows is done and forgotten, so the list below holds only what
    // invalidating the parent causes.
    log.clear();
    InvalidateRect(parent, nullptr, TRUE);
    screen::PumpUntilIdle();
    std::vector<HWND> order;
    for (const LoggedMessage& l : Got(WM_PAINT)) order.push_back(l.hwnd);
    std::vector<HWND> expected{parent};
    if (!clip) expected.push_back(child);
    EXPECT_EQ(order, expected);
    // The window of the first round goes before the second is made, so that its messages do not
    // mix with the next ones.
    DestroyWindow(parent);
  }
}

TEST_F(PaintTest, AWindowThatIgnoresPaintingIsNotAskedForever) {
  Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  // The handler answers WM_PAINT without BeginPaint, so it never validates the area itself.
  // PumpUntilIdle must still come to an end, with the message offered just once.
  handler = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    return m == WM_PAINT ? 0 : DefWindowProc(h, m, wp, lp);
  };
  screen::PumpUntilIdle();
  EXPECT_EQ(Count(WM_PAINT), 1);
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndOnlyWhenNeeded) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  screen::PumpUntilIdle();
  log.clear();
  // With no update area UpdateWindow sends nothing.
  UpdateWindow(w);
  EXPECT_EQ(Count(WM_PAINT), 0);
  InvalidateRect(w, nullptr, FALSE);
  // The WM_PAINT is sent directly, and nothing is pumped between this call and the count. The
  // default handling validates the area, so no update rectangle is left.
  UpdateWindow(w);
  EXPECT_EQ(Count(WM_PAINT), 1);
  RECT update;
  EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
}

TEST_F(PaintTest, HiddenWindowsAreNotPaintedUntilShown) {
  HWND w = Make(WS_POPUP, {0, 0, 100, 100});
  // Invalidating a hidden window causes no painting. The screen keeps the desktop colour until the
  // window is shown, and then one WM_PAINT is enough.
  InvalidateRect(w, nullptr, TRUE);
  screen::PumpUntilIdle();
  EXPECT_EQ(Count(WM_PAINT, w), 0);
  EXPECT_EQ(screen::ScreenPixel(50, 50), kDesktop);
  ShowWindow(w, SW_SHOWNA);
  screen::PumpUntilIdle();
  EXPECT_EQ(Count(WM_PAINT, w), 1);
  EXPECT_EQ(screen::ScreenPixel(50, 50), kWhite);
}

TEST_F(PaintTest, ResizingTheScreenRepaintsEverything) {
  Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  screen::PumpUntilIdle();
  log.clear();
  screen::ResizeScreen(400, 300);
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::Screen().width, 400);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 300);
  // This is the last pixel of the new 400 by 300 screen, so the desktop must be drawn right into
  // the corner. The window keeps its place and is painted once.
  EXPECT_EQ(screen::ScreenPixel(399, 299), kDesktop);
  EXPECT_EQ(screen::ScreenPixel(50, 50), kWhite);
  EXPECT_EQ(Count(WM_PAINT), 1);
}

}  // namespace
}  // namespace windowtest
