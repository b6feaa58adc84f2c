/*
 * Checks filling, framing, inverting and pattern blits by drawing on small memory bitmaps and
 * comparing them with pictures of one letter per pixel, where "." is black and "#" is white.
 */
#include <gtest/gtest.h>

#include <climits>

#include "host/gdi.h"
#include "support/pixel_art.h"

namespace {

using namespace host;
using testsupport::MemoryCanvas;

HBRUSH Stock(int which) { return static_cast<HBRUSH>(GetStockObject(which)); }

TEST(Areas, RectanglesExcludeTheirRightAndBottomEdges) {
  MemoryCanvas canvas(7, 6);
  // Covers x 1 and 2 in row 1 only, the "##" of the second row expected below.
  RECT fill{1, 1, 3, 2};
  RECT frame{3, 0, 7, 4};
  RECT invert{0, 4, 2, 6};
  // This one has no width and the next has its edges swapped; neither may change a pixel.
  RECT empty{5, 5, 5, 6};
  RECT inverted{6, 6, 4, 4};
  EXPECT_EQ(FillRect(canvas.dc(), &fill, Stock(WHITE_BRUSH)), 1);
  EXPECT_EQ(FrameRect(canvas.dc(), &frame, Stock(LTGRAY_BRUSH)), 1);
  EXPECT_TRUE(InvertRect(canvas.dc(), &invert));
  FillRect(canvas.dc(), &empty, Stock(WHITE_BRUSH));
  FillRect(canvas.dc(), &inverted, Stock(WHITE_BRUSH));
  InvertRect(canvas.dc(), &inverted);
  EXPECT_TRUE(canvas.Matches({"...llll", ".##l..l", "...l..l", "...llll", "##.....", "##....."}));
}

TEST(Areas, HonourTheClipAndSurviveHugeRectangles) {
  MemoryCanvas canvas(5, 4);
  IntersectClipRect(canvas.dc(), 1, 1, 4, 3);
  // The width is 2^32 - 1, more than an int holds. Only the clip's x 1 to 3 and y 1 to 2 turn
  // white.
  RECT everything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  EXPECT_EQ(FillRect(canvas.dc(), &everything, Stock(WHITE_BRUSH)), 1);
  // Meets the clip in the single pixel (1,1), which goes from white back to black.
  RECT corner{-10, -10, 2, 2};
  InvertRect(canvas.dc(), &corner);
  EXPECT_TRUE(canvas.Matches({".....", "..##.", ".###.", "....."}));
  EXPECT_EQ(SetPixel(canvas.dc(), 0, 0, RGB(255, 0, 0)), CLR_INVALID) << "outside the clip";
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(canvas.dc(), 2, 2, RGB(255, 0, 0)), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(canvas.dc(), 2, 2), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(canvas.dc(), INT_MAX, INT_MIN), CLR_INVALID);
}

TEST(Areas, PatBltUsesTheSelectedBrushAndItsRasterOperation) {
  MemoryCanvas canvas(4, 2, RGB(0, 0, 255));
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(canvas.dc(), red);
  EXPECT_TRUE(PatBlt(canvas.dc(), 0, 0, 1, 2, PATCOPY));
  // The blue ground inverts to yellow, the "y" column below.
  EXPECT_TRUE(PatBlt(canvas.dc(), 1, 0, 1, 2, DSTINVERT));
  EXPECT_TRUE(PatBlt(canvas.dc(), 2, 0, 1, 2, BLACKNESS));
  EXPECT_TRUE(PatBlt(canvas.dc(), 3, 0, 1, 1, WHITENESS));
  // The refused call leaves its pixel blue, the "b" in the last row.
  EXPECT_FALSE(PatBlt(canvas.dc(), 3, 1, 1, 1, SRCCOPY)) << "needs a source";
  EXPECT_TRUE(canvas.Matches({"ry.#", "ry.b"}));
  // The brush has to be out of the DC before it is deleted.
  SelectObject(canvas.dc(), old);
  DeleteObject(red);
}

}  // namespace
