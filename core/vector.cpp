#include "core/linear.h"

namespace {

// Absorbs every out-of-range element access of every Vector.
double spareElement = 0.0;

}  // namespace

Vector& Vector::operator=(const Vector& source) {
  if (*this == source) return *this;
  for (int i = 0; i < 4; ++i) c_[i] = source.c_[i];
  return *this;
}

double& Vector::operator[](int i) {
  if (i < 0 || i > 3) return spareElement;
  return c_[i];
}

const double& Vector::operator[](int i) const {
  if (i < 0 || i > 3) return spareElement;
  return c_[i];
}

bool operator==(const Vector& a, const Vector& b) {
  for (int i = 0; i < 4; ++i) {
    if (!(a.c_[i] == b.c_[i])) return false;
  }
  return true;
}

double dot(const Vector& a, const Vector& b) {
  double sum = 0.0;
  for (int i = 0; i < 4; ++i) sum += a[i] * b[i];
  return sum;
}
