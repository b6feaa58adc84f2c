#include "core/linear.h"

#include <cmath>

// Absorbs every out-of-range element access of every Vector.
double& Vector::spare() {
  static double element = 0.0;
  return element;
}

Vector& Vector::operator=(const Vector& source) {
  if (*this == source) return *this;
  for (int i = 0; i < 4; ++i) c_[i] = source.c_[i];
  return *this;
}

bool operator==(const Vector& a, const Vector& b) {
  for (int i = 0; i < 4; ++i) {
    if (!(a.c_[i] == b.c_[i])) return false;
  }
  return true;
}

// Absorbs every out-of-range row access of every Matrix; (0, 0, 0, 1) from
// static initialisation on.
Vector& Matrix::spareRow() {
  static Vector row(0.0, 0.0, 0.0, 1.0);
  return row;
}

Matrix Matrix::identity() {
  Matrix m;
  m.setIdentity();
  return m;
}

Matrix& Matrix::setIdentity() {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) rows_[i][j] = (i == j) ? 1.0 : 0.0;
  }
  return *this;
}

Matrix& Matrix::operator*=(const Matrix& b) {
  // The rows of this matrix are overwritten while b is read column by
  // column; a product with itself works on a copy so it stays correct.
  if (&b == this) {
    const Matrix copy = b;
    return *this *= copy;
  }
  // Element by element the sums of dot(row, column), in the same order, so
  // the products are the same to the last bit; written out over the row of
  // b so that the four sums of a row go side by side.
  for (int i = 0; i < 4; ++i) {
    Vector& row = rows_[i];
    const double a0 = row[0], a1 = row[1], a2 = row[2], a3 = row[3];
    double sums[4];
    for (int j = 0; j < 4; ++j) sums[j] = 0.0 + a0 * b.rows_[0][j];
    for (int j = 0; j < 4; ++j) sums[j] += a1 * b.rows_[1][j];
    for (int j = 0; j < 4; ++j) sums[j] += a2 * b.rows_[2][j];
    for (int j = 0; j < 4; ++j) sums[j] += a3 * b.rows_[3][j];
    for (int j = 0; j < 4; ++j) row[j] = sums[j];
  }
  return *this;
}

bool operator==(const Matrix& a, const Matrix& b) {
  for (int i = 0; i < 4; ++i) {
    if (!(a.rows_[i] == b.rows_[i])) return false;
  }
  return true;
}

Matrix operator*(const Matrix& a, const Matrix& b) {
  Matrix result = a;
  result *= b;
  return result;
}

bool isInvertible3x3(const Matrix& m) {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  return det < -0.00001 || det > 0.00001;
}

// ---- Builders ----

double degreesToRadians(double degrees) { return degrees / 180.0 * PI; }

Matrix& setRotation(Matrix& target, double degrees, RotationAxis axis) {
  target.setIdentity();
  const double a = degreesToRadians(degrees);
  const double c = std::cos(a);
  const double s = std::sin(a);
  if (axis == AXIS_X) {
    target(1, 1) = c;
    target(1, 2) = -s;
    target(2, 1) = s;
    target(2, 2) = c;
    return target;
  }
  if (axis == AXIS_Y) {
    target(0, 0) = c;
    target(0, 2) = s;
    target(2, 0) = -s;
    target(2, 2) = c;
    return target;
  }
  if (axis == AXIS_Z) {
    target(0, 0) = c;
    target(0, 1) = -s;
    target(1, 0) = s;
    target(1, 1) = c;
  }
  return target;
}

Matrix& setTranslation(Matrix& target, double tx, double ty, double tz) {
  target.setIdentity();
  target(0, 3) = tx;
  target(1, 3) = ty;
  target(2, 3) = tz;
  return target;
}

Matrix& setShear(Matrix& target, double k, ShearKind kind) {
  target.setIdentity();
  if (kind == SHEAR_X_BY_Y) target(0, 1) = k;
  if (kind == SHEAR_Y_BY_X) target(1, 0) = k;
  if (kind == SHEAR_Z_BY_Y) target(2, 1) = k;
  return target;
}

Matrix& setScaling(Matrix& target, double sx, double sy, double sz) {
  target.setIdentity();
  Matrix local;
  local[0] = Vector(sx, 0.0, 0.0, 0.0);
  local[1] = Vector(0.0, sx, 0.0, 0.0);
  local[2] = Vector(0.0, 0.0, sx, 0.0);
  local[3] = Vector(0.0, 0.0, 0.0, 1.0);
  local(1, 1) = sy;
  local(2, 2) = sz;
  target *= local;
  return target;
}

Matrix& setViewport(Matrix& target, std::int16_t scale, double cx, double cy, double aspect) {
  target(0, 0) = scale;
  target(0, 3) = cx;
  target(1, 1) = -aspect * scale;
  target(1, 3) = cy;
  return target;
}
