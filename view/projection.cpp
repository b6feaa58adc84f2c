/*
 * Takes the view's combined matrix together with the stamps that tell keptProduct when it is out
 * of date, and converts single points to pixels and back.
 */
#include "view/projection.h"

void retakeProduct(const cMuunnettuIkkuna& view) {
  KeptProduct& k = view.kept;
  // Built afresh rather than assigned: Matrix's assignment keeps the sign
  // of a zero already there.
  k.product.emplace(view.deviceMatrix.get() * view.viewMatrix.get());
  *k.product *= view.mappingMatrix.get();
  k.device = view.deviceMatrix.stamp();
  k.view = view.viewMatrix.stamp();
  k.mapping = view.mappingMatrix.stamp();
}

Pixel projectPoint(const cMuunnettuIkkuna& view, const Vector& p) {
  const Vector v = projectToDevice(view, p);
  return Pixel{roundToPixel(v[0]), roundToPixel(v[1])};
}

// Inverts x' = d00 * x + d03 and the same for y: with d00 = 30 and d03 = 300, pixel 330 gives 1.
Vector pixelToWorld(const cMuunnettuIkkuna& view, const Vector& pixel) {
  const Matrix& d = view.deviceMatrix;
  Matrix l = Matrix::identity();
  l(0, 0) = 1.0 / d(0, 0);
  l(0, 3) = -d(0, 3) / d(0, 0);
  l(1, 1) = 1.0 / d(1, 1);
  l(1, 3) = -d(1, 3) / d(1, 1);
  return l * pixel;
}
