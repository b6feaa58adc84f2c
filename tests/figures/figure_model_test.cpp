/*
 * Builds figures straight from a point, a pen and a matrix, reads their public fields back and
 * calls their setters to show which state stays put. Pens come from the table behind penTable(),
 * and the colour test draws one pixel with each of them. The last test makes a table of its own
 * and compares the count of live pens before, between and after making and deleting them.
 */
#include <memory>
#include <vector>

#include "figure_fixture.h"
#include "figures/shapes.h"
#include "support/pixel_art.h"

namespace {

using Figures = FigureTest;

// The point differs from the default (0, 0, 0, 1), so a caller can tell a figure's position from
// its untouched second point.
std::vector<std::unique_ptr<cSateellinen>> figuresThatTakeNoPoints(const Matrix& m) {
  const host::HPEN pen = penTable().penAt(2);
  const Vector p(0.5, 0.5, 0, 1);
  std::vector<std::unique_ptr<cSateellinen>> all;
  all.push_back(std::make_unique<cEllipsi>(p, pen, m, 0.5));
  all.push_back(std::make_unique<cParaabeli>(p, pen, m, 0.0));
  all.push_back(std::make_unique<cYspiraali>(p, pen, m));
  all.push_back(std::make_unique<cZspiraali>(p, pen, m));
  all.push_back(std::make_unique<cKolmio>(p, pen, m));
  all.push_back(std::make_unique<cMokki>(p, pen, m));
  return all;
}

TEST_F(Figures, ConstructionDefaults) {
  Matrix m;
  setTranslation(m, 1, 2, 3);
  cKuutio cube(Vector(), penTable().penAt(4), m);
  EXPECT_EQ(cube.matrix, m);
  EXPECT_EQ(cube.position, Vector(0, 0, 0, 1));
  EXPECT_EQ(cube.mapped, 0);
  EXPECT_EQ(cube.pen, penTable().penAt(4));
  EXPECT_EQ(cube.radius, 1.0);
  EXPECT_EQ(cube.stretch, 1.0);
  EXPECT_EQ(cube.secondPoint, Vector(0, 0, 0, 1));
}

TEST_F(Figures, OnlyLineAndCubeTakePointsOrMatrices) {
  Matrix placement;
  setShear(placement, 0.5, SHEAR_X_BY_Y);
  Matrix other;
  setTranslation(other, 9, 9, 9);
  for (auto& f : figuresThatTakeNoPoints(placement)) {
    EXPECT_EQ(f->setFirstPoint(Vector(5, 5, 5, 1)), 0);
    EXPECT_EQ(f->setSecondPoint(Vector(6, 6, 6, 1)), 0);
    // The figure hands back its own shear and does not store the offered translation, as the next
    // check shows.
    EXPECT_EQ(f->exchangeMatrix(other), placement);
    EXPECT_EQ(f->matrix, placement);
    EXPECT_EQ(f->position, Vector(0.5, 0.5, 0, 1));
    EXPECT_EQ(f->secondPoint, Vector(0, 0, 0, 1));
    EXPECT_EQ(f->referencePoint(), f->secondPoint) << "the second point stands for them";
  }
}

TEST_F(Figures, PenTableColoursAndFallback) {
  const host::COLORREF colours[PEN_COUNT] = {
      host::RGB(0, 255, 0),     host::RGB(255, 0, 0),   host::RGB(255, 0, 255),
      host::RGB(255, 255, 0),   host::RGB(0, 0, 255),   host::RGB(0, 255, 255),
      host::RGB(255, 255, 255), host::RGB(0, 255, 128), host::RGB(0, 0, 0),
  };
  // The background matches none of the nine colours, so a pen that draws nothing fails even where
  // black is expected.
  testsupport::MemoryCanvas canvas(PEN_COUNT, 1, host::RGB(1, 2, 3));
  const host::HGDIOBJ original = host::SelectObject(canvas.dc(), penTable().penAt(0));
  for (int i = 0; i < PEN_COUNT; ++i) {
    host::SelectObject(canvas.dc(), penTable().penAt(static_cast<std::int16_t>(i)));
    host::MoveToEx(canvas.dc(), i, 0, nullptr);
    // LineTo leaves out its end point, so going from i to i + 1 colours pixel i alone.
    host::LineTo(canvas.dc(), i + 1, 0);
    EXPECT_EQ(canvas.At(i, 0), colours[i]) << "pen " << i;
  }
  host::SelectObject(canvas.dc(), original);

  // Index 9 is the first past the table and -1 lies below it; both get pen 0, as does 300.
  for (std::int16_t index : {std::int16_t(9), std::int16_t(-1), std::int16_t(300)}) {
    EXPECT_EQ(penTable().penAt(index), penTable().penAt(0)) << index;
  }
}

TEST(PenTable, MakesAndReleasesNinePens) {
  const int before = host::GetGdiCounts().pens;
  cVarit table;
  table.makePens();
  EXPECT_EQ(host::GetGdiCounts().pens, before + PEN_COUNT);
  for (int i = 0; i < PEN_COUNT; ++i) EXPECT_NE(table.penAt(static_cast<std::int16_t>(i)), 0);
  table.deletePens();
  EXPECT_EQ(host::GetGdiCounts().pens, before);
}

}  // namespace
