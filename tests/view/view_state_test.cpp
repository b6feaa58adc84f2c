/*
 * Tests how a view derives its numbers and matrices. fitToClient turns a client rectangle and the
 * scale into half sizes, unit counts and the device matrix, so the tests call it again after
 * setting a scale. zoomView steps the scale or resets it, with a message box when a step goes down
 * to zero or past it. The matrix functions hand back the matrix they replace, which leaves saving
 * and restoring to the caller.
 */
#include <gtest/gtest.h>

#include "host/testing.h"
#include "view/view_state.h"

namespace {

cMuunnettuIkkuna fitted(int width, int height) {
  cMuunnettuIkkuna view;
  fitToClient(view, host::RECT{0, 0, width, height});
  return view;
}

TEST(ViewState, StartsWithIdentitiesAndDefaultScale) {
  const cMuunnettuIkkuna view;
  EXPECT_EQ(view.deviceMatrix, Matrix::identity());
  EXPECT_EQ(view.viewMatrix, Matrix::identity());
  EXPECT_EQ(view.mappingMatrix, Matrix::identity());
  EXPECT_EQ(view.scale, 30);
  EXPECT_EQ(view.aspect, 1.0);
  EXPECT_EQ(view.surface, 0);
}

TEST(ViewState, FitsClientArea) {
  struct Case {
    int width, height, scale;
    double halfWidth, halfHeight;
    int across, up, extent;
  };
  // Half sizes are divided by the scale as integers: 300 / 32 is 9 and 200 / 32 is 6. The extent
  // is the smaller of the two counts.
  const Case cases[] = {
      {600, 400, 30, 300, 200, 10, 6, 6}, {600, 400, 32, 300, 200, 9, 6, 6},
      {601, 401, 30, 300, 200, 10, 6, 6},  // halved as integers
      {59, 400, 30, 29, 200, 0, 6, 0},     // narrower than two units
      {400, 600, 30, 200, 300, 6, 10, 6},
  };
  for (const Case& c : cases) {
    cMuunnettuIkkuna view;
    view.scale = static_cast<std::int16_t>(c.scale);
    fitToClient(view, host::RECT{0, 0, c.width, c.height});
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.scale);
    EXPECT_EQ(view.halfWidth, c.halfWidth);
    EXPECT_EQ(view.halfHeight, c.halfHeight);
    EXPECT_EQ(view.unitsAcross, c.across);
    EXPECT_EQ(view.unitsUp, c.up);
    EXPECT_EQ(view.gridExtent, c.extent);
    EXPECT_EQ(view.clientRect.right, c.width);
    EXPECT_EQ(view.clientRect.bottom, c.height);
  }
}

TEST(ViewState, DeviceMatrixCentresWorldWithYUp) {
  cMuunnettuIkkuna view = fitted(600, 400);
  Matrix expected = Matrix::identity();
  expected(0, 0) = 30;
  expected(0, 3) = 300;
  expected(1, 1) = -30;
  expected(1, 3) = 200;
  EXPECT_EQ(view.deviceMatrix, expected);

  view.scale = 32;
  fitToClient(view, host::RECT{0, 0, 300, 100});
  // The halves of 300 x 100 are 150 and 50, so x is 150 + 32 = 182 and y is 50 - 32 = 18.
  EXPECT_EQ(view.deviceMatrix * Vector(1, 1, 0, 1), Vector(182, 18, 0, 1));
}

class Zoom : public testing::Test {
 protected:
  // The observer answers each box with 1, so no test waits for a click; the recorded calls outlast
  // a test and are cleared on both sides.
  void SetUp() override {
    host::testing::SetMessageBoxObserver([](const host::testing::MessageBoxCall&) { return 1; });
    host::testing::ClearMessageBoxCalls();
  }
  void TearDown() override {
    host::testing::SetMessageBoxObserver(nullptr);
    host::testing::ClearMessageBoxCalls();
  }
  static size_t boxes() { return host::testing::MessageBoxCalls().size(); }
};

