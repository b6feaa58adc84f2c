/*
 * Fills the caller's matrix with one elementary transform and returns that same matrix, so a call
 * can sit inside a larger expression. Rotation, translation, shear and scaling start from identity
 * and discard what the target held; the viewport does not. Offsets sit in column 3, for column
 * vectors with w = 1.
 */
#include <cmath>

#include "core/linear.h"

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
  // An axis matching none of the three leaves the identity.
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
  // The diagonal starts as sx throughout; y and z get their own factors below.
  local[0] = Vector(sx, 0.0, 0.0, 0.0);
  local[1] = Vector(0.0, sx, 0.0, 0.0);
  local[2] = Vector(0.0, 0.0, sx, 0.0);
  local[3] = Vector(0.0, 0.0, 0.0, 1.0);
  local(1, 1) = sy;
  local(2, 2) = sz;
  target *= local;
  return target;
}

// Writes four cells only, so the target's other cells must be set beforehand. The minus makes y
// grow downwards: with scale 100, aspect 1 and cy 300, y = 1 lands at 200.
Matrix& setViewport(Matrix& target, std::int16_t scale, double cx, double cy, double aspect) {
  target(0, 0) = scale;
  target(0, 3) = cx;
  target(1, 1) = -aspect * scale;
  target(1, 3) = cy;
  return target;
}
