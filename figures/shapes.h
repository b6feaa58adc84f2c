// The concrete figures of the toolbar. Each is made with its position, pen,
// placement matrix and size (see cSateellinen); what differs is its draw.
#pragma once

#include "figures/figure.h"

// The unit square, a box in depth when the dimension is 4.
class cKuutio : public cSateellinen {
 public:
  using cSateellinen::cSateellinen;
  Vector referencePoint() override;
  void draw(cMuunnettuIkkuna view) override;
  // Stretches the first two axes from the translation to v.
  std::int16_t setSecondPoint(const Vector& v) override;
  Matrix exchangeMatrix(const Matrix& m) override;
};

// An ellipse sampled in 201 lines; an elliptic cylinder in dimension 4.
class cEllipsi : public cSateellinen {
 public:
  using cSateellinen::cSateellinen;
  void draw(cMuunnettuIkkuna view) override;
};

// y = x^2 out to the height of the grid of the window it is drawn in.
class cParaabeli : public cSateellinen {
 public:
  using cSateellinen::cSateellinen;
  void draw(cMuunnettuIkkuna view) override;
};

// A helix climbing along y.
class cYspiraali : public cSateellinen {
 public:
  using cSateellinen::cSateellinen;
  void draw(cMuunnettuIkkuna view) override;
};

// A helix climbing along z.
class cZspiraali : public cSateellinen {
 public:
  using cSateellinen::cSateellinen;
  void draw(cMuunnettuIkkuna view) override;
};

// An isosceles triangle of base and height r; a prism in dimension 4.
class cKolmio : public cSateellinen {
 public:
  using cSateellinen::cSateellinen;
  void draw(cMuunnettuIkkuna view) override;
};

// A cube body with a window, a door in dimension 4 and a triangular roof.
class cMokki : public cSateellinen {
 public:
  cMokki(const Vector& position, host::HPEN pen, const Matrix& matrix, double radius = 1.0,
         const Vector& secondPoint = Vector());
  void draw(cMuunnettuIkkuna view) override;

  // Drawn through the cottage's own placement and pen, never on their own.
  cKuutio body;
  cKolmio roof;
};

// The free line between two clicked points.
class cViiva : public cSateellinen {
 public:
  using cSateellinen::cSateellinen;
  Vector referencePoint() override;
  void draw(cMuunnettuIkkuna view) override;
  std::int16_t setFirstPoint(const Vector& v) override;
  std::int16_t setSecondPoint(const Vector& v) override;
};