TEST_F(Zoom, StepsAndResetWithoutMessage) {
  cMuunnettuIkkuna view;
  zoomView(view, 2);
  EXPECT_EQ(view.scale, 32);
  zoomView(view, -2);
  zoomView(view, -2);
  EXPECT_EQ(view.scale, 28);
  zoomView(view, 0);
  EXPECT_EQ(view.scale, 30);
  view.scale = 1000;
  zoomView(view, 0);
  EXPECT_EQ(view.scale, 30);
  EXPECT_EQ(boxes(), 0u);
}

TEST_F(Zoom, ReachingZeroResetsWithWarning) {
  cMuunnettuIkkuna view;
  view.window = 77;
  for (int i = 0; i < 14; ++i) zoomView(view, -2);
  EXPECT_EQ(view.scale, 2);
  EXPECT_EQ(boxes(), 0u);
  zoomView(view, -2);
  EXPECT_EQ(view.scale, 30);
  ASSERT_EQ(boxes(), 1u);
  const host::testing::MessageBoxCall& call = host::testing::MessageBoxCalls()[0];
  EXPECT_EQ(call.text, "Jakovälin pituus meni nollaksi!");
  EXPECT_EQ(call.caption, "Vizorurarudidu");
  EXPECT_EQ(call.owner, 77);
  EXPECT_EQ(call.type, 0u) << "a single OK button";

  view.scale = 1;
  zoomView(view, -2);
  EXPECT_EQ(view.scale, 30) << "below zero resets too";
  EXPECT_EQ(boxes(), 2u);
}

TEST_F(Zoom, ZoomingInSaturatesAtTheFieldLimit) {
  cMuunnettuIkkuna view;
  view.scale = 32766;
  // 32766 + 2 does not fit the 16-bit field; wrapped round it would be negative and set off the
  // reset with its warning.
  zoomView(view, 2);
  EXPECT_EQ(view.scale, 32767);
  EXPECT_EQ(boxes(), 0u);
}

TEST(ViewState, RotationMultipliesOnTheRight) {
  cMuunnettuIkkuna view;
  Matrix rx, ry;
  setRotation(rx, 5, AXIS_X);
  setRotation(ry, 5, AXIS_Y);
  // rotateView returns the matrix from before the turn. The new rotation stands on the right, so
  // it acts on a point before the older ones.
  EXPECT_EQ(rotateView(view, rx), Matrix::identity());
  EXPECT_EQ(rotateView(view, ry), rx);
  EXPECT_EQ(view.viewMatrix, rx * ry);

  EXPECT_EQ(takeViewMatrix(view), rx * ry);
  EXPECT_EQ(view.viewMatrix, Matrix::identity());

  // 72 turns of 5 degrees make a full circle, starting from the identity that takeViewMatrix left;
  // rounding builds up, hence the tolerance.
  for (int i = 0; i < 72; ++i) rotateView(view, rx);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(view.viewMatrix(i, j), i == j ? 1.0 : 0.0, 1e-12);
  }
}

TEST(ViewState, MappingMatrixPushSetAndTake) {
  cMuunnettuIkkuna view;
  Matrix m, f;
  setShear(m, 2, SHEAR_X_BY_Y);
  setTranslation(f, 1, 2, 3);
  setMappingMatrix(view, m);
  // Nothing is stacked here: the caller holds the returned matrix and puts it back with
  // setMappingMatrix.
  const Matrix kept = pushFigureMatrix(view, f);
  EXPECT_EQ(kept, m);
  EXPECT_EQ(view.mappingMatrix, m * f);
  setMappingMatrix(view, kept);
  EXPECT_EQ(takeMappingMatrix(view), m);
  EXPECT_EQ(view.mappingMatrix, Matrix::identity());
}

}  // namespace
