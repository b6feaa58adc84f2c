/*
 * Element-wise assignment and comparison, in which a NaN makes a vector unequal even to itself, so
 * a source holding one is copied.
 */
#include "core/linear.h"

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
