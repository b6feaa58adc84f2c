/*
 * Records what line figures draw as a trace of steps and compares points and line counts with
 * values worked out by hand. Where the dimension matters, setDimension() comes before traceOf(),
 * because the same figure draws flat or with depth according to it. Depth is checked on a step's
 * local point, placement and mapping on its device point. One test draws on a canvas instead and
 * compares pixels.
 */
#include <algorithm>
#include <vector>

#include "figure_fixture.h"
#include "figures/shapes.h"
#include "support/pixel_art.h"

namespace {

using testsupport::MemoryCanvas;

class LineFigures : public FigureTest {
 protected:
  template <typename Figure>
  static Figure make() {
    // Origin and identity matrix leave a figure's own coordinates as they are, so expected points
    // can be read off its shape.
    return Figure(Vector(), penTable().penAt(0), Matrix::identity());
  }
  static std::vector<Vector> devicePoints(const DrawTrace& trace) {
    std::vector<Vector> points;
    for (const DrawStep& s : trace.steps) points.push_back(s.device);
    return points;
  }
};

TEST_F(LineFigures, TriangleAndPrism) {
  cKolmio triangle = make<cKolmio>();
  setDimension(3);
  const DrawTrace flat = traceOf(triangle);
  // Four steps make three sides: the first only moves to A, and the last comes back to it.
  ASSERT_EQ(flat.steps.size(), 4u);
  const Vector corners[] = {Vector(0, 0, 0, 1), Vector(1, 0, 0, 1), Vector(0.5, 1, 0, 1), Vector(0, 0, 0, 1)};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(flat.steps[i].device, corners[i])) << i;

  setDimension(4);
  const DrawTrace prism = traceOf(triangle);
  // Two triangles of three sides and the three edges between them make nine; step 4 starts the far
  // triangle at depth 1.
  EXPECT_EQ(prism.lineCount(), 9);
  EXPECT_TRUE(near(prism.steps[4].local, Vector(0, 0, 1, 1)));
  EXPECT_TRUE(near(prism.steps.back().local, Vector(0.5, 1, 1, 1)));
}

TEST_F(LineFigures, TriangleOtherCornersStayAtDepthZero) {
  setDimension(4);
  cKolmio triangle(Vector(0, 0, 2, 1), penTable().penAt(0), Matrix::identity());
  const DrawTrace trace = traceOf(triangle);
  EXPECT_EQ(trace.steps[0].local.z(), 2);
  EXPECT_EQ(trace.steps[1].local.z(), 0);
  EXPECT_EQ(trace.steps[2].local.z(), 0);
  // With r and k at 1 and z0 at 2, A' is (2 + 1) * 1 = 3, while B' leaves z0 out and is 1 * 1 = 1.
  EXPECT_EQ(trace.steps[4].local.z(), 3) << "A' lies at (z0 + r) * k";
  EXPECT_EQ(trace.steps[5].local.z(), 1) << "B' lies at r * k";
}

TEST_F(LineFigures, CottageCountsAndExtent) {
  struct Case {
    int dimension, lines;
  };
  // Dimensions 2 and 3 both give 13 lines; dimension 4 gives 12 + 6 + 3 + 9 = 30, the 9 being what
  // a lone triangle draws as a prism.
  for (const Case& c : {Case{2, 4 + 6 + 3}, Case{3, 13}, Case{4, 12 + 6 + 3 + 9}}) {
    setDimension(c.dimension);
    cMokki cottage = make<cMokki>();
    const DrawTrace trace = traceOf(cottage);
    EXPECT_EQ(trace.lineCount(), c.lines) << "dimension " << c.dimension;
    // These start values lie outside the expected extent, so the first point replaces all four.
    double minX = 9, maxX = -9, minY = 9, maxY = -9;
    for (const Vector& p : devicePoints(trace)) {
      minX = std::min(minX, p.x());
      maxX = std::max(maxX, p.x());
      minY = std::min(minY, p.y());
      maxY = std::max(maxY, p.y());
    }
    EXPECT_EQ(minX, -0.25);
    EXPECT_EQ(maxX, 1.25);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxY, 2);
  }
}

