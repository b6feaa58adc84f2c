// Homogeneous points and 4x4 matrices, and the builders of the mappings the
// program shows. Points are column vectors: the image of p under M is M * p,
// and in A * B the mapping B acts first.
#pragma once

#include <cstdint>

class Vector {
 public:
  // The origin as a homogeneous point.
  constexpr Vector() : c_{0.0, 0.0, 0.0, 1.0} {}
  constexpr Vector(double x, double y, double z, double w = 1.0) : c_{x, y, z, w} {}
  constexpr Vector(const Vector&) = default;

  // Leaves the target untouched when the two already compare equal, so
  // assigning 0.0 onto -0.0 keeps the sign bit of the target.
  Vector& operator=(const Vector& source);

  // An index outside 0..3 reaches the spare element shared by every Vector,
  // never memory outside the object. Inline: every point drawn goes through
  // these many times, and a constant index leaves no check behind.
  double& operator[](int i) { return i < 0 || i > 3 ? spare() : c_[i]; }
  const double& operator[](int i) const { return i < 0 || i > 3 ? spare() : c_[i]; }

  constexpr double x() const { return c_[0]; }
  constexpr double y() const { return c_[1]; }
  constexpr double z() const { return c_[2]; }
  constexpr double w() const { return c_[3]; }

  friend bool operator==(const Vector& a, const Vector& b);

 private:
  static double& spare();
  double c_[4];
};

inline double dot(const Vector& a, const Vector& b) {
  double sum = 0.0;
  for (int i = 0; i < 4; ++i) sum += a[i] * b[i];
  return sum;
}

class Matrix {
 public:
  // Every row is the default Vector (0, 0, 0, 1); callers set the identity
  // or copy a matrix in right after construction.
  constexpr Matrix() = default;
  static Matrix identity();

  // An index outside 0..3 reaches the spare row shared by every Matrix.
  Vector& operator[](int i) { return i < 0 || i > 3 ? spareRow() : rows_[i]; }
  const Vector& operator[](int i) const { return i < 0 || i > 3 ? spareRow() : rows_[i]; }
  double& operator()(int i, int j) { return (*this)[i][j]; }
  double operator()(int i, int j) const { return (*this)[i][j]; }

  Matrix& setIdentity();
  // A copy of the spare row for j outside 0..3.
  Vector column(int j) const {
    if (j < 0 || j > 3) return spareRow();
    return Vector(rows_[0][j], rows_[1][j], rows_[2][j], rows_[3][j]);
  }
  // this := this * b.
  Matrix& operator*=(const Matrix& b);

  friend bool operator==(const Matrix& a, const Matrix& b);

 private:
  static Vector& spareRow();
  Vector rows_[4];
};

Matrix operator*(const Matrix& a, const Matrix& b);
inline Vector operator*(const Matrix& m, const Vector& v) {
  Vector r;
  for (int i = 0; i < 4; ++i) r[i] = dot(m[i], v);
  return r;
}

// Whether the upper-left 3x3 block is regular (|det| > 0.00001); row 3 and
// column 3 take no part.
bool isInvertible3x3(const Matrix& m);

// ---- Builders ----

inline constexpr double PI = 3.141592653589793;

using RotationAxis = std::int16_t;
inline constexpr RotationAxis AXIS_X = 1;
inline constexpr RotationAxis AXIS_Y = 2;
inline constexpr RotationAxis AXIS_Z = 3;

using ShearKind = std::int16_t;
inline constexpr ShearKind SHEAR_X_BY_Y = 1;
inline constexpr ShearKind SHEAR_Y_BY_X = 2;
inline constexpr ShearKind SHEAR_Z_BY_Y = 3;

double degreesToRadians(double degrees);

// Each builder except setViewport starts from the identity, so the result
// never depends on what the target held; all return the target.
Matrix& setRotation(Matrix& target, double degrees, RotationAxis axis);
Matrix& setTranslation(Matrix& target, double tx, double ty, double tz);
Matrix& setShear(Matrix& target, double k, ShearKind kind);
Matrix& setScaling(Matrix& target, double sx, double sy, double sz);
// World to window pixels: x' = scale * x + cx, y' = -aspect * scale * y + cy.
// Writes only those four elements; the view keeps the rest as the identity.
Matrix& setViewport(Matrix& target, std::int16_t scale, double cx, double cy, double aspect);
