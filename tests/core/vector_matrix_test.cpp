/*
 * Checks the arithmetic of Vector and Matrix, and what they do with indexes outside 0 to 3, signed
 * zeros and NaN. An index out of range reaches spare storage shared by separate objects, so the
 * tests that write there restore its content before they end; otherwise later tests in the same
 * process would read the changed values.
 */
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "core/linear.h"

namespace {

// Comparing bytes tells 0.0 from -0.0, which == treats as equal.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Element (i, j) is 1 + 4i + j², so row 0 is 1, 2, 5, 10. The matrix is not symmetric, which
// exposes swapped rows and columns, and its small whole numbers keep the products exact.
Matrix sample() {
  Matrix m;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) m(i, j) = 1.0 + i * 4 + j * j;
  }
  return m;
}

TEST(Vector, OutOfRangeElementsShareOneSpare) {
  Vector v(1, 2, 3, 4);
  Vector u;
  EXPECT_EQ(v[4], 0.0);
  EXPECT_EQ(v[-1], 0.0);
  EXPECT_EQ(v[100], 0.0);
  v[7] = 5.0;
  EXPECT_EQ(u[9], 5.0);
  EXPECT_EQ(v, Vector(1, 2, 3, 4)) << "the spare is not part of the vector";
  u[-3] = 0.0;  // leave the shared spare as the other tests expect it
}

TEST(Matrix, OutOfRangeRowsShareOneSpareRow) {
  Matrix m = sample();
  EXPECT_EQ(m[4], Vector(0, 0, 0, 1));
  EXPECT_EQ(m[-1], Vector(0, 0, 0, 1));
  EXPECT_EQ(m.column(-1), Vector(0, 0, 0, 1));
  EXPECT_EQ(m.column(4), Vector(0, 0, 0, 1));

  Matrix other;
  // The write goes to the spare row, so it shows through another matrix and another index, and
  // column(9) reads it as well.
  m[5][0] = 8.0;
  EXPECT_EQ(other[-2][0], 8.0);
  EXPECT_EQ(other.column(9), Vector(8, 0, 0, 1));
  EXPECT_EQ(m, sample());
  other[6] = Vector(0, 0, 0, 1);
}

TEST(Vector, DefaultIsOriginAndAssignmentKeepsEqualBits) {
  EXPECT_EQ(Vector(), Vector(0, 0, 0, 1));

  Vector target(-0.0, 1, 2, 1);
  target = Vector(0.0, 1, 2, 1);
  EXPECT_TRUE(sameBits(target[0], -0.0)) << "0.0 == -0.0, so nothing is written";

  target = Vector(3, 1, 2, 1);
  EXPECT_EQ(target, Vector(3, 1, 2, 1));

  Vector nan(std::nan(""), 0, 0, 1);
  EXPECT_FALSE(nan == nan);
  Vector copy;
  // NaN differs from whatever it is compared with, so the skip for equal elements does not keep it
  // from being copied.
  copy = nan;
  EXPECT_TRUE(std::isnan(copy[0]));
}

TEST(Vector, DotIncludesW) {
  // The w elements add 1 * 1 to the x product, hence 2 for two points on the x axis.
  EXPECT_EQ(dot(Vector(1, 0, 0, 1), Vector(1, 0, 0, 1)), 2.0);
  EXPECT_EQ(dot(Vector(1, 2, 3, 4), Vector(5, 6, 7, 8)), 70.0);
}

TEST(Matrix, DefaultRowsAndIdentity) {
  Matrix m;
  // A fresh Matrix is not the identity: each row is a default Vector, so its last column is all
  // ones.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m[i], Vector(0, 0, 0, 1));
  m.setIdentity();
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_EQ(m(i, j), i == j ? 1.0 : 0.0);
  }
  EXPECT_EQ(Matrix::identity(), m);
}

TEST(Matrix, ProductOrderAndIdentity) {
  const Matrix a = sample();
  const Matrix i = Matrix::identity();
  EXPECT_EQ(a * i, a);
  EXPECT_EQ(i * a, a);

  // In A * B, B acts first: translate then scale differs from scale then translate.
  Matrix t, s;
  setTranslation(t, 1, 0, 0);
  setScaling(s, 2, 2, 2);
  // The origin moves to x 1 and is then doubled to 2; in the other order it is doubled first,
  // stays 0 and ends at 1.
  EXPECT_EQ((s * t) * Vector(0, 0, 0, 1), Vector(2, 0, 0, 1));
  EXPECT_EQ((t * s) * Vector(0, 0, 0, 1), Vector(1, 0, 0, 1));

  Matrix b = a;
  b *= s;
  EXPECT_EQ(b, a * s);
  EXPECT_EQ(a, sample()) << "the product leaves its operands alone";
}

TEST(Matrix, ProductWithItselfIsTheSquare) {
  Matrix a = sample();
  Matrix expected;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      double sum = 0.0;
      // Fresh samples are used here so that the expected square does not depend on a, which is
      // overwritten in place below.
      for (int k = 0; k < 4; ++k) sum += sample()(i, k) * sample()(k, j);
      expected(i, j) = sum;
    }
  }
  a *= a;
  EXPECT_EQ(a, expected);
}

TEST(Matrix, MapsColumnVectors) {
  Matrix t;
  setTranslation(t, 2, -3, 4);
  EXPECT_EQ(t * Vector(1, 1, 1, 1), Vector(3, -2, 5, 1));
  EXPECT_EQ(t * Vector(1, 1, 1, 0), Vector(1, 1, 1, 0)) << "directions do not translate";
  EXPECT_EQ(sample() * Vector(1, 0, 0, 0), sample().column(0));
}

TEST(Matrix, Invertible3x3Threshold) {
  EXPECT_TRUE(isInvertible3x3(Matrix::identity()));

  struct Case {
    double diagonal;
    bool invertible;
  };
  // The other two diagonal elements are 1, so the 3x3 determinant equals the tested value. A
  // magnitude of exactly 0.00001 still counts as singular, and the sign does not matter.
  for (const Case& c :
       {Case{0.00001, false}, Case{-0.00001, false}, Case{0.0000101, true}, Case{-0.0000101, true}, Case{0.0, false}}) {
    Matrix m = Matrix::identity();
    m(0, 0) = c.diagonal;
    EXPECT_EQ(isInvertible3x3(m), c.invertible) << c.diagonal;
  }

  Matrix m = Matrix::identity();
  m(3, 3) = 0.0;
  m(0, 3) = 9.0;
  m(3, 0) = 9.0;
  EXPECT_TRUE(isInvertible3x3(m)) << "row 3 and column 3 take no part";

  Matrix rowZero = Matrix::identity();
  // The 1 lands in column 3, outside the 3x3 part, whose row 1 is therefore all zeros.
  rowZero[1] = Vector(0, 0, 0, 1);
  EXPECT_FALSE(isInvertible3x3(rowZero));

  Matrix ones = Matrix::identity();
  ones(0, 1) = 1.0;
  ones(1, 0) = 1.0;
  EXPECT_FALSE(isInvertible3x3(ones)) << "the 2x2 of all ones collapses the plane";
}

}  // namespace
