#include <cmath>

#include "windows/placement.h"

namespace {

constexpr double TOLERANCE = 0.00001;
constexpr double STRAIGHT_ANGLE_LIMIT = 179.99999;
constexpr double RIGHT_ANGLE_LOW = 89.99999;
constexpr double RIGHT_ANGLE_HIGH = 90.00001;
constexpr double COSINE_LIMIT = 0.99999;
constexpr double SQUARE = 2.0;

double planeLength(double x, double y) { return std::sqrt(std::pow(x, SQUARE) + std::pow(y, SQUARE)); }

double toDegrees(double radians) { return radians * 180.0 / PI; }

// The angle in degrees at the vertex between the sides of lengths b and c,
// opposite the side of length a. A vanishing side keeps the division
// finite, and the cosine is held inside -1..1 near its ends.
double cosineAtVertex(double a, double b, double c) {
  double den = 2.0 * b * c;
  if (-TOLERANCE <= den && den <= 0.0) den = -TOLERANCE;
  if (0.0 <= den && den <= TOLERANCE) den = TOLERANCE;
  double num = std::pow(b, SQUARE) + std::pow(c, SQUARE) - std::pow(a, SQUARE);
  if (num / den >= COSINE_LIMIT) num = den;
  if (num / den <= -COSINE_LIMIT) num = -den;
  return toDegrees(std::acos(num / den));
}

// The polar angle of (ux, uy) in -90..270 degrees, exactly +-90 when the
// direction is all but vertical.
double directionAngle(double ux, double uy) {
  double theta = 0.0;
  if (-TOLERANCE < ux && ux < 0.0) {
    theta = uy <= 0.0 ? 90.0 : -90.0;
  } else if (0.0 <= ux && ux < TOLERANCE) {
    theta = uy > 0.0 ? 90.0 : -90.0;
  } else {
    theta = toDegrees(std::atan(uy / ux));
  }
  if (ux < 0.0) theta += 180.0;
  return theta;
}

// Scale and shear of the unit square for a parallelogram whose angle at B
// is beta; b and c are B and C relative to A.
void shapeParallelogram(Vector b, const Vector& c, double ab, double bc, double beta, Matrix& target) {
  const double phi = degreesToRadians(beta) - PI / 2.0;
  // An all but vertical side AB would make its slope infinite.
  if (-TOLERANCE <= b[0] && b[0] < 0.0) b[0] = -TOLERANCE;
  if (0.0 <= b[0] && b[0] <= TOLERANCE) b[0] = TOLERANCE;
  const double yLine = (b.y() / b.x()) * c.x();
  const bool below = (c.y() < yLine && b.x() > 0.0) || (c.y() > yLine && b.x() < 0.0);
  Matrix f = Matrix::identity();
  f(0, 0) = ab;
  f(1, 1) = (below ? -1.0 : 1.0) * bc * std::sin(PI / 2.0 - phi);
  target = f * target;
  if (RIGHT_ANGLE_LOW < beta && beta < RIGHT_ANGLE_HIGH) return;
  const bool belowOrOn = (c.y() <= yLine && b.x() > 0.0) || (c.y() > yLine && b.x() < 0.0);
  setShear(f, belowOrOn ? -std::tan(phi) : std::tan(phi), SHEAR_X_BY_Y);
  target = f * target;
}

}  // namespace

void twoPointFrame(const Vector& p, const Vector& q, Matrix& target, bool translate) {
  target.setIdentity();
  Matrix l = Matrix::identity();
  target(0, 0) = q.x() - p.x();
  target(1, 1) = q.y() - p.y();
  if (translate) setTranslation(l, p.x(), p.y(), placementDepth());
  target = l * target;
}

void threePointFrame(const Vector& a, const Vector& b, const Vector& c, Matrix& target) {
  Matrix toA;
  setTranslation(toA, -a.x(), -a.y(), -a.z());
  const Vector rb = toA * b;
  const Vector rc = toA * c;
  const double ux = rb.x();
  const double uy = rb.y();
  const double ac = planeLength(rc.x(), rc.y());
  const double ab = planeLength(ux, uy);
  const double bc = planeLength(rc.x() - rb.x(), rc.y() - rb.y());
  const double beta = cosineAtVertex(ac, ab, bc);
  if (STRAIGHT_ANGLE_LIMIT > beta) {
    shapeParallelogram(rb, rc, ab, bc, beta, target);
  } else {
    // B lies on the segment AC: the square collapses onto it.
    Matrix f = Matrix::identity();
    f(0, 0) = ab + bc;
    f(1, 1) = 0.0;
    target = f * target;
  }
  Matrix f;
  setRotation(f, directionAngle(ux, uy), AXIS_Z);
  target = f * target;
  setTranslation(f, a.x(), a.y(), placementDepth());
  target = f * target;
}
