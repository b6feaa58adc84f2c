/*
 * Checks the cube figure, either by tracing its draw step by step or by drawing it on a small
 * canvas and comparing pixels. The current dimension in the application state is read at draw time
 * and decides between a front square and the full twelve edges. The remaining tests follow points
 * through the cube's own matrix and the view's mapping, and check how a second point or an
 * exchanged matrix changes the placement.
 */
#include "figure_fixture.h"
#include "figures/shapes.h"
#include "support/pixel_art.h"

namespace {

using testsupport::MemoryCanvas;

class Cube : public FigureTest {
 protected:
  cKuutio unitCube() { return cKuutio(Vector(), penTable().penAt(PEN_WHITE), Matrix::identity()); }

  // Four pixels per unit, the origin at pixel (1, 6); depth shows as a
  // shift of half a unit right and up.
  static cMuunnettuIkkuna cabinetView() {
    cMuunnettuIkkuna view;
    setViewport(view.deviceMatrix, 4, 1, 6, 1.0);
    // The back corner (0, 0, 1) thus lands on pixel (1 + 4 * 0.5, 6 - 4 * 0.5) = (3, 4).
    view.viewMatrix(0, 2) = 0.5;
    view.viewMatrix(1, 2) = 0.5;
    return view;
  }
};

TEST_F(Cube, FrontSquareOnlyBelowDimensionFour) {
  for (int d : {2, 3}) {
    setDimension(d);
    MemoryCanvas canvas(9, 7);
    cKuutio cube = unitCube();
    drawOn(canvas.dc(), cube, cabinetView());
    EXPECT_TRUE(
        canvas.Matches({".........", ".........", ".#####...", ".#...#...", ".#...#...", ".#...#...", ".#####..."}))
        << "dimension " << d;
  }
}

TEST_F(Cube, TwelveEdgesInDimensionFour) {
  setDimension(4);
  MemoryCanvas canvas(9, 7);
  cKuutio cube = unitCube();
  drawOn(canvas.dc(), cube, cabinetView());
  EXPECT_TRUE(
      canvas.Matches({"...#####.", "..##..##.", ".#####.#.", ".#.#.#.#.", ".#.#####.", ".##..##..", ".#####..."}));

  // Four front edges, four back edges and four joining them; the same cube falls back to four once
  // the dimension is lowered.
  EXPECT_EQ(traceOf(cube).lineCount(), 12);
  setDimension(3);
  EXPECT_EQ(traceOf(cube).lineCount(), 4);
}

TEST_F(Cube, BackFaceDepth) {
  setDimension(4);
  struct Case {
    double z0, stretch, back;
  };
  // The back face lies at z0 + stretch * 1, for example 2 + 1 * 1 = 3 for the second case.
  for (const Case& c : {Case{0, 1, 1}, Case{2, 1, 3}, Case{0, 2, 2}}) {
    cKuutio cube(Vector(0, 0, c.z0, 1), penTable().penAt(0), Matrix::identity());
    cube.stretch = c.stretch;
    double deepest = -1e9;
    for (const DrawStep& s : traceOf(cube).steps) deepest = std::max(deepest, s.local.z());
    EXPECT_EQ(deepest, c.back) << "z0 " << c.z0 << " stretch " << c.stretch;
  }
}

TEST_F(Cube, DrawsThroughMappingAndOwnMatrix) {
  cMuunnettuIkkuna view;
  setScaling(view.mappingMatrix, 2, 2, 2);
  Matrix placement;
  setTranslation(placement, 3, 4, 0);
  cKuutio cube(Vector(), penTable().penAt(0), placement);
  const DrawTrace trace = traceOf(cube, view);
  // One move and four lines. The own matrix acts before the mapping: the corner (1, 1) goes to (4,
  // 5) and then to (8, 10). In the other order it would end at (5, 6).
  ASSERT_EQ(trace.steps.size(), 5u);
  EXPECT_TRUE(near(trace.steps[0].device, Vector(6, 8, 0, 1)));
  EXPECT_TRUE(near(trace.steps[2].device, Vector(8, 10, 0, 1)));
}

TEST_F(Cube, CollapsingMappingDrawsAllEdgesOnOneLine) {
  cMuunnettuIkkuna view;
  // x and y both become x + y, so (1, 0) and (0, 1) meet at (1, 1). The mapping cannot be
  // inverted, yet drawing goes on.
  view.mappingMatrix(0, 1) = 1;
  view.mappingMatrix(1, 0) = 1;
  cKuutio cube = unitCube();
  for (const DrawStep& s : traceOf(cube, view).steps) EXPECT_EQ(s.device.x(), s.device.y());
}

TEST_F(Cube, ReferencePointCarriedThroughOwnMatrix) {
  cKuutio cube = unitCube();
  EXPECT_EQ(cube.referencePoint(), Vector(1, 1, 1, 1));
  setTranslation(cube.matrix, 3, 4, 1);
  EXPECT_EQ(cube.referencePoint(), Vector(4, 5, 2, 1));
  cube.stretch = 2;
  cube.position = Vector(0, 0, 1, 1);
  // Before the matrix, z is 1 + 2 * 1 = 3, and the translation adds 1. Stretch leaves x and y
  // alone, so they stay 4 and 5.
  EXPECT_EQ(cube.referencePoint(), Vector(4, 5, 4, 1)) << "z0 + stretch * r";
}

TEST_F(Cube, SecondPointStretchesFromTheTranslation) {
  cKuutio cube = unitCube();
  setTranslation(cube.matrix, 2, 3, 0);
  cube.matrix(0, 1) = 0.25;
  // The diagonal takes the distance from the translation to the point: 5 - 2 = 3 and 7 - 3 = 4.
  EXPECT_EQ(cube.setSecondPoint(Vector(5, 7, 0, 1)), 0);
  EXPECT_EQ(cube.matrix(0, 0), 3);
  EXPECT_EQ(cube.matrix(1, 1), 4);
  EXPECT_EQ(cube.matrix(2, 2), 1);
  EXPECT_EQ(cube.matrix(0, 1), 0.25) << "off-diagonal elements stay";

  // This also resets the off-diagonal 0.25, which would otherwise shift the corners traced below.
  setTranslation(cube.matrix, 2, 1, 0);
  cube.setSecondPoint(Vector(5, 3, 9, 9));
  const DrawTrace trace = traceOf(cube);
  EXPECT_TRUE(near(trace.steps[0].device, Vector(2, 1, 0, 1)));
  // The scales are now 5 - 2 = 3 and 3 - 1 = 2, so the corner (1, 1) lands on the given point (5,
  // 3).
  EXPECT_TRUE(near(trace.steps[2].device, Vector(5, 3, 0, 1)));
}

TEST_F(Cube, ExchangeMatrixReturnsTheOldOne) {
  cKuutio cube = unitCube();
  Matrix next;
  setTranslation(next, 10, 0, 0);
  EXPECT_EQ(cube.exchangeMatrix(next), Matrix::identity());
  EXPECT_EQ(cube.matrix, next);
  EXPECT_TRUE(near(traceOf(cube).steps[0].device, Vector(10, 0, 0, 1)));
}

}  // namespace
