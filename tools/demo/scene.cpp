/*
 * Builds a fixed list of figures that the caller owns, most of them placed by a matrix that stands
 * for a mouse placement, the line by its two end points.
 */
#include "scene.h"

#include "figures/pens.h"
#include "figures/shapes.h"

namespace {

// What a two-point placement from (x, y) to (x + w, y + h) gives.
Matrix frame(double x, double y, double w, double h) {
  Matrix m;
  setTranslation(m, x, y, 0.0);
  Matrix size;
  setScaling(size, w, h, 1.0);
  // The size applies first and the shift after it, so (1, 1) goes to (x + w, y + h): frame(0.5,
  // -7.5, 3.0, 2.5) takes it to (3.5, -5). The other order would scale the shift as well.
  return m * size;
}

// What a one-point placement at (x, y) gives.
Matrix at(double x, double y) {
  Matrix m;
  setTranslation(m, x, y, 0.0);
  return m;
}

host::HPEN pen(std::int16_t index) { return penTable().penAt(index); }

}  // namespace

Scene makeScene() {
  // The middle of the unit square, which the ellipse's frame takes to (-5.5, 5.5).
  const Vector centre(0.5, 0.5, 0.0, 1.0);
  Scene scene;
  scene.push_back(std::make_unique<cKuutio>(Vector(), pen(1), frame(1.0, 1.0, 2.0, 2.0)));
  scene.push_back(std::make_unique<cEllipsi>(centre, pen(3), frame(-7.5, 4.0, 4.0, 3.0), 0.5));
  scene.push_back(std::make_unique<cParaabeli>(Vector(), pen(5), at(-4.0, -8.5), 0.0));
  scene.push_back(std::make_unique<cZspiraali>(Vector(), pen(2), at(5.0, -5.5)));
  scene.push_back(std::make_unique<cYspiraali>(Vector(), pen(7), at(5.5, 0.5)));
  scene.push_back(std::make_unique<cKolmio>(Vector(), pen(4), frame(0.5, -7.5, 3.0, 2.5)));
  scene.push_back(std::make_unique<cMokki>(Vector(), pen(0), frame(-7.0, 0.6, 2.0, 1.5)));
  auto line = std::make_unique<cViiva>(Vector(), pen(6), Matrix::identity());
  line->setFirstPoint(Vector(-1.0, 6.5, 0.0, 1.0));
  line->setSecondPoint(Vector(4.0, 7.5, 0.0, 1.0));
  scene.push_back(std::move(line));
  return scene;
}
