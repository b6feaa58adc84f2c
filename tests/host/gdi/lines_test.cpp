#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

#include "host/detail/surface_dc.h"
#include "host/gdi.h"
#include "support/pixel_art.h"

namespace {

using namespace host;
using testsupport::MemoryCanvas;

void Line(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

HPEN SelectWhitePen(HDC dc) { return static_cast<HPEN>(SelectObject(dc, GetStockObject(WHITE_PEN))); }

TEST(Lines, CoverTheStartPixelButNotTheEndPixel) {
  MemoryCanvas canvas(7, 5);
  SelectWhitePen(canvas.dc());
  Line(canvas.dc(), 1, 1, 5, 1);  // right
  Line(canvas.dc(), 5, 3, 1, 3);  // left
  Line(canvas.dc(), 0, 4, 0, 0);  // up
  Line(canvas.dc(), 6, 2, 6, 2);  // empty: start and end are one pixel
  EXPECT_TRUE(canvas.Matches({".......", "#####..", "#......", "#.####.", "#......"}));
}

TEST(Lines, PinTheRoundingOfShallowAndSteepSlopes) {
  MemoryCanvas canvas(9, 9);
  SelectWhitePen(canvas.dc());
  Line(canvas.dc(), 0, 0, 8, 3);  // halves round toward larger y
  Line(canvas.dc(), 0, 8, 3, 2);  // steep, upwards
  EXPECT_TRUE(canvas.Matches({"##.......", "..##.....", "....###..", "...#...#.", "..#......", "..#......", ".#.......",
                              ".#.......", "#........"}));
}

TEST(Lines, ChooseTheSamePixelsInBothDirections) {
  const struct {
    int x0, y0, x1, y1;
  } cases[] = {
      {0, 0, 10, 0},  {0, 0, 10, 1}, {0, 0, 10, 5},  {0, 0, 10, 10}, {0, 0, 5, 10}, {0, 0, 1, 10},
      {0, 10, 10, 7}, {1, 9, 8, 2},  {0, 10, 10, 0}, {3, 0, 4, 10},  {0, 5, 10, 6}, {10, 3, 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x0 << "," << c.y0 << ")-(" << c.x1 << "," << c.y1 << ")");
    MemoryCanvas forward(11, 11);
    MemoryCanvas backward(11, 11);
    SelectWhitePen(forward.dc());
    SelectWhitePen(backward.dc());
    Line(forward.dc(), c.x0, c.y0, c.x1, c.y1);
    Line(backward.dc(), c.x1, c.y1, c.x0, c.y0);
    // Each leaves out its own end pixel; with it added they must agree.
    SetPixel(forward.dc(), c.x1, c.y1, RGB(255, 255, 255));
    SetPixel(backward.dc(), c.x0, c.y0, RGB(255, 255, 255));
    EXPECT_EQ(forward.pixels().pixels, backward.pixels().pixels);
  }
}

TEST(Lines, PolylineInvertsEachJointOnceAndTwiceRestoresEverything) {
  MemoryCanvas canvas(6, 5, RGB(0, 255, 0));
  SetPixel(canvas.dc(), 5, 4, RGB(255, 0, 0));
  const POINT points[] = {{0, 0}, {4, 0}, {4, 3}, {1, 3}, {3, 1}, {0, 0}};
  SetROP2(canvas.dc(), R2_NOT);
  auto polyline = [&] {
    MoveToEx(canvas.dc(), points[0].x, points[0].y, nullptr);
    for (int i = 1; i < 6; ++i) LineTo(canvas.dc(), points[i].x, points[i].y);
  };
  polyline();
  // Green inverts to magenta. Every joint is inverted once; (1,0) is
  // crossed by the first and the last segment, so it is back to green.
  EXPECT_TRUE(canvas.Matches({"mgmmmg", "ggmmmg", "ggmgmg", "gmmmmg", "gggggr"}));
  polyline();
  EXPECT_TRUE(canvas.Matches({"gggggg", "gggggg", "gggggg", "gggggg", "gggggr"}));
}

TEST(Lines, RasterOperations) {
  const struct {
    int mode;
    const char* expected;
  } cases[] = {
      {R2_COPYPEN, "rrrb"}, {R2_NOT, "yyyb"},   {R2_XORPEN, "mmmb"},
      {R2_BLACK, "...b"},   {R2_WHITE, "###b"}, {R2_NOP, "bbbb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    MemoryCanvas canvas(4, 1, RGB(0, 0, 255));
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(canvas.dc(), red);
    EXPECT_EQ(SetROP2(canvas.dc(), c.mode), R2_COPYPEN);
    EXPECT_EQ(GetROP2(canvas.dc()), c.mode);
    Line(canvas.dc(), 0, 0, 3, 0);
    EXPECT_TRUE(canvas.Matches({c.expected}));
    SelectObject(canvas.dc(), old);
    DeleteObject(red);
  }
  MemoryCanvas canvas(1, 1);
  EXPECT_EQ(SetROP2(canvas.dc(), 99), 0) << "an unknown mode is refused";
  EXPECT_EQ(GetROP2(canvas.dc()), R2_COPYPEN);
}

TEST(Lines, NullPenMovesThePositionAndDrawsNothing) {
  MemoryCanvas canvas(4, 1);
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  Line(canvas.dc(), 0, 0, 3, 0);
  EXPECT_TRUE(canvas.Matches({"...."}));
  POINT at;
  ASSERT_TRUE(GetCurrentPositionEx(canvas.dc(), &at));
  EXPECT_EQ(at, (POINT{3, 0}));
}

TEST(Lines, ClipToTheBitmapAndToIntersectClipRect) {
  MemoryCanvas canvas(6, 5);
  SelectWhitePen(canvas.dc());
  Line(canvas.dc(), -3, -3, 9, 9);  // through the corner, off both edges
  Line(canvas.dc(), -5, 4, 20, 4);  // along the bottom row
  IntersectClipRect(canvas.dc(), 1, 0, 4, 5);
  IntersectClipRect(canvas.dc(), 0, 0, 6, 3);  // clips add up: x 1..3, y 0..2
  Line(canvas.dc(), 0, 2, 6, 2);
  Line(canvas.dc(), 5, 0, 5, 5);  // wholly outside the clip
  EXPECT_TRUE(canvas.Matches({"#.....", ".#....", ".###..", "...#..", "######"}));
  RECT box;
  ASSERT_TRUE(GetClipBox(canvas.dc(), &box));
  EXPECT_EQ(box, (RECT{1, 0, 4, 3}));
}

// A line seen through a small window must pick exactly the pixels that the
// same line picks on a bitmap big enough to hold all of it.
TEST(Lines, ClippingNeverChangesWhichPixelsAreChosen) {
  constexpr int kBig = 400;
  constexpr int kShift = 180;  // the small canvas shows [180, 220) of the big one
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> coordinate(0, kBig - 1);
  MemoryCanvas big(kBig, kBig);
  MemoryCanvas small(40, 40);
  SelectWhitePen(big.dc());
  SelectWhitePen(small.dc());
  for (int n = 0; n < 300; ++n) {
    const int x0 = coordinate(random), y0 = coordinate(random), x1 = coordinate(random), y1 = coordinate(random);
    SCOPED_TRACE(::testing::Message() << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")");
    big.Fill(RGB(0, 0, 0));
    small.Fill(RGB(0, 0, 0));
    Line(big.dc(), x0, y0, x1, y1);
    Line(small.dc(), x0 - kShift, y0 - kShift, x1 - kShift, y1 - kShift);
    const auto expected = testsupport::ToArt(big.pixels(), RECT{kShift, kShift, kShift + 40, kShift + 40});
    ASSERT_TRUE(small.Matches(expected));
  }
}

// Every column of a shallow line has one pixel, the one nearest the true line.
void ExpectNearestPixelPerColumn(const MemoryCanvas& canvas, double x0, double y0, double x1, double y1) {
  for (int x = 0; x < canvas.width(); ++x) {
    const double y = y0 + (x - x0) * (y1 - y0) / (x1 - x0);
    for (int row = 0; row < canvas.height(); ++row) {
      const bool drawn = canvas.At(x, row) == RGB(255, 255, 255);
      const bool nearest = std::abs(row - y) <= 0.5;
      if (drawn != nearest && std::abs(std::abs(row - y) - 0.5) > 1e-9) {
        ADD_FAILURE() << "column " << x << " row " << row << ": true y " << y << ", drawn " << drawn;
        return;
      }
    }
  }
}

TEST(Lines, HugeCoordinatesDrawOnlyTheirVisiblePart) {
  MemoryCanvas canvas(100, 100);
  SelectWhitePen(canvas.dc());
  Line(canvas.dc(), -30000, -30000, 30000, 20000);
  ExpectNearestPixelPerColumn(canvas, -30000, -30000, 30000, 20000);

  // Visible only some 2^31 steps in, with a minor delta near 2^32: the
  // position there needs more than 64 bits of intermediate product.
  canvas.Fill(RGB(0, 0, 0));
  auto through = [](long long x) { return static_cast<int>(50 + 3 * (x - 50) / 4); };
  Line(canvas.dc(), INT_MIN, through(INT_MIN), INT_MAX, through(INT_MAX));
  ExpectNearestPixelPerColumn(canvas, INT_MIN, through(INT_MIN), INT_MAX, through(INT_MAX));

  canvas.Fill(RGB(0, 0, 0));
  Line(canvas.dc(), INT_MIN, 7, INT_MAX, 7);
  Line(canvas.dc(), INT_MAX, INT_MAX, INT_MIN, INT_MIN);  // the exact diagonal
  Line(canvas.dc(), INT_MIN, INT_MAX, INT_MAX, INT_MIN);  // off to the side: 2^32 steps, none visible
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(canvas.At(i, 7), RGB(255, 255, 255)) << i;
    EXPECT_EQ(canvas.At(i, i), RGB(255, 255, 255)) << i;
  }
  int lit = 0;
  for (std::uint32_t p : canvas.pixels().pixels) lit += p != 0;
  EXPECT_EQ(lit, 199) << "only the row and the diagonal";

  canvas.Fill(RGB(0, 0, 0));
  Line(canvas.dc(), 0, INT_MIN, 50, INT_MAX);  // steep, crosses the canvas at x = 25
  for (int y = 0; y < 100; ++y) {
    int inRow = 0;
    for (int x = 0; x < 100; ++x) inRow += canvas.At(x, y) != 0 ? (x == 25 ? 1 : 100) : 0;
    EXPECT_EQ(inRow, 1) << "row " << y;
  }
}

TEST(Lines, SurfaceDCDrawsAtItsOriginOnlyInsideItsVisibleRegion) {
  detail::Framebuffer screen(8, 5);
  detail::Region visible(RECT{1, 1, 8, 5});
  visible.subtract(RECT{4, 0, 6, 3});  // a window above covers part of it
  HDC dc = detail::CreateSurfaceDC(&screen, POINT{1, 1}, visible);
  ASSERT_NE(dc, 0);
  SelectWhitePen(dc);
  Line(dc, -1, 1, 9, 1);    // row 2 of the screen
  Line(dc, 5, -1, 5, 9);    // column 6 of the screen
  Line(dc, -1, -1, 9, -1);  // row 0: outside the visible region
  EXPECT_TRUE(testsupport::MatchesArt(screen, {"........", "......#.", ".###..##", "......#.", "......#."}));
  POINT origin;
  EXPECT_EQ(detail::DCTarget(dc, &origin), &screen);
  EXPECT_EQ(origin, (POINT{1, 1}));
  EXPECT_TRUE(DeleteDC(dc));
}

}  // namespace
