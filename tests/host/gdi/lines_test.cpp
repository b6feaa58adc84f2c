#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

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

// A line of one step, the most common on a curve, covers its start pixel
// alone, in every direction and every raster mode.
TEST(Lines, OneStepCoversTheStartPixelInEveryDirectionAndMode) {
  const struct {
    int mode;
    COLORREF start;
  } modes[] = {
      {R2_COPYPEN, RGB(255, 0, 0)}, {R2_NOT, RGB(255, 255, 0)},     {R2_XORPEN, RGB(255, 0, 255)},
      {R2_BLACK, RGB(0, 0, 0)},     {R2_WHITE, RGB(255, 255, 255)}, {R2_NOP, RGB(0, 0, 255)},
  };
  MemoryCanvas canvas(3, 3);
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(canvas.dc(), red);
  for (const auto& m : modes) {
    SetROP2(canvas.dc(), m.mode);
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        SCOPED_TRACE(::testing::Message() << "mode " << m.mode << ", step " << dx << "," << dy);
        canvas.Fill(RGB(0, 0, 255));
        Line(canvas.dc(), 1, 1, 1 + dx, 1 + dy);
        for (int y = 0; y < 3; ++y) {
          for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas.At(x, y), x == 1 && y == 1 ? m.start : RGB(0, 0, 255));
        }
      }
    }
  }
  SelectObject(canvas.dc(), old);
  DeleteObject(red);
}

// LineTo keeps what it takes from the DC for the calls that follow; a
// change between two calls of one run must still show at the next.
TEST(Lines, ARunOfLineToFollowsEveryChangeOfTheDC) {
  MemoryCanvas canvas(8, 2);
  HDC dc = canvas.dc();
  SelectWhitePen(dc);
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 2, 0);
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(dc, red);
  LineTo(dc, 4, 0);
  SetROP2(dc, R2_NOT);
  LineTo(dc, 6, 0);
  SetROP2(dc, R2_COPYPEN);
  IntersectClipRect(dc, 0, 0, 7, 2);
  LineTo(dc, 8, 0);
  SelectObject(dc, GetStockObject(NULL_PEN));
  MoveToEx(dc, 0, 1, nullptr);
  LineTo(dc, 8, 1);
  EXPECT_TRUE(canvas.Matches({"##rr##r.", "........"}));
  SelectObject(dc, old);
  DeleteObject(red);

  // The screen's pixels reallocated: at another size when the DC is told,
  // and smaller under a DC not yet told, which must not draw beyond them.
  detail::Framebuffer small(4, 1), big(8, 1);
  HDC surface = detail::CreateSurfaceDC(&small, POINT{0, 0}, detail::Region(RECT{0, 0, 8, 1}));
  ASSERT_NE(surface, 0);
  SelectWhitePen(surface);
  Line(surface, 0, 0, 8, 0);
  EXPECT_TRUE(testsupport::MatchesArt(small, {"####"}));
  detail::RetargetSurfaceDC(surface, &big);
  Line(surface, 0, 0, 8, 0);
  EXPECT_TRUE(testsupport::MatchesArt(big, {"########"}));
  big.resize(3, 1);
  Line(surface, 0, 0, 8, 0);
  Line(surface, 2, 0, 3, 0);
  EXPECT_TRUE(testsupport::MatchesArt(big, {"###"}));
  EXPECT_TRUE(DeleteDC(surface));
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

// Every column of a shallow line, or every row of a steep one, has one
// pixel, the one nearest the true line (either at an exact half).
void ExpectNearestPixelAcross(const MemoryCanvas& canvas, double x0, double y0, double x1, double y1) {
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  const int across = steep ? canvas.height() : canvas.width();
  const int along = steep ? canvas.width() : canvas.height();
  for (int u = 0; u < across; ++u) {
    const double v = steep ? x0 + (u - y0) * (x1 - x0) / (y1 - y0) : y0 + (u - x0) * (y1 - y0) / (x1 - x0);
    for (int w = 0; w < along; ++w) {
      const bool drawn = (steep ? canvas.At(w, u) : canvas.At(u, w)) == RGB(255, 255, 255);
      const bool nearest = std::abs(w - v) <= 0.5;
      if (drawn != nearest && std::abs(std::abs(w - v) - 0.5) > 1e-9) {
        ADD_FAILURE() << (steep ? "row " : "column ") << u << " at " << w << ": true " << v << ", drawn " << drawn;
        return;
      }
    }
  }
}

// Long lines go run by run and short ones step by step; either way, in
// every octant and from either end, each pixel is the nearest one.
TEST(Lines, LongLinesOfEverySlopeTakeTheNearestPixel) {
  constexpr int kSize = 48;
  const int minors[] = {0, 1, 2, 5, 9, 19, 28, 29, 40, 57};  // over 57 steps of the major axis
  for (int minor : minors) {
    for (int sign : {1, -1}) {
      for (bool steep : {false, true}) {
        for (bool reversed : {false, true}) {
          // From beyond one edge to beyond the other, so that every column or row is crossed.
          int u0 = -5, u1 = 52, v0 = kSize / 2 - sign * minor / 2, v1 = v0 + sign * minor;
          if (reversed) {
            std::swap(u0, u1);
            std::swap(v0, v1);
          }
          const int x0 = steep ? v0 : u0, y0 = steep ? u0 : v0, x1 = steep ? v1 : u1, y1 = steep ? u1 : v1;
          SCOPED_TRACE(::testing::Message() << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")");
          MemoryCanvas canvas(kSize, kSize);
          SelectWhitePen(canvas.dc());
          Line(canvas.dc(), x0, y0, x1, y1);
          ExpectNearestPixelAcross(canvas, x0, y0, x1, y1);
        }
      }
    }
  }
}

