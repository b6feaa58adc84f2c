/*
 * Draws coordinate axes onto a memory canvas and checks single pixels against positions worked out
 * from the scale. The fixture makes the pens, fits a view to the canvas and remembers the pen
 * selected at the start; each test then draws through the fixture or calls drawAxis directly.
 * Besides the lines, ticks, grid and label, the tests pin down what drawAxis leaves behind in the
 * DC and the view: the selected pen, the text colours and the mapping matrix.
 */
#include <gtest/gtest.h>

#include "figures/pens.h"
#include "host/gdi.h"
#include "support/pixel_art.h"
#include "view/axes.h"
#include "view/projection.h"

namespace {

using testsupport::MemoryCanvas;

constexpr host::COLORREF WHITE = host::RGB(255, 255, 255);
constexpr host::COLORREF BLACK = host::RGB(0, 0, 0);
constexpr host::COLORREF GRID = host::RGB(80, 80, 80);

// A 600 x 400 client area at scale 30: the origin at pixel (300, 200),
// grid extent 6.
class Axes : public testing::Test {
 protected:
  Axes() : canvas_(600, 400) {
    // The pens must exist before penAt is asked for one.
    penTable().makePens();
    fitToClient(view_, host::RECT{0, 0, 600, 400});
    view_.surface = canvas_.dc();
    // SelectObject returns the object it replaces, so a pen is selected briefly just to learn
    // which one the DC had, and then that one is put back.
    original_ = host::SelectObject(canvas_.dc(), penTable().penAt(0));
    host::SelectObject(canvas_.dc(), original_);
  }
  ~Axes() override {
    // With the grid on, a table pen is still selected after drawing, so it is deselected before
    // the table deletes its pens. The canvas is a member and outlives this body.
    host::SelectObject(canvas_.dc(), original_);
    penTable().deletePens();
  }

  void draw(std::int16_t axis, std::int16_t grid) {
    drawAxis(view_, Vector(0, 0, 0, 1), axis, penTable().penAt(PEN_WHITE), grid);
  }
  host::COLORREF at(int x, int y) const { return canvas_.At(x, y); }
  // Reads the current pen by swapping the original in and straight back, which leaves the DC as it
  // was.
  host::HGDIOBJ selectedPen() {
    const host::HGDIOBJ pen = host::SelectObject(canvas_.dc(), original_);
    host::SelectObject(canvas_.dc(), pen);
    return pen;
  }

