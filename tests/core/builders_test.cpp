/*
 * Checks the functions that fill a Matrix with a rotation, shear, scaling, translation or viewport
 * mapping, by reading elements back or by mapping a column vector. Several tests start from a
 * matrix full of other values, so an element that a builder leaves unwritten shows as a mismatch.
 * Rotated points are compared with a tolerance because sines and cosines are rounded, while
 * results made of small whole numbers are compared exactly.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/linear.h"

namespace {

void expectNear(const Vector& actual, const Vector& expected) {
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << "component " << i;
}

void expectNearIdentity(const Matrix& m, double tolerance) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(m(i, j), i == j ? 1.0 : 0.0, tolerance) << i << "," << j;
  }
}

// The elements run from 4 to 10, so none equals the 0 or 1 of an identity and a leftover cannot
// pass unnoticed.
Matrix garbage() {
  Matrix m;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) m(i, j) = 7.0 + i - j;
  }
  return m;
}

TEST(Builders, DegreesToRadians) {
  EXPECT_EQ(degreesToRadians(180.0), 3.141592653589793);
  EXPECT_EQ(degreesToRadians(90.0), 90.0 / 180.0 * 3.141592653589793);
}

TEST(Builders, RotationIsRightHanded) {
  Matrix r = garbage();
  setRotation(r, 90, AXIS_Z);
  const Vector p = r * Vector(1, 0, 0, 1);
  expectNear(p, Vector(0, 1, 0, 1));
  EXPECT_NE(p[0], 0.0) << "cos(pi/2) is not exactly 0";

  // r still holds the z rotation here, so the builder must replace the old elements and not
  // multiply onto them.
  expectNear(setRotation(r, 90, AXIS_X) * Vector(0, 1, 0, 1), Vector(0, 0, 1, 1));
  expectNear(setRotation(r, 90, AXIS_Y) * Vector(0, 0, 1, 1), Vector(1, 0, 0, 1));
}

TEST(Builders, RotationElements) {
  Matrix r;
  // With a negative angle the signs swap: element (1, 2) is -sin(-5°) = s and element (2, 1) is
  // -s.
  setRotation(r, -5, AXIS_X);
  const double c = std::cos(degreesToRadians(5));
  const double s = std::sin(degreesToRadians(5));
  EXPECT_DOUBLE_EQ(r(1, 1), c);
  EXPECT_DOUBLE_EQ(r(2, 2), c);
  EXPECT_DOUBLE_EQ(r(1, 2), s);
  EXPECT_DOUBLE_EQ(r(2, 1), -s);
  EXPECT_EQ(r(0, 0), 1.0);

  expectNearIdentity(setRotation(r, 360, AXIS_Y), 1e-15);
}

TEST(Builders, UnknownAxisOrKindLeavesIdentity) {
  for (std::int16_t code : {std::int16_t(0), std::int16_t(4), std::int16_t(-1)}) {
    Matrix m = garbage();
    EXPECT_EQ(setRotation(m, 33, code), Matrix::identity()) << code;
    m = garbage();
    EXPECT_EQ(setShear(m, 2.5, code), Matrix::identity()) << code;
  }
  Matrix m = garbage();
  EXPECT_EQ(setShear(m, 0.0, SHEAR_X_BY_Y), Matrix::identity());
}

TEST(Builders, TranslationReplacesPreviousContent) {
  Matrix m;
  setRotation(m, 30, AXIS_Z);
  setTranslation(m, 1, 2, 3);
  Matrix expected = Matrix::identity();
  expected(0, 3) = 1;
  expected(1, 3) = 2;
  expected(2, 3) = 3;
  EXPECT_EQ(m, expected);
}

TEST(Builders, ShearKinds) {
  Matrix m;
  // Traced on (1, 3, 5): x = 1 + 2 * 3 = 7, then y = 3 + 2 * 1 = 5, then z = 5 + 2 * 3 = 11. Each
  // call must reset m, or the previous shear would still act.
  EXPECT_EQ(setShear(m, 2, SHEAR_X_BY_Y) * Vector(1, 3, 5, 1), Vector(7, 3, 5, 1));
  EXPECT_EQ(setShear(m, 2, SHEAR_Y_BY_X) * Vector(1, 3, 5, 1), Vector(1, 5, 5, 1));
  EXPECT_EQ(setShear(m, 2, SHEAR_Z_BY_Y) * Vector(1, 3, 5, 1), Vector(1, 3, 11, 1));
}

TEST(Builders, ScalingIsDiagonal) {
  Matrix m = garbage();
  setScaling(m, 2, 3, 4);
  Matrix expected = Matrix::identity();
  expected(0, 0) = 2;
  expected(1, 1) = 3;
  expected(2, 2) = 4;
  EXPECT_EQ(m, expected);

  setScaling(m, 0, 3, 4);
  EXPECT_EQ(m[0], Vector(0, 0, 0, 0));
  EXPECT_EQ((m * Vector(5, 1, 1, 1))[0], 0.0);
}

TEST(Builders, ViewportWritesOnlyItsFourElements) {
  Matrix m;
  setRotation(m, 30, AXIS_Z);
  // These are about -0.5 and 0.5 from the 30 degree rotation; they must survive because
  // setViewport does not reset the matrix.
  const double offDiagonal01 = m(0, 1);
  const double offDiagonal10 = m(1, 0);
  setViewport(m, 30, 300, 200, 1.0);
  EXPECT_EQ(m(0, 0), 30.0);
  EXPECT_EQ(m(0, 3), 300.0);
  EXPECT_EQ(m(1, 1), -30.0);
  EXPECT_EQ(m(1, 3), 200.0);
  EXPECT_EQ(m(0, 1), offDiagonal01);
  EXPECT_EQ(m(1, 0), offDiagonal10);

  Matrix d = Matrix::identity();
  setViewport(d, 30, 300, 200, 1.0);
  // x = 30 * 1 + 300 = 330 and y = -30 * 1 + 200 = 170; z passes through.
  EXPECT_EQ(d * Vector(1, 1, 7, 1), Vector(330, 170, 7, 1)) << "world y points up";
}

}  // namespace
