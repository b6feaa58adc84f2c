// The frame a top-level window draws around its client area, and the menu
// bar hook that paints into it.
#include "host/detail/window_hooks.h"
#include "window_fixture.h"

namespace windowtest {
namespace {

using namespace host;

constexpr std::uint32_t kBarPixel = 0xFF0000;
RECT paintedBar{};

void PaintRedBar(HWND, HMENU, HDC dc, const RECT& bar) {
  paintedBar = bar;
  HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &bar, brush);
  DeleteObject(brush);
}

class NonClientTest : public WindowTest {
 protected:
  void TearDown() override {
    detail::SetMenuBarHooks({});
    WindowTest::TearDown();
  }
};

// The caption's title is drawn first, through the same DC: the bar must
// still reach all of its own rectangle, at both ends.
TEST_F(NonClientTest, TheMenuBarHookPaintsTheWholeBarAfterATitledCaption) {
  detail::MenuBarHooks hooks;
  hooks.height = [](HWND, HMENU) { return 12; };
  hooks.paint = PaintRedBar;
  detail::SetMenuBarHooks(hooks);
  paintedBar = {};
  const int x = 20, y = 30;
  HWND w = CreateWindowEx(0, "TestWindow", "Otsikko", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_BORDER, x, y, 200, 100, 0,
                          CreateMenu(), 0, nullptr);
  ASSERT_NE(w, 0);
  screen::PumpUntilIdle();
  ASSERT_EQ(paintedBar.bottom - paintedBar.top, 12);
  EXPECT_EQ(screen::ScreenPixel(x + paintedBar.left, y + paintedBar.top), kBarPixel);
  EXPECT_EQ(screen::ScreenPixel(x + 100, y + paintedBar.top + 6), kBarPixel) << "under the centred title";
  EXPECT_EQ(screen::ScreenPixel(x + paintedBar.right - 1, y + paintedBar.bottom - 1), kBarPixel);
  EXPECT_EQ(screen::ScreenPixel(x + paintedBar.left, y + paintedBar.bottom), kWhite)
      << "the client area is not the bar's";
}

}  // namespace
}  // namespace windowtest
