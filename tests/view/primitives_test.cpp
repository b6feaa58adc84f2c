/*
 * Draws lines through a view onto a small memory canvas and compares the pixels with pictures
 * written as strings. moveToPoint sets where the next line starts, and lineToPoint draws from
 * there and moves on, so the order of the calls decides what shows. Lines drawn through LineRun
 * have to leave the same pixels and positions behind as lineToPoint does. The last test follows
 * which pen a view saves and which it releases.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "host/gdi.h"
#include "support/pixel_art.h"
#include "view/projection.h"
#include "view/trace.h"

namespace {

using testsupport::MemoryCanvas;

// World units are pixels: the device matrix stays the identity.
class Primitives : public testing::Test {
 protected:
  Primitives() : canvas_(10, 6), pen_(host::CreatePen(host::PS_SOLID, 1, host::RGB(255, 255, 255))) {
    view_.surface = canvas_.dc();
    original_ = host::SelectObject(canvas_.dc(), pen_);
  }
  // The original pen goes back first, because GDI does not delete a pen that is still selected
  // into a device context.
  ~Primitives() override {
    host::SelectObject(canvas_.dc(), original_);
    host::DeleteObject(pen_);
  }

  MemoryCanvas canvas_;
  host::HPEN pen_;
  host::HGDIOBJ original_ = 0;
  cMuunnettuIkkuna view_;
};

// Both ends are rounded to pixels before drawing: 1.4 becomes 1 and 5.5 becomes 6, so pixels 1 to
// 5 are lit. Pixel 6 stays dark but is the current position, where the next line would start.
TEST_F(Primitives, LinesCoverTheirStartNotTheirEnd) {
  moveToPoint(view_, Vector(1.4, 1, 0, 1));
  lineToPoint(view_, Vector(5.5, 1, 0, 1));
  EXPECT_TRUE(canvas_.Matches({"..........", ".#####....", "..........", "..........", "..........", ".........."}));
  host::POINT at;
  host::GetCurrentPositionEx(canvas_.dc(), &at);
  EXPECT_EQ(at, (host::POINT{6, 1}));
}

TEST_F(Primitives, HugeEndKeepsItsDirection) {
  // Saturating the far end to (32767, 32767) would turn this into a 45
  // degree line; clipped in double precision it keeps its slope of 1/2.
  moveToPoint(view_, Vector(0, 0, 0, 1));
  // On y = x / 2 a half rounds up: x = 1 gives 0.5 and row 1, x = 9 gives 4.5 and row 5.
  lineToPoint(view_, Vector(1e12, 5e11, 0, 1));
  EXPECT_TRUE(canvas_.Matches({"#.........", ".##.......", "...##.....", ".....##...", ".......##.", ".........#"}));
}

TEST_F(Primitives, HugeStartKeepsItsDirection) {
  moveToPoint(view_, Vector(-2e12, -1e12, 0, 1));
  lineToPoint(view_, Vector(8, 4, 0, 1));
  // The line stops short of its end (8, 4), so row 4 holds only x = 7. The next line starts at
  // that end and lights it.
  EXPECT_TRUE(canvas_.Matches({"#.........", ".##.......", "...##.....", ".....##...", ".......#..", ".........."}));
  lineToPoint(view_, Vector(8, 5, 0, 1));
  EXPECT_EQ(canvas_.At(8, 4), host::RGB(255, 255, 255)) << "the polyline goes on from the true end";
}

TEST_F(Primitives, LineWhollyOutsideTheRangeDrawsNothing) {
  moveToPoint(view_, Vector(-1e12, 3, 0, 1));
  lineToPoint(view_, Vector(-1e12, 1e12, 0, 1));
  // From (-1e12, 1e12) this runs along y = x + 2e12, so it stays far from the pixel range although
  // x passes through it.
  lineToPoint(view_, Vector(1e300, 1e300, 0, 1));
  EXPECT_TRUE(canvas_.Matches({"..........", "..........", "..........", "..........", "..........", ".........."}));
}

TEST_F(Primitives, NonFiniteEndsDrawNothingButMoveOn) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  moveToPoint(view_, Vector(1, 1, 0, 1));
  // A line shows only when both its ends are finite, yet each end is remembered: 3 to 5 on row 1
  // and 4 to 6 on row 3 are drawn because the point before them was finite again.
  lineToPoint(view_, Vector(nan, 1, 0, 1));
  lineToPoint(view_, Vector(3, 1, 0, 1));  // from a NaN start
  lineToPoint(view_, Vector(5, 1, 0, 1));
  moveToPoint(view_, Vector(inf, 3, 0, 1));
  lineToPoint(view_, Vector(4, 3, 0, 1));
  lineToPoint(view_, Vector(6, 3, 0, 1));
  moveToPoint(view_, Vector(1, 4, 0, nan));
  lineToPoint(view_, Vector(2, 4, 0, 1));
  EXPECT_TRUE(canvas_.Matches({"..........", "...##.....", "..........", "....##....", "..........", ".........."}));
}

TEST_F(Primitives, InfinityPointContinuesFromPixel100) {
  moveToPoint(view_, Vector(3, 4, 0, 0));
  host::POINT at;
  host::GetCurrentPositionEx(canvas_.dc(), &at);
  EXPECT_EQ(at, (host::POINT{100, 100}));
}

// A run of lines draws what lineToPoint draws point by point: the same
// pixels, the same current position and the same last point afterwards,
// over more points than one batch holds, through points beyond the pixel
// range, not finite, or at infinity (w near 0), and with a trace watching.
TEST(LineRuns, DrawWhatLineToPointDraws) {
  std::vector<Vector> points;
  for (int i = 0; i < 300; ++i) {
    const double t = 0.05 * i;
    points.emplace_back(20 + 15 * std::cos(t), 12 + 9 * std::sin(1.3 * t), 0, 1);
    // Each odd point goes in after its regular one, so the lines both to it and away from it are
    // covered; the list ends up with 305 points.
    if (i == 40) points.emplace_back(1e12, 5e11, 0, 1);
    if (i == 41) points.emplace_back(-4e11, 3, 0, 1);
    if (i == 150) points.emplace_back(NAN, 4, 0, 1);
    if (i == 151) points.emplace_back(3, 4, 0, 1e-7);
    if (i == 200) points.emplace_back(30, 40000, 0, 1);
  }
  for (bool traced : {false, true}) {
    SCOPED_TRACE(traced ? "traced" : "not traced");
    MemoryCanvas byPoint(40, 25), byRun(40, 25);
    cMuunnettuIkkuna pointView, runView;
    pointView.surface = byPoint.dc();
    runView.surface = byRun.dc();
    DrawTrace pointTrace, runTrace;
    if (traced) {
      pointView.trace = &pointTrace;
      runView.trace = &runTrace;
    }
    for (host::HDC dc : {byPoint.dc(), byRun.dc()}) host::SelectObject(dc, host::GetStockObject(host::WHITE_PEN));
    moveToPoint(pointView, points[0]);
    moveToPoint(runView, points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) lineToPoint(pointView, points[i]);
    {
      // The braces end the run's life before anything is compared, so all its lines have to be on
      // the surface by then.
      LineRun run(runView);
      for (std::size_t i = 1; i < points.size(); ++i) run.to(points[i]);
    }
    EXPECT_EQ(byRun.pixels().pixels, byPoint.pixels().pixels);
    host::POINT pointAt, runAt;
    host::GetCurrentPositionEx(byPoint.dc(), &pointAt);
    host::GetCurrentPositionEx(byRun.dc(), &runAt);
    EXPECT_EQ(runAt, pointAt);
    EXPECT_EQ(runView.lastPixelX, pointView.lastPixelX);
    EXPECT_EQ(runView.lastPixelY, pointView.lastPixelY);
    EXPECT_EQ(runTrace.steps.size(), pointTrace.steps.size());
    // The run goes on from where it left the surface, as a point would.
    lineToPoint(pointView, Vector(2, 2, 0, 1));
    lineToPoint(runView, Vector(2, 2, 0, 1));
    EXPECT_EQ(byRun.pixels().pixels, byPoint.pixels().pixels);
  }
}

TEST(PenSlots, SelectAndRestoreDoNotNest) {
  MemoryCanvas canvas(2, 2);
  const host::HPEN a = host::CreatePen(host::PS_SOLID, 1, host::RGB(255, 0, 0));
  const host::HPEN b = host::CreatePen(host::PS_SOLID, 1, host::RGB(0, 0, 255));
  cMuunnettuIkkuna view;
  view.surface = canvas.dc();
  const host::HGDIOBJ original = host::SelectObject(canvas.dc(), a);
  host::SelectObject(canvas.dc(), original);

  selectPen(view, a);
  EXPECT_EQ(view.savedPen, original);
  restorePen(view);
  EXPECT_EQ(view.releasedPen, a);

  selectPen(view, a);
  // There is one slot: it held original and now holds a, so the following restore selects a and
  // releases b, and original does not come back.
  selectPen(view, b);
  EXPECT_EQ(view.savedPen, a) << "the second select overwrites the slot";
  restorePen(view);
  EXPECT_EQ(view.releasedPen, b);
  EXPECT_EQ(host::SelectObject(canvas.dc(), original), a) << "the first pen stays selected";

  host::DeleteObject(a);
  host::DeleteObject(b);
}

}  // namespace