TEST(Lines, HugeCoordinatesDrawOnlyTheirVisiblePart) {
  MemoryCanvas canvas(100, 100);
  SelectWhitePen(canvas.dc());
  Line(canvas.dc(), -30000, -30000, 30000, 20000);
  ExpectNearestPixelAcross(canvas, -30000, -30000, 30000, 20000);

  // Visible only some 2^31 steps in, with a minor delta near 2^32: the
  // position there needs more than 64 bits of intermediate product.
  canvas.Fill(RGB(0, 0, 0));
  auto through = [](long long x) { return static_cast<int>(50 + 3 * (x - 50) / 4); };
  Line(canvas.dc(), INT_MIN, through(INT_MIN), INT_MAX, through(INT_MAX));
  ExpectNearestPixelAcross(canvas, INT_MIN, through(INT_MIN), INT_MAX, through(INT_MAX));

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

// A region of several rectangles draws what one rectangle would, on its
// pixels only, and each of them once: inverting shows a pixel drawn twice.
TEST(Lines, ARegionOfSeveralRectanglesDrawsEachVisiblePixelOnce) {
  detail::Framebuffer whole(60, 40, 0x00FF00), holed(60, 40, 0x00FF00);
  detail::Region visible(RECT{0, 0, 60, 40});
  visible.subtract(RECT{10, 5, 25, 30});
  visible.subtract(RECT{30, 20, 70, 25});
  visible.subtract(RECT{40, 0, 45, 50});
  ASSERT_GT(visible.rects().size(), 4u);
  HDC wholeDC = detail::CreateSurfaceDC(&whole, POINT{0, 0}, detail::Region(RECT{0, 0, 60, 40}));
  HDC holedDC = detail::CreateSurfaceDC(&holed, POINT{0, 0}, visible);
  std::mt19937 random(777);
  std::uniform_int_distribution<int> x(-20, 80), y(-20, 60);
  for (HDC dc : {wholeDC, holedDC}) {
    SelectWhitePen(dc);
    SetROP2(dc, R2_NOT);
  }
  for (int n = 0; n < 200; ++n) {
    const int x0 = x(random), y0 = y(random), x1 = x(random), y1 = y(random);
    Line(wholeDC, x0, y0, x1, y1);
    Line(holedDC, x0, y0, x1, y1);
  }
  for (int py = 0; py < 40; ++py) {
    for (int px = 0; px < 60; ++px) {
      const std::uint32_t expected = visible.contains(px, py) ? whole.row(py)[px] : 0x00FF00;
      ASSERT_EQ(holed.row(py)[px], expected) << "pixel " << px << "," << py;
    }
  }
  EXPECT_TRUE(DeleteDC(wholeDC));
  EXPECT_TRUE(DeleteDC(holedDC));
}

// Polyline is MoveToEx and LineTo over the same points, on one rectangle
// and on a region of several, in copy and in inverting mode (which shows a
// pixel drawn twice), with short and long lines, lines of no length and
// points outside the picture; the current position stays where it was.
TEST(Lines, PolylineDrawsWhatMoveToAndLineToDraw) {
  detail::Region holed(RECT{0, 0, 60, 40});
  holed.subtract(RECT{10, 5, 25, 30});
  holed.subtract(RECT{30, 20, 70, 25});
  std::mt19937 random(4242);
  std::uniform_int_distribution<int> far(-30, 90), step(-2, 2), kind(0, 3);
  for (const detail::Region& visible : {detail::Region(RECT{0, 0, 60, 40}), holed}) {
    for (int mode : {R2_COPYPEN, R2_NOT}) {
      SCOPED_TRACE(::testing::Message() << visible.rects().size() << " rectangles, mode " << mode);
      detail::Framebuffer byLines(60, 40, 0x00FF00), byPolyline(60, 40, 0x00FF00);
      HDC linesDC = detail::CreateSurfaceDC(&byLines, POINT{0, 0}, visible);
      HDC polylineDC = detail::CreateSurfaceDC(&byPolyline, POINT{0, 0}, visible);
      for (HDC dc : {linesDC, polylineDC}) {
        SelectWhitePen(dc);
        SetROP2(dc, mode);
      }
      MoveToEx(polylineDC, 7, 9, nullptr);
      for (int n = 0; n < 20; ++n) {
        std::vector<POINT> points{{far(random), far(random)}};
        for (int i = 0; i < 40; ++i) {
          const POINT& last = points.back();
          // Mostly the short steps of a curve, now and then a long line.
          points.push_back(kind(random) == 0 ? POINT{far(random), far(random)}
                                             : POINT{last.x + step(random), last.y + step(random)});
        }
        MoveToEx(linesDC, points[0].x, points[0].y, nullptr);
        for (std::size_t i = 1; i < points.size(); ++i) LineTo(linesDC, points[i].x, points[i].y);
        EXPECT_TRUE(Polyline(polylineDC, points.data(), static_cast<int>(points.size())));
      }
      ASSERT_EQ(byPolyline.pixels, byLines.pixels);
      POINT at;
      GetCurrentPositionEx(polylineDC, &at);
      EXPECT_EQ(at, (POINT{7, 9}));
      const POINT one{3, 3};
      EXPECT_FALSE(Polyline(polylineDC, &one, 1));
      EXPECT_FALSE(Polyline(polylineDC, nullptr, 2));
      EXPECT_EQ(byPolyline.pixels, byLines.pixels);
      EXPECT_TRUE(DeleteDC(linesDC));
      EXPECT_TRUE(DeleteDC(polylineDC));
    }
  }
}

}  // namespace
