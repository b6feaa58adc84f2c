/*
 * Tests the set of picture windows under a main dialog: adding them slot by slot, laying them out,
 * finding them and marking one active. SetUp starts a headless screen and fills the application
 * state with the dialogs and sizes that the layout works on, so it comes before any window is
 * added. addPictureWindow returns 0 when it has created a window with its fitted view, and 1 when
 * it refuses. The first character of a caption shows whether its window is the active one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/app_state.h"
#include "host/gdi.h"
#include "host/messages.h"
#include "host/testing_screen.h"
#include "host/user.h"
#include "view/window_set.h"

namespace {

host::LRESULT plainProcedure(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return host::DefWindowProc(hwnd, message, wParam, lParam);
}

std::string captionOf(host::HWND window) {
  char text[32] = {};
  host::GetWindowText(window, text, sizeof text);
  return text;
}

host::RECT rectOf(host::HWND window) {
  host::RECT r;
  host::GetWindowRect(window, &r);
  return r;
}

// Takes width and height, where RECT holds right and bottom: at(400, 78, 400, 522) is {400, 78,
// 800, 600}.
host::RECT at(int x, int y, int width, int height) { return host::RECT{x, y, x + width, y + height}; }

// A main dialog stand-in with a client area of 800 x 600 at the screen's
// corner, a toolbar child and a floating coefficient dialog.
class WindowSet : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = appState();
    host::testing::StartHeadlessScreen(1024, 768);
    host::WNDCLASS wc;
    wc.lpfnWndProc = plainProcedure;
    wc.lpszClassName = "WindowSetPart";
    host::RegisterClass(&wc);
    // A popup without caption or frame at (0, 0): its client area is the whole 800 x 600, and
    // client and screen coordinates agree, which the expected rectangles rely on.
    parent_ = host::CreateWindowEx(0, "WindowSetPart", "main", host::WS_POPUP | host::WS_VISIBLE, 0, 0, 800, 600, 0, 0,
                                   0, nullptr);
    ApplicationState& state = appState();
    state.mainDialog = parent_;
    state.toolbarDialog = host::CreateWindowEx(0, "WindowSetPart", "", host::WS_CHILD | host::WS_VISIBLE, 5, 5, 10, 10,
                                               parent_, 1, 0, nullptr);
    state.coefficientDialog = host::CreateWindowEx(0, "WindowSetPart", "KERTOIMET", host::WS_POPUP | host::WS_VISIBLE,
                                                   900, 0, 10, 10, parent_, 0, 0, nullptr);
    state.cellRect = host::RECT{0, 0, 40, 20};
    state.currentDimension = 3;
  }
  void TearDown() override {
    host::testing::StopScreen();
    clearWindowSet(set_);
    appState() = saved_;
  }
  void addBoth() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(addPictureWindow(set_, 0, parent_, 0, 0, " Alkukuva", "LinAlkuClass", plainProcedure), 0);
    ASSERT_EQ(addPictureWindow(set_, 1, parent_, 0, 1, "xKuva", "LinKuvaClass", plainProcedure), 0);
  }
  host::HWND source() const { return set_.windows[0]; }
  host::HWND image() const { return set_.windows[1]; }

  cKahvat set_;
  host::HWND parent_ = 0;
  ApplicationState saved_;
};

TEST_F(WindowSet, LaysOutTheWindowsBesideTheToolbarAndTheCoefficientDialog) {
  addBoth();
  // The toolbar takes the top 78 rows, leaving 600 - 78 = 522, and the pictures share the width,
  // 800 / 2 = 400 each.
  EXPECT_EQ(rectOf(source()), at(0, 78, 400, 522));
  EXPECT_EQ(rectOf(image()), at(400, 78, 400, 522));
  EXPECT_EQ(rectOf(appState().toolbarDialog), at(0, 0, 800, 78));
  EXPECT_EQ(rectOf(appState().coefficientDialog), at(830, 30, 150, 105)) << "three cells of 40 x 20 each way";

  host::MoveWindow(parent_, 0, 0, 641, 479, host::TRUE);
  appState().currentDimension = 2;
  // 641 / 2 is 320, so one column at the right stays free. The dialog sits 30 beyond the new right
  // edge, 641 + 30 = 671, and one dimension less takes 50 from its width and 25 from its height.
  placeAllPictureWindows(set_, parent_);
  EXPECT_EQ(rectOf(source()), at(0, 78, 320, 401)) << "halves truncate";
  EXPECT_EQ(rectOf(image()), at(320, 78, 320, 401));
  EXPECT_EQ(rectOf(appState().coefficientDialog), at(671, 30, 100, 80));
}

TEST_F(WindowSet, WindowsAreBlackChildrenWithFittedUnturnedViews) {
  addBoth();
  host::WNDCLASS wc;
  ASSERT_TRUE(host::GetClassInfo(0, "LinKuvaClass", &wc));
  EXPECT_EQ(wc.hbrBackground, host::GetStockObject(host::BLACK_BRUSH));
  EXPECT_EQ(wc.hCursor, 0) << "the windows set their cursor themselves";
  const host::DWORD style = static_cast<host::DWORD>(host::GetWindowLong(source(), host::GWL_STYLE));
  const host::DWORD wanted =
      host::WS_CHILD | host::WS_CLIPSIBLINGS | host::WS_CAPTION | host::WS_THICKFRAME | host::WS_VISIBLE;
  EXPECT_EQ(style & wanted, wanted);
  EXPECT_EQ(host::GetParent(source()), parent_);
  EXPECT_EQ(captionOf(source()), " Alkukuva");
  EXPECT_EQ(captionOf(image()), "xKuva");

  for (int slot : {0, 1}) {
    SCOPED_TRACE(slot);
    cMuunnettuIkkuna* view = findView(set_, set_.windows[slot]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowIndex, slot);
    EXPECT_EQ(view->isActive, slot);
    EXPECT_EQ(view->scale, 30);
    EXPECT_EQ(view->viewMatrix, Matrix::identity());
    EXPECT_EQ(view->mappingMatrix, Matrix::identity());
    EXPECT_EQ(view->surface, 0);
    host::RECT client;
    host::GetClientRect(set_.windows[slot], &client);
    // Caption and frame make the client area smaller than the 400 x 522 window, so the view is
    // checked against the client rectangle itself.
    EXPECT_EQ(view->clientRect.right, client.right) << "fitted to the placed window";
    EXPECT_EQ(view->clientRect.bottom, client.bottom);
  }
  EXPECT_EQ(set_.views[2], nullptr);
}

TEST_F(WindowSet, RefusesAFifthWindowAndSlotsOutOfOrder) {
  // Slots are filled in order: an empty set takes slot 0 next, so 1 is refused. Four windows are
  // the limit.
  EXPECT_EQ(addPictureWindow(set_, 0, parent_, 0, 1, "x", "LinKuvaClass", plainProcedure), 1);
  EXPECT_EQ(set_.count, 0);
  for (std::int16_t i = 0; i < 4; ++i) {
    ASSERT_EQ(addPictureWindow(set_, 0, parent_, 0, i, " w", "LinAlkuClass", plainProcedure), 0);
  }
  EXPECT_EQ(addPictureWindow(set_, 0, parent_, 0, 4, " w", "LinAlkuClass", plainProcedure), 1);
  EXPECT_EQ(set_.count, 4);
  EXPECT_EQ(set_.windows[4], 0);
}

TEST_F(WindowSet, FindsViewsAndWindowsOfSlots) {
  addBoth();
  EXPECT_EQ(findView(set_, parent_), nullptr);
  EXPECT_EQ(findView(set_, 0), nullptr);
  EXPECT_EQ(windowOfIndex(set_, 1), image());
  // An index with no window behind it falls back to slot 0; after clearing, slot 0 itself gives 0.
  for (std::int16_t index : {-1, 0, 2, 7}) EXPECT_EQ(windowOfIndex(set_, index), source()) << index;
}

TEST_F(WindowSet, MarkingMovesTheActivityMarkerOfTheCaptions) {
  addBoth();
  EXPECT_EQ(activeWindow(set_), image());
  // Only the first character changes, x for the active window and a space for the other, so a
  // caption has to keep that place free. Marking a window outside the set, such as the parent,
  // leaves none active.
  markActiveWindow(set_, source());
  EXPECT_EQ(captionOf(source()), "xAlkukuva");
  EXPECT_EQ(captionOf(image()), " Kuva");
  EXPECT_EQ(activeWindow(set_), source());
  markActiveWindow(set_, parent_);
  EXPECT_EQ(captionOf(source()), " Alkukuva");
  EXPECT_EQ(activeWindow(set_), 0) << "no picture window is active";
}

TEST_F(WindowSet, ClearingForgetsEveryWindow) {
  addBoth();
  const host::HWND window = source();
  clearWindowSet(set_);
  EXPECT_EQ(set_.count, 0);
  EXPECT_EQ(findView(set_, window), nullptr);
  EXPECT_EQ(activeWindow(set_), 0);
  EXPECT_EQ(windowOfIndex(set_, 0), 0);
}

}  // namespace
