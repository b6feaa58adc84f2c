#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "view/projection.h"

namespace {

// D = diag(30, -30, 1, 1) with the centre (200, 150).
cMuunnettuIkkuna centredView() {
  cMuunnettuIkkuna view;
  fitToClient(view, host::RECT{0, 0, 400, 300});
  return view;
}

TEST(RoundToPixel, HalfAwayFromZeroSaturatingAndNaN) {
  struct Case {
    double value;
    int pixel;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {2.5, 3},           {-2.5, -3},      {-0.4, 0},        {-0.49, 0},       {-0.5, -1},        {230.5, 231},
      {230.49, 230},      {0.0, 0},        {32767.4, 32767}, {32767.5, 32767}, {1e12, 32767},     {-32768.4, -32768},
      {-32768.5, -32768}, {-1e12, -32768}, {inf, 32767},     {-inf, -32768},   {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(roundToPixel(c.value), c.pixel) << c.value;
}

TEST(Projection, ThroughTheDeviceMatrixIgnoringZ) {
  const cMuunnettuIkkuna view = centredView();
  EXPECT_EQ(projectPoint(view, Vector(1, 1, 0, 1)), (Pixel{230, 120}));
  EXPECT_EQ(projectPoint(view, Vector(-1, -1, 5, 1)), (Pixel{170, 180}));
  EXPECT_EQ(projectPoint(view, Vector(2, 2, 0, 2)), (Pixel{230, 120})) << "divided by w";
  EXPECT_EQ(projectPoint(view, Vector(1.0 / 60, 0, 0, 1)), (Pixel{201, 150})) << "200.5 rounds up";
  EXPECT_EQ(projectPoint(view, Vector(-200.5 / 30, 0, 0, 1)), (Pixel{-1, 150})) << "-0.5 rounds away";
}

TEST(Projection, NearInfinityGoesToPixel100) {
  const cMuunnettuIkkuna view = centredView();
  EXPECT_EQ(projectPoint(view, Vector(3, 4, 0, 0.000001)), (Pixel{100, 100}));
  EXPECT_EQ(projectPoint(view, Vector(3, 4, 0, 0)), (Pixel{100, 100}));
  EXPECT_EQ(projectToDevice(view, Vector(3, 4, 0, -0.000009)), Vector(100, 100, 100, 1));

  // w = -0.00001 lies on the boundary and is divided normally.
  const Vector v = projectToDevice(view, Vector(-0.00001, 0.00001, 0, -0.00001));
  EXPECT_NEAR(v[0], 230, 1e-9);
  EXPECT_NEAR(v[1], 180, 1e-9);
  EXPECT_EQ(v[3], 1.0);
}

TEST(Projection, UsesAllThreeMatricesInOrder) {
  cMuunnettuIkkuna view = centredView();
  setRotation(view.viewMatrix, 90, AXIS_Z);
  setTranslation(view.mappingMatrix, 1, 0, 0);
  // M first: (0,0) -> (1,0); then V turns it to (0,1); then D.
  EXPECT_EQ(projectPoint(view, Vector(0, 0, 0, 1)), (Pixel{200, 120}));

  // The kept product follows a matrix changed in place.
  view.mappingMatrix.setIdentity();
  EXPECT_EQ(projectPoint(view, Vector(0, 0, 0, 1)), (Pixel{200, 150}));

  // A view rotation about y brings depth into x.
  setRotation(view.viewMatrix, 90, AXIS_Y);
  EXPECT_EQ(projectPoint(view, Vector(0, 0, 1, 1)), (Pixel{230, 150}));
}

TEST(Projection, PixelToWorldUndoesOnlyTheDeviceMatrix) {
  cMuunnettuIkkuna view = centredView();
  const Pixel p = projectPoint(view, Vector(1, 1, 0, 1));
  EXPECT_EQ(pixelToWorld(view, Vector(p.x, p.y, 0, 1)), Vector(1, 1, 0, 1));
  EXPECT_EQ(pixelToWorld(view, Vector(215, 165, 7, 1)), Vector(0.5, -0.5, 7, 1));

  setRotation(view.viewMatrix, 90, AXIS_Z);
  EXPECT_EQ(pixelToWorld(view, Vector(230, 120, 0, 1)), Vector(1, 1, 0, 1));
}

}  // namespace
