#include <cmath>

#include <gtest/gtest.h>

#include "host/gdi.h"
#include "support/pixel_art.h"
#include "view/projection.h"

namespace {

using testsupport::MemoryCanvas;

// World units are pixels: the device matrix stays the identity.
class Primitives : public testing::Test {
 protected:
  Primitives() : canvas_(10, 6), pen_(host::CreatePen(host::PS_SOLID, 1, host::RGB(255, 255, 255))) {
    view_.surface = canvas_.dc();
    original_ = host::SelectObject(canvas_.dc(), pen_);
  }
  ~Primitives() override {
    host::SelectObject(canvas_.dc(), original_);
    host::DeleteObject(pen_);
  }

  MemoryCanvas canvas_;
  host::HPEN pen_;
  host::HGDIOBJ original_ = 0;
  cMuunnettuIkkuna view_;
};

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
  lineToPoint(view_, Vector(1e12, 5e11, 0, 1));
  EXPECT_TRUE(canvas_.Matches({"#.........", ".##.......", "...##.....", ".....##...", ".......##.", ".........#"}));
}

TEST_F(Primitives, HugeStartKeepsItsDirection) {
  moveToPoint(view_, Vector(-2e12, -1e12, 0, 1));
  lineToPoint(view_, Vector(8, 4, 0, 1));
  EXPECT_TRUE(canvas_.Matches({"#.........", ".##.......", "...##.....", ".....##...", ".......#..", ".........."}));
  lineToPoint(view_, Vector(8, 5, 0, 1));
  EXPECT_EQ(canvas_.At(8, 4), host::RGB(255, 255, 255)) << "the polyline goes on from the true end";
}

TEST_F(Primitives, LineWhollyOutsideTheRangeDrawsNothing) {
  moveToPoint(view_, Vector(-1e12, 3, 0, 1));
  lineToPoint(view_, Vector(-1e12, 1e12, 0, 1));
  lineToPoint(view_, Vector(1e300, 1e300, 0, 1));
  EXPECT_TRUE(canvas_.Matches({"..........", "..........", "..........", "..........", "..........", ".........."}));
}

TEST_F(Primitives, NonFiniteEndsDrawNothingButMoveOn) {
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  moveToPoint(view_, Vector(1, 1, 0, 1));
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
  selectPen(view, b);
  EXPECT_EQ(view.savedPen, a) << "the second select overwrites the slot";
  restorePen(view);
  EXPECT_EQ(view.releasedPen, b);
  EXPECT_EQ(host::SelectObject(canvas.dc(), original), a) << "the first pen stays selected";

  host::DeleteObject(a);
  host::DeleteObject(b);
}

}  // namespace
