// What each window may draw on, read back from the screen.
#include "window_fixture.h"

namespace windowtest {
namespace {

using namespace host;

// Checks how far a window's drawing reaches when parents, siblings, children or higher windows are
// in the way. A test makes its windows, pumps until they have painted themselves, then floods one
// with Blacken and reads single screen pixels. The pump has to come first, or a pending paint
// could cover the black afterwards. Nothing is pumped between Blacken and the reads, so they show
// the direct drawing alone. The last two tests move windows instead of flooding them.
class ClippingTest : public WindowTest {
 protected:
  // Fills the whole client area of w through GetDC, as far as it may draw.
  static void Blacken(HWND w) {
    HDC dc = GetDC(w);
    // Larger on every side than the windows made here, so clipping alone bounds the fill.
    RECT all{-1000, -1000, 1000, 1000};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(w, dc);
  }
};

TEST_F(ClippingTest, AChildIsClippedToItsParentsClientArea) {
  HWND parent = Make(WS_POPUP | WS_VISIBLE | WS_BORDER, {10, 10, 110, 110});
  // The parent's client area covers 11 to 108, so the child starts at 61 and would reach 160.
  // Pixel 108 is the last it may draw on, and 115 lies in its rectangle but outside the parent.
  HWND child = Make(WS_CHILD | WS_VISIBLE, {50, 50, 150, 150}, parent, 1, "GreyWindow");
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ScreenPixel(108, 108), kGrey);
  EXPECT_EQ(screen::ScreenPixel(109, 109), kBlack) << "the parent's border";
  EXPECT_EQ(screen::ScreenPixel(115, 115), kDesktop);
  Blacken(child);
  EXPECT_EQ(screen::ScreenPixel(109, 109), kBlack);
  EXPECT_EQ(screen::ScreenPixel(115, 115), kDesktop);
  EXPECT_EQ(screen::ScreenPixel(40, 40), kWhite);
}

// The first child made lies on top. The lower one, drawing again, covers
// the upper one only without WS_CLIPSIBLINGS.
TEST_F(ClippingTest, SiblingsClipOnlyWithClipSiblings) {
  for (DWORD clip : {DWORD{0}, WS_CLIPSIBLINGS}) {
    SCOPED_TRACE(clip ? "WS_CLIPSIBLINGS" : "no WS_CLIPSIBLINGS");
    HWND parent = Make(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    Make(WS_CHILD | WS_VISIBLE | clip, {10, 10, 60, 60}, parent, 1, "GreyWindow");
    // The children share 40 to 59, so (50, 50) tests the overlap and (80, 80) the lower one alone.
    HWND lower = Make(WS_CHILD | WS_VISIBLE | clip, {40, 40, 90, 90}, parent, 2);
    screen::PumpUntilIdle();
    EXPECT_EQ(screen::ScreenPixel(50, 50), kGrey);
    Blacken(lower);
    EXPECT_EQ(screen::ScreenPixel(50, 50), clip ? kGrey : kBlack);
    EXPECT_EQ(screen::ScreenPixel(80, 80), kBlack);
    DestroyWindow(parent);
  }
}

TEST_F(ClippingTest, ClipChildrenKeepsTheParentOffItsChildren) {
  for (DWORD clip : {DWORD{0}, WS_CLIPCHILDREN}) {
    SCOPED_TRACE(clip ? "WS_CLIPCHILDREN" : "no WS_CLIPCHILDREN");
    HWND parent = Make(WS_POPUP | WS_VISIBLE | clip, {0, 0, 200, 200});
    Make(WS_CHILD | WS_VISIBLE, {10, 10, 60, 60}, parent, 1, "GreyWindow");
    screen::PumpUntilIdle();
    Blacken(parent);
    EXPECT_EQ(screen::ScreenPixel(30, 30), clip ? kGrey : kBlack);
    EXPECT_EQ(screen::ScreenPixel(100, 100), kBlack);
    DestroyWindow(parent);
  }
}

TEST_F(ClippingTest, TopLevelWindowsClipThoseBelowThem) {
  HWND below = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  // Among top-level windows the one made last lies on top, and no clip style is needed.
  Make(WS_POPUP | WS_VISIBLE, {50, 50, 150, 150}, 0, 0, "GreyWindow");
  screen::PumpUntilIdle();
  Blacken(below);
  EXPECT_EQ(screen::ScreenPixel(40, 40), kBlack);
  EXPECT_EQ(screen::ScreenPixel(60, 60), kGrey);
}

// Whatever a window uncovers by moving, hiding or going away is painted
// again by what lies beneath.
TEST_F(ClippingTest, WhatAWindowUncoversIsPaintedAgain) {
  Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND top = Make(WS_POPUP | WS_VISIBLE, {50, 50, 150, 150}, 0, 0, "GreyWindow");
  screen::PumpUntilIdle();
  // The window now covers 120 to 219, so (130, 130) is inside it both before and after the move.
  MoveWindow(top, 120, 120, 100, 100, TRUE);
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ScreenPixel(60, 60), kWhite);
  EXPECT_EQ(screen::ScreenPixel(110, 110), kDesktop);
  EXPECT_EQ(screen::ScreenPixel(130, 130), kGrey);
  ShowWindow(top, SW_HIDE);
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ScreenPixel(130, 130), kDesktop);
  ShowWindow(top, SW_SHOW);
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ScreenPixel(130, 130), kGrey);
  DestroyWindow(top);
  screen::PumpUntilIdle();
  EXPECT_EQ(screen::ScreenPixel(130, 130), kDesktop);
}

TEST_F(ClippingTest, AMovedDCFollowsItsWindow) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  screen::PumpUntilIdle();
  HDC dc = GetDC(w);
  MoveWindow(w, 100, 100, 50, 50, TRUE);
  // The DC was fetched before the move, yet client point (5, 5) must land at 100 + 5.
  SetPixel(dc, 5, 5, RGB(0, 0, 0));
  ReleaseDC(w, dc);
  EXPECT_EQ(screen::ScreenPixel(105, 105), kBlack);
  EXPECT_EQ(screen::ScreenPixel(5, 5), kWhite) << "the old place, not yet painted again, is not drawn on";
}

}  // namespace
}  // namespace windowtest
