#include "view/projection.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

namespace {

// The product of a view's three matrices, kept for the next point: all the
// points of a figure pass through the same three, and the product is taken
// again only when one of them differs in any bit, so it is always the very
// product the point would get on its own. The mapping and the view matrix
// lie side by side in the view and are compared as one.
static_assert(offsetof(cMuunnettuIkkuna, viewMatrix) == offsetof(cMuunnettuIkkuna, mappingMatrix) + sizeof(Matrix),
              "the mapping and the view matrix are neighbours");
constexpr std::size_t PAIR = 2 * sizeof(Matrix);

struct Composed {
  unsigned char mappingAndView[PAIR];
  unsigned char device[sizeof(Matrix)];
  std::optional<Matrix> product;
};

// A Matrix is not trivially copyable (Vector's assignment keeps the sign of
// a zero), but its bytes are plain doubles, and their bits are the key:
// they are only read, never written.
// NOLINTBEGIN(bugprone-suspicious-memory-comparison,bugprone-undefined-memory-manipulation)
const Matrix& composed(const cMuunnettuIkkuna& view) {
  thread_local Composed c;
  // The mapping first: it is the one that changes from figure to figure.
  if (c.product && std::memcmp(c.mappingAndView, &view.mappingMatrix, PAIR) == 0 &&
      std::memcmp(c.device, &view.deviceMatrix, sizeof(Matrix)) == 0) {
    return *c.product;
  }
  std::memcpy(c.mappingAndView, &view.mappingMatrix, PAIR);
  std::memcpy(c.device, &view.deviceMatrix, sizeof(Matrix));
  c.product.emplace(view.deviceMatrix * view.viewMatrix);
  *c.product *= view.mappingMatrix;
  return *c.product;
}
// NOLINTEND(bugprone-suspicious-memory-comparison,bugprone-undefined-memory-manipulation)

}  // namespace

Vector projectToDevice(const cMuunnettuIkkuna& view, const Vector& p) {
  Vector v = composed(view) * p;
  const double w = v[3];
  // A point at or near infinity still lands somewhere the figure can go on from.
  if (-0.00001 < w && w < 0.00001) return Vector(100.0, 100.0, 100.0, 1.0);
  if (w == 1.0) return v;
  for (int i = 0; i < 4; ++i) v[i] /= w;
  return v;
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
