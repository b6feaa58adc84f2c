#include "core/linear.h"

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
