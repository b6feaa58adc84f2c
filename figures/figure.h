// The drawable figures of the source picture. Each carries its placement
// matrix (own coordinates to world), the pen it is drawn with and whether
// the user has mapped it yet.
#pragma once

#include <cstdint>

#include "core/linear.h"
#include "host/types.h"
#include "view/view_state.h"

class cPiirrettava_objekti {
 public:
  cPiirrettava_objekti(const Vector& position, host::HPEN pen, const Matrix& matrix);
  virtual ~cPiirrettava_objekti() = default;
  cPiirrettava_objekti(const cPiirrettava_objekti&) = delete;
  cPiirrettava_objekti& operator=(const cPiirrettava_objekti&) = delete;

  virtual Vector referencePoint();
  // The caller has selected the figure's pen; the view is the caller's copy.
  virtual void draw(cMuunnettuIkkuna view);

  Vector position;          // anchor in own coordinates; a line's first end point
  Matrix matrix;            // placement: own coordinates to world
  std::int16_t mapped = 0;  // set by the map command, never reset
  host::HPEN pen = 0;       // one of the pen table's; not owned
};

class cSateellinen : public cPiirrettava_objekti {
 public:
  cSateellinen(const Vector& position, host::HPEN pen, const Matrix& matrix, double radius = 1.0,
               const Vector& secondPoint = Vector());

  Vector referencePoint() override;
  void draw(cMuunnettuIkkuna view) override;
  // Only a line takes its points and only a cube its matrix; for every
  // other figure these change nothing.
  virtual std::int16_t setFirstPoint(const Vector& v);
  virtual std::int16_t setSecondPoint(const Vector& v);
  // Returns the matrix held before.
  virtual Matrix exchangeMatrix(const Matrix& m);

  double radius = 1.0;
  double stretch = 1.0;  // second-axis factor; always 1.0
  Vector secondPoint;    // a line's second end point
};