  MemoryCanvas canvas_;
  cMuunnettuIkkuna view_;
  host::HGDIOBJ original_ = 0;
};

TEST_F(Axes, XAxisWithTicks) {
  ASSERT_EQ(view_.gridExtent, 6);
  const int pensBefore = host::GetGdiCounts().pens;
  draw(AXIS_NUMBER_X, 0);
  EXPECT_EQ(host::GetGdiCounts().pens, pensBefore) << "the grid pen is deleted again";

  EXPECT_EQ(at(89, 200), BLACK);
  // The axis reaches one unit past the grid extent: 7 units of 30 pixels either side of 300 give
  // 90 to 510, with the end pixel not drawn.
  for (int x = 90; x < 510; ++x) ASSERT_EQ(at(x, 200), WHITE) << x;
  // Ticks stand at units -6 to 6, so x runs from 120 to 480. Each is 12 pixels long, rows 195 to
  // 206 around the axis at 200.
  for (int x = 120; x <= 480; x += 30) {
    EXPECT_EQ(at(x, 207), BLACK) << x;
    for (int y = 195; y <= 206; ++y) EXPECT_EQ(at(x, y), WHITE) << x << "," << y;
    EXPECT_EQ(at(x, 194), BLACK) << x;
    EXPECT_EQ(at(x + 1, 203), BLACK) << x;
  }
  EXPECT_EQ(at(90, 203), BLACK) << "no tick beyond the grid extent";
  EXPECT_EQ(at(105, 203), BLACK);
  EXPECT_EQ(selectedPen(), original_) << "the pen selected before is back";
}

TEST_F(Axes, GridInsteadOfTicks) {
  const int pensBefore = host::GetGdiCounts().pens;
  draw(AXIS_NUMBER_X, 1);
  draw(AXIS_NUMBER_Y, 1);
  EXPECT_EQ(host::GetGdiCounts().pens, pensBefore);

  for (int x = 120; x <= 480; x += 30) {
    // The axis itself runs here, and no grid line is drawn through the origin.
    if (x == 300) continue;
    EXPECT_EQ(at(x, 19), BLACK) << x;
    for (int y = 20; y < 380; y += 7) EXPECT_EQ(at(x, y), GRID) << x << "," << y;
    EXPECT_EQ(at(x, 379), GRID) << x;
    EXPECT_EQ(at(x, 381), BLACK) << x;
    EXPECT_EQ(at(x, 196), GRID) << "no tick at " << x;
  }
  for (int y = 20; y <= 380; y += 30) {
    if (y == 200) continue;
    EXPECT_EQ(at(480, y), GRID) << y;
    EXPECT_EQ(at(121, y), GRID) << y;
    // The pixel at x 120 belongs to the vertical grid line there, whose last row is 379; at y 380
    // there is nothing to cover it, so it stays black.
    EXPECT_EQ(at(120, y), y == 380 ? BLACK : GRID) << "the horizontals end short of x 120 at " << y;
    EXPECT_EQ(at(481, y), BLACK) << y;
  }
  EXPECT_EQ(at(120, 200), GRID) << "grid lines are drawn over the x axis";
  EXPECT_EQ(at(300, 20), GRID) << "and the y axis is crossed by its own grid lines";
  EXPECT_EQ(at(300, 199), WHITE);
  EXPECT_EQ(at(300, 190), WHITE) << "no grid line through the origin";
  EXPECT_EQ(at(306, 200 - 30), GRID);
  EXPECT_EQ(at(305, 200), WHITE) << "no horizontal tick on the y axis";
  EXPECT_EQ(selectedPen(), penTable().penAt(PEN_WHITE)) << "with the grid on the axis pen stays selected";
}

TEST_F(Axes, YAxisWithTicksAndLabels) {
  draw(AXIS_NUMBER_Y, 0);
  // The label's box covers the top rows; the axis runs on beyond the picture.
  for (int y = 10; y < 400; ++y) {
    if (at(300, y) != WHITE) ADD_FAILURE() << "y axis missing at " << y;
  }
  for (int y = 20; y <= 380; y += 30) {
    for (int x = 294; x <= 305; ++x) EXPECT_EQ(at(x, y), WHITE) << x << "," << y;
    EXPECT_EQ(at(306, y), BLACK);
    EXPECT_EQ(at(293, y), BLACK);
  }
}

TEST_F(Axes, LabelAtThePositiveEnd) {
  // Blue, red and green are neither black, white nor grey, so any of them left in the label's box
  // would show up in the count below.
  canvas_.Fill(host::RGB(0, 0, 255));
  host::SetTextColor(canvas_.dc(), host::RGB(255, 0, 0));
  host::SetBkColor(canvas_.dc(), host::RGB(0, 255, 0));
  draw(AXIS_NUMBER_X, 0);
  // The letter is smoothed: white on black gives only greys in its box.
  int light = 0, black = 0, coloured = 0;
  for (int y = 201; y < 212; ++y) {
    for (int x = 511; x < 516; ++x) {
      const host::COLORREF c = at(x, y);
      const int r = host::GetRValue(c);
      light += r >= 128;
      black += c == BLACK;
      // A pixel whose three components are not equal is not a grey and counts as coloured.
      coloured += r != host::GetGValue(c) || r != host::GetBValue(c);
    }
  }
  EXPECT_GT(light, 0) << "the letter";
  EXPECT_GT(black, 0) << "its box";
  EXPECT_EQ(coloured, 0) << "neither the old text colour nor the old background";
  EXPECT_EQ(at(505, 210), host::RGB(0, 0, 255)) << "nothing left of the label's corner";
  // Setting a colour returns the previous one, which shows what drawAxis left in the DC.
  EXPECT_EQ(host::SetTextColor(canvas_.dc(), 0), WHITE) << "colours are not restored";
  EXPECT_EQ(host::SetBkColor(canvas_.dc(), 0), BLACK);
}

TEST_F(Axes, DrawnWithoutTheMappingButWithTheViewRotation) {
  Matrix mapping;
  setRotation(mapping, 30, AXIS_Z);
  setMappingMatrix(view_, mapping);
  draw(AXIS_NUMBER_X, 0);
  EXPECT_EQ(view_.mappingMatrix, mapping) << "the mapping is back afterwards";
  // Turned by 30 degrees, the axis would be about 115 pixels away from this point, 200 pixels left
  // of the origin.
  EXPECT_EQ(at(100, 200), WHITE) << "the axis stays upright";

  canvas_.Fill(BLACK);
  // A quarter turn lays the x axis along the screen's vertical, so column 300 is white and the old
  // place on row 200 is black.
  setRotation(view_.viewMatrix, 90, AXIS_Z);
  draw(AXIS_NUMBER_X, 0);
  EXPECT_EQ(at(300, 50), WHITE) << "the view rotation turns the axes";
  EXPECT_EQ(at(100, 200), BLACK);
}

TEST_F(Axes, ZAxisShowsOnlyWhenTheViewTurns) {
  draw(AXIS_NUMBER_Z, 0);
  EXPECT_EQ(at(300, 200), WHITE) << "collapsed onto the origin, the label written there";
  EXPECT_EQ(at(296, 200), BLACK);

  canvas_.Fill(BLACK);
  setRotation(view_.viewMatrix, 5, AXIS_Y);
  draw(AXIS_NUMBER_Z, 0);
  // sin 5 degrees * 7 units * 30 pixels: about 18 pixels either side.
  EXPECT_EQ(at(300 - 17, 200), WHITE);
  EXPECT_EQ(at(300 - 20, 200), BLACK);
  // At 5 degrees one z unit is about 2.6 pixels wide, so the fourth tick falls about 10 pixels
  // from the origin.
  EXPECT_EQ(at(300 - 10, 195), WHITE) << "a tick parallel to y";
}

TEST_F(Axes, ZeroExtentAndUnknownAxis) {
  cMuunnettuIkkuna view;
  // In a client 59 pixels wide not even one unit fits on either side. The axis still spans one
  // unit each way from x 29, that is -1 to 59, which covers the visible columns 0 to 58.
  fitToClient(view, host::RECT{0, 0, 59, 100});
  ASSERT_EQ(view.gridExtent, 0);
  for (std::int16_t grid : {std::int16_t(0), std::int16_t(1)}) {
    MemoryCanvas small(100, 100);
    // The canvas lives for one round of the loop, so the view is given the new DC each time.
    view.surface = small.dc();
    drawAxis(view, Vector(0, 0, 0, 1), AXIS_NUMBER_X, penTable().penAt(PEN_WHITE), grid);
    EXPECT_EQ(small.At(0, 50), WHITE) << "from -1 unit";
    EXPECT_EQ(small.At(58, 50), WHITE) << "to +1 unit";
    EXPECT_EQ(small.At(29, 47), grid ? BLACK : WHITE) << "a single tick at the origin, no grid line";
    EXPECT_EQ(small.At(0, 47), BLACK);
  }

  // A copy of all pixels, so that the axis numbers 3 and -1 can be shown to draw nothing, with or
  // without the grid, and to leave the pen alone.
  const std::vector<std::uint32_t> before = canvas_.pixels().pixels;
  draw(3, 0);
  draw(-1, 1);
  EXPECT_EQ(canvas_.pixels().pixels, before);
  EXPECT_EQ(selectedPen(), original_);
}

}  // namespace
