#include "core/linear.h"

namespace {

// Absorbs every out-of-range row access of every Matrix; (0, 0, 0, 1) from
// static initialisation on.
Vector spareRow(0.0, 0.0, 0.0, 1.0);

}  // namespace

Matrix Matrix::identity() {
  Matrix m;
  m.setIdentity();
  return m;
}

Vector& Matrix::operator[](int i) {
  if (i < 0 || i > 3) return spareRow;
  return rows_[i];
}

const Vector& Matrix::operator[](int i) const {
  if (i < 0 || i > 3) return spareRow;
  return rows_[i];
}

Matrix& Matrix::setIdentity() {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) rows_[i][j] = (i == j) ? 1.0 : 0.0;
  }
  return *this;
}

Vector Matrix::column(int j) const {
  if (j < 0 || j > 3) return spareRow;
  return Vector(rows_[0][j], rows_[1][j], rows_[2][j], rows_[3][j]);
}

Matrix& Matrix::operator*=(const Matrix& b) {
  // The rows of this matrix are overwritten while b is read column by
  // column; a product with itself works on a copy so it stays correct.
  if (&b == this) {
    const Matrix copy = b;
    return *this *= copy;
  }
  for (int i = 0; i < 4; ++i) {
    const Vector t = rows_[i];
    for (int j = 0; j < 4; ++j) rows_[i][j] = dot(t, b.column(j));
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

Vector operator*(const Matrix& m, const Vector& v) {
  Vector r;
  for (int i = 0; i < 4; ++i) r[i] = dot(m[i], v);
  return r;
}

bool isInvertible3x3(const Matrix& m) {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  return det < -0.00001 || det > 0.00001;
}