TEST_F(LineFigures, CottagePicture) {
  // Eight pixels per unit, the origin at (2, 17): roof on top of a body
  // with a four-pane window.
  cMuunnettuIkkuna view;
  // A point (x, y) lands on pixel (2 + 8x, 17 - 8y): the left eave at x = -0.25 on column 0, the
  // apex (0.5, 2) on column 6 of row 1.
  setViewport(view.deviceMatrix, 8, 2, 17, 1.0);
  cMokki cottage(Vector(), penTable().penAt(1), Matrix::identity());
  MemoryCanvas canvas(15, 18);
  drawOn(canvas.dc(), cottage, view);
  // The window's upper right corner is the end of two lines, so it stays dark.
  EXPECT_TRUE(
      canvas.Matches({"...............", "......r........", ".....r.r.......", ".....r..r......", "....r...r......",
                      "...r.....r.....", "..r.......r....", "..r........r...", ".r.........r...", "rrrrrrrrrrrrr..",
                      "..r.......r....", "..r.rrrr..r....", "..r.r.r.r.r....", "..r.rrrrr.r....", "..r.r.r.r.r....",
                      "..r.rrrrr.r....", "..r.......r....", "..rrrrrrrrr...."}));
}

TEST_F(LineFigures, CottageUsesItsPlacementAndTheCallersMapping) {
  cMuunnettuIkkuna view;
  setScaling(view.mappingMatrix, 2, 2, 1);
  cMokki cottage = make<cMokki>();
  setTranslation(cottage.matrix, 1, 1, 0);
  const std::vector<Vector> points = devicePoints(traceOf(cottage, view));
  // Placement comes first, then the view's mapping: (0, 0) moves to (1, 1) and doubles to (2, 2).
  // In the other order it would stay at (1, 1).
  EXPECT_TRUE(near(points.front(), Vector(2, 2, 0, 1)));
  // The roof's apex, (0.5, 2) of the cottage.
  EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](const Vector& p) { return near(p, Vector(3, 6, 0, 1)); }));
}

TEST_F(LineFigures, CottagePartsAreGreenUnplacedUnitFigures) {
  cMokki cottage(Vector(), penTable().penAt(3), Matrix::identity());
  // The cottage is given pen 3, so green parts show that its pen is not passed on to them.
  for (cSateellinen* part : {static_cast<cSateellinen*>(&cottage.body), static_cast<cSateellinen*>(&cottage.roof)}) {
    EXPECT_EQ(part->pen, penTable().penAt(PEN_GREEN));
    EXPECT_EQ(part->matrix, Matrix::identity());
    EXPECT_EQ(part->position, Vector());
    EXPECT_EQ(part->radius, 1.0);
    EXPECT_EQ(part->stretch, 1.0);
    EXPECT_EQ(part->mapped, 0);
  }
}

TEST_F(LineFigures, FreeLine) {
  cViiva line(Vector(1, 2, 1, 1), penTable().penAt(0), Matrix::identity(), 1.0, Vector(4, 6, 1, 1));
  // One move and one line in either dimension: a free line gets no depth copy.
  for (int d : {2, 4}) {
    setDimension(d);
    const DrawTrace trace = traceOf(line);
    ASSERT_EQ(trace.steps.size(), 2u);
    EXPECT_EQ(trace.steps[0].device, Vector(1, 2, 1, 1));
    EXPECT_EQ(trace.steps[1].device, Vector(4, 6, 1, 1));
  }
  EXPECT_EQ(line.referencePoint(), Vector(4, 6, 1, 1));

  setTranslation(line.matrix, 10, 0, 0);
  EXPECT_EQ(line.referencePoint(), Vector(4, 6, 1, 1)) << "not carried through the matrix";
  EXPECT_EQ(line.exchangeMatrix(Matrix::identity()).column(3), Vector(10, 0, 0, 1));
  EXPECT_EQ(line.matrix(0, 3), 10) << "a line keeps its matrix";

  // The setters return 0 although a line does store the points. Figures that ignore them return 0
  // too, so only the fields tell the difference.
  EXPECT_EQ(line.setFirstPoint(Vector(7, 7, 7, 1)), 0);
  EXPECT_EQ(line.setSecondPoint(Vector(8, 8, 8, 1)), 0);
  EXPECT_EQ(line.position, Vector(7, 7, 7, 1));
  EXPECT_EQ(line.secondPoint, Vector(8, 8, 8, 1));
}

}  // namespace
