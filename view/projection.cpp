#include "view/projection.h"

#include <cmath>

Vector projectToDevice(const cMuunnettuIkkuna& view, const Vector& p) {
  Matrix t = view.deviceMatrix * view.viewMatrix;
  t *= view.mappingMatrix;
  Vector v = t * p;
  const double w = v[3];
  // A point at or near infinity still lands somewhere the figure can go on from.
  if (-0.00001 < w && w < 0.00001) return Vector(100.0, 100.0, 100.0, 1.0);
  if (w == 1.0) return v;
  for (int i = 0; i < 4; ++i) v[i] /= w;
  return v;
}

std::int16_t roundToPixel(double value) {
  if (std::isnan(value)) return 0;
  const double shifted = value >= 0.0 ? value + 0.5 : value - 0.5;
  const double truncated = std::trunc(shifted);
  if (truncated > 32767.0) return 32767;
  if (truncated < -32768.0) return -32768;
  return static_cast<std::int16_t>(truncated);
}

Pixel projectPoint(const cMuunnettuIkkuna& view, const Vector& p) {
  const Vector v = projectToDevice(view, p);
  return Pixel{roundToPixel(v[0]), roundToPixel(v[1])};
}

Vector pixelToWorld(const cMuunnettuIkkuna& view, const Vector& pixel) {
  const Matrix& d = view.deviceMatrix;
  Matrix l = Matrix::identity();
  l(0, 0) = 1.0 / d(0, 0);
  l(0, 3) = -d(0, 3) / d(0, 0);
  l(1, 1) = 1.0 / d(1, 1);
  l(1, 3) = -d(1, 3) / d(1, 1);
  return l * pixel;
}
