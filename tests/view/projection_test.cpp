/*
 * Checks the path of a world point to a pixel: the mapping, view and device matrices in turn,
 * division by w, then rounding. The projection tests use a view fitted to 400 x 300, where one
 * unit is 30 pixels and y points up. A view keeps the product of its three matrices between
 * points, so the tests also change the matrices in different ways and see that the next point
 * follows. pixelToWorld is the way back through the device matrix alone.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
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

// The limits are those of a 16-bit coordinate: 32767.5 would round to 32768 and is held at 32767.
// NaN has no order to saturate by and gives 0.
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
  // x is 200 + 30 * 1 = 230 and y is 150 - 30 * 1 = 120.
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

// What a line takes, x and y alone, is projectToDevice's to the last bit,
// near infinity, past it, and for points that are not finite.
TEST(Projection, ToThePlaneGivesTheSameBitsAsToTheDevice) {
  // Comparing the bits tells -0.0 from 0.0 and lets a NaN equal the same NaN, which == on doubles
  // does not.
  auto bits = [](double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  cMuunnettuIkkuna view = centredView();
  setRotation(view.viewMatrix, 33, AXIS_Y);
  Matrix perspective = Matrix::identity();
  perspective(3, 2) = 0.25;  // w = z / 4 + 1
  view.mappingMatrix = perspective;
  const double inf = std::numeric_limits<double>::infinity();
  // With w = z / 4 + 1, z = -4 gives 0, z = -3.99996 and -4.00004 land about 0.00001 on either
  // side of it, at the threshold, and z = -8 gives w = -1.
  const Vector points[] = {
      {1, 2, 0, 1},  {0.1, -0.7, 3.3, 1}, {1, 1, -4, 1},  {1, 1, -3.99996, 1},     {2, 1, -4.00004, 1},
      {1, 1, -8, 1}, {-0.0, 0, 0, 1},     {inf, 1, 0, 1}, {1, std::nan(""), 0, 1}, {1, 1, -inf, 1}};
  for (const Vector& p : points) {
    const Vector device = projectToDevice(view, p);
    const DevicePoint plane = projectToPlane(view, p);
    EXPECT_EQ(bits(plane.x), bits(device[0])) << p.x() << " " << p.y() << " " << p.z();
    EXPECT_EQ(bits(plane.y), bits(device[1])) << p.x() << " " << p.y() << " " << p.z();
  }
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

// Every way of writing one of the three matrices leaves the kept product
// behind: the next point gets what a view taking it afresh gives.
TEST(Projection, TheKeptProductFollowsEveryWayOfWritingAMatrix) {
  cMuunnettuIkkuna other = centredView();
  setRotation(other.viewMatrix, 30, AXIS_Z);
  Matrix scaling;
  setScaling(scaling, 2, 3, 1);
  const struct {
    const char* what;
    void (*write)(cMuunnettuIkkuna&, const cMuunnettuIkkuna&, const Matrix&);
  } writes[] = {
      {"a cell", [](cMuunnettuIkkuna& v, const cMuunnettuIkkuna&, const Matrix&) { v.mappingMatrix(0, 3) = 2; }},
      {"through Matrix&",
       [](cMuunnettuIkkuna& v, const cMuunnettuIkkuna&, const Matrix&) { setTranslation(v.viewMatrix, 0, 1, 0); }},
      {"from another view's matrix",
       [](cMuunnettuIkkuna& v, const cMuunnettuIkkuna& o, const Matrix&) { v.viewMatrix = o.viewMatrix; }},
      {"*=", [](cMuunnettuIkkuna& v, const cMuunnettuIkkuna&, const Matrix& m) { v.deviceMatrix *= m; }},
      {"a figure's placement",
       [](cMuunnettuIkkuna& v, const cMuunnettuIkkuna&, const Matrix& m) { pushFigureMatrix(v, m); }},
      {"the whole view", [](cMuunnettuIkkuna& v, const cMuunnettuIkkuna& o, const Matrix&) { v = o; }},
      {"a zoom",
       [](cMuunnettuIkkuna& v, const cMuunnettuIkkuna&, const Matrix&) {
         v.scale = 40;
         fitToClient(v, host::RECT{0, 0, 400, 300});
       }},
  };
  const Vector p(0.5, 1.25, 2, 1);
  for (const auto& w : writes) {
    cMuunnettuIkkuna view = centredView();
    setRotation(view.mappingMatrix, 45, AXIS_X);
    // This first projection makes the view keep a product, which the write then has to make stale.
    // Zooming, for example, moves x from 200 + 0.5 * 30 = 215 to 200 + 0.5 * 40 = 220.
    const Pixel before = projectPoint(view, p);
    w.write(view, other, scaling);
    const cMuunnettuIkkuna fresh = view;  // a copy keeps no product
    const Pixel after = projectPoint(fresh, p);
    // A write that moved no pixel would let a stale product pass the check below.
    EXPECT_NE(after, before) << w.what << ": the write must show";
    EXPECT_EQ(projectPoint(view, p), after) << w.what;
  }
}

TEST(Projection, PixelToWorldUndoesOnlyTheDeviceMatrix) {
  cMuunnettuIkkuna view = centredView();
  const Pixel p = projectPoint(view, Vector(1, 1, 0, 1));
  EXPECT_EQ(pixelToWorld(view, Vector(p.x, p.y, 0, 1)), Vector(1, 1, 0, 1));
  // x is (215 - 200) / 30 = 0.5 and y is (165 - 150) / -30 = -0.5, while z passes through.
  EXPECT_EQ(pixelToWorld(view, Vector(215, 165, 7, 1)), Vector(0.5, -0.5, 7, 1));

  setRotation(view.viewMatrix, 90, AXIS_Z);
  // The turn makes no difference to the answer, so the point it gives is still in the turned
  // view's coordinates.
  EXPECT_EQ(pixelToWorld(view, Vector(230, 120, 0, 1)), Vector(1, 1, 0, 1));
}

}  // namespace
