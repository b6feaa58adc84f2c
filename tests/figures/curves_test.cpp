/*
 * Checks the ellipse, the parabola and the two spirals by tracing their draw and examining the
 * recorded points, and sampleCurve by repeating its walk. The curves step a parameter until it has
 * passed its end, so exact line counts are pinned: a change in step size or rounding could add or
 * drop a line. At dimension 4 the ellipse gains a back outline and joining lines, while the
 * parabola and the spirals keep their number of steps.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "figure_fixture.h"
#include "figures/curves.h"
#include "figures/shapes.h"

namespace {

class Curves : public FigureTest {
 protected:
  // Serves the figures whose constructor takes position, pen, matrix and radius in that order.
  template <typename Figure>
  static Figure make(double radius = 1.0, const Vector& position = Vector()) {
    return Figure(position, penTable().penAt(0), Matrix::identity(), radius);
  }
  static cMuunnettuIkkuna viewWithExtent(int extent) {
    cMuunnettuIkkuna view;
    view.gridExtent = static_cast<std::int16_t>(extent);
    return view;
  }
};

TEST_F(Curves, EllipseHas201LinesEndingOverTheFirst) {
  for (int d : {2, 3}) {
    setDimension(d);
    cEllipsi ellipse = make<cEllipsi>();
    const DrawTrace trace = traceOf(ellipse);
    ASSERT_EQ(trace.lineCount(), 201) << "dimension " << d;
    EXPECT_FALSE(trace.steps[0].isLine);
    EXPECT_TRUE(near(trace.steps[0].device, Vector(1, 0, 0, 1)));
    EXPECT_TRUE(near(trace.steps[50].device, Vector(0, 1, 0, 1)));
    EXPECT_TRUE(near(trace.steps[201].device, trace.steps[1].device, 1e-12));
  }
}

TEST_F(Curves, EllipseBecomesCylinderInDimensionFour) {
  setDimension(4);
  cEllipsi ellipse = make<cEllipsi>();
  const DrawTrace trace = traceOf(ellipse);
  // The front polyline (a move and 201 lines), then the back one.
  ASSERT_EQ(trace.steps.size(), 202u + 1u + 203u);
  EXPECT_EQ(trace.lineCount(), 201 + 203) << "201 back lines and two extra to the front";

  std::vector<Vector> joins;
  // Step 202 is the move to the back outline, so the scan starts behind it. The back outline lies
  // at z 1, so a line ending at z 0 is one that goes to the front; one is expected at the top and
  // one at the bottom.
  for (size_t i = 203; i < trace.steps.size(); ++i) {
    const DrawStep& s = trace.steps[i];
    EXPECT_TRUE(s.isLine);
    if (s.local.z() == 0.0) joins.push_back(s.local);
  }
  EXPECT_FALSE(trace.steps[202].isLine);
  EXPECT_EQ(trace.steps[202].local.z(), 1.0);
  ASSERT_EQ(joins.size(), 2u);
  EXPECT_TRUE(near(joins[0], Vector(0, 1, 0, 1), 1e-9));
  EXPECT_TRUE(near(joins[1], Vector(0, -1, 0, 1), 1e-9));
}

TEST_F(Curves, TwoPointEllipseFillsTheUnitSquare) {
  cEllipsi ellipse = make<cEllipsi>(0.5, Vector(0.5, 0.5, 0, 1));
  // The bounds start outside the expected range, so the first point already replaces them.
  double minX = 9, maxX = -9, minY = 9, maxY = -9;
  for (const DrawStep& s : traceOf(ellipse).steps) {
    minX = std::min(minX, s.device.x());
    maxX = std::max(maxX, s.device.x());
    minY = std::min(minY, s.device.y());
    maxY = std::max(maxY, s.device.y());
  }
  // A radius of 0.5 about 0.5 spans 0 to 1. The quarter points fall on whole steps, which is why
  // the extremes are reached this closely.
  EXPECT_NEAR(minX, 0, 1e-9);
  EXPECT_NEAR(maxX, 1, 1e-9);
  EXPECT_NEAR(minY, 0, 1e-9);
  EXPECT_NEAR(maxY, 1, 1e-9);
}

TEST_F(Curves, ParabolaReachesTheGridExtent) {
  cParaabeli parabola = make<cParaabeli>(0.0);
  DrawTrace trace = traceOf(parabola, viewWithExtent(10));
  // x starts at -sqrt(10) = -3.16228 and grows by 0.1. After 64 lines it is 3.23772, the first
  // value past sqrt(10), so the last y of 10.4828 lies above the extent.
  EXPECT_EQ(trace.lineCount(), 64);
  EXPECT_NEAR(trace.steps.front().device.x(), -3.16228, 1e-5);
  EXPECT_NEAR(trace.steps.front().device.y(), 10, 1e-9);
  EXPECT_NEAR(trace.steps.back().device.x(), 3.23772, 1e-5);
  EXPECT_NEAR(trace.steps.back().device.y(), 10.4828, 1e-4);

  trace = traceOf(parabola, viewWithExtent(0));
  // The range is the single value 0, but the walk still takes one step past its end, to x 0.1.
  ASSERT_EQ(trace.steps.size(), 2u);
  EXPECT_TRUE(near(trace.steps[0].device, Vector(0, 0, 0, 1)));
  EXPECT_TRUE(near(trace.steps[1].device, Vector(0.1, 0.01, 0, 1), 1e-12));

  trace = traceOf(parabola, viewWithExtent(-4));
  EXPECT_EQ(trace.lineCount(), 1) << "a negative extent counts as 0, not as an endless NaN range";
}

TEST_F(Curves, ParabolaVertexAndStretch) {
  cParaabeli parabola = make<cParaabeli>(1.0, Vector(0, 2, 3, 1));
  parabola.stretch = 2.0;
  for (const DrawStep& s : traceOf(parabola, viewWithExtent(4)).steps) {
    const double x = s.local.x();
    // The radius shifts the vertex along x, and stretch multiplies the whole height including the
    // position's y: at x 1 the height is (2 + 0) * 2 = 4. z is not stretched.
    EXPECT_NEAR(s.local.y(), (2 + (x - 1) * (x - 1)) * 2, 1e-9);
    EXPECT_EQ(s.local.z(), 3);
  }
}

TEST_F(Curves, SpiralsLengthAndEnds) {
  cYspiraali y = make<cYspiraali>(1.0, Vector(2, 3, 4, 1));
  DrawTrace trace = traceOf(y);
  // Each line rises by 0.05, so 126 lines climb 6.3, and the 189 lines of the z spiral climb 9.45.
  EXPECT_EQ(trace.lineCount(), 126);
  EXPECT_TRUE(near(trace.steps.front().local, Vector(3, 3, 4, 1)));
  EXPECT_NEAR(trace.steps.back().local.y(), 3 + 6.3, 1e-9);

  cZspiraali z = make<cZspiraali>(1.0, Vector(2, 3, 4, 1));
  trace = traceOf(z);
  EXPECT_EQ(trace.lineCount(), 189);
  EXPECT_TRUE(near(trace.steps.front().local, Vector(3, 3, 4, 1)));
  EXPECT_NEAR(trace.steps.back().local.z(), 4 + 9.45, 1e-9);
}

TEST_F(Curves, SpiralsWindAboutTheirAxis) {
  cYspiraali y = make<cYspiraali>(1.5, Vector(1, 0, 5, 1));
  // Lies below the first y of 0, so the first comparison also holds.
  double previousY = -1;
  for (const DrawStep& s : traceOf(y).steps) {
    const double dx = s.local.x() - 1;
    const double dz = s.local.z() - 5;
    EXPECT_NEAR(dx * dx + dz * dz, 2.25, 1e-9);
    EXPECT_GT(s.local.y(), previousY);
    previousY = s.local.y();
  }
  // A quarter turn per half unit of rise: t = 1 turns x into -z.
  EXPECT_TRUE(near(traceOf(y).steps[10].local, Vector(1, 0.5, 3.5, 1)));

  cZspiraali z = make<cZspiraali>(1.5, Vector(1, 2, 0, 1));
  for (const DrawStep& s : traceOf(z).steps) {
    const double dx = s.local.x() - 1;
    const double dy = s.local.y() - 2;
    EXPECT_NEAR(dx * dx + dy * dy, 2.25, 1e-9);
  }
  // Here the quarter turn takes x into +y: 2 + 1.5 = 3.5, after a rise of 10 * 0.05 = 0.5.
  EXPECT_TRUE(near(traceOf(z).steps[10].local, Vector(1, 3.5, 0.5, 1)));
}

TEST_F(Curves, DrawIsTheSameInEveryDimensionForParabolaAndSpirals) {
  cParaabeli parabola = make<cParaabeli>(0.0);
  cYspiraali y = make<cYspiraali>();
  cZspiraali z = make<cZspiraali>();
  // Base pointers let one loop draw the three kinds; the same objects are drawn in both
  // dimensions, as the dimension is looked up at draw time.
  for (cPiirrettava_objekti* f : std::initializer_list<cPiirrettava_objekti*>{&parabola, &y, &z}) {
    setDimension(2);
    const size_t flat = traceOf(*f, viewWithExtent(3)).steps.size();
    setDimension(4);
    EXPECT_EQ(traceOf(*f, viewWithExtent(3)).steps.size(), flat);
  }
}

// The samples a kind of curve takes once are the walk the curve would make
// itself: t by repeated addition until it has passed the end, and the
// library's cosine and sine of factor * t to the last bit.
TEST(CurveSamples, TheWalkOfTheCurveWithTheLibrarysCosineAndSine) {
  // Copies the double into an integer so that a difference in the last bit counts, and so does the
  // sign of a zero.
  auto bits = [](double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  const double factor = 1.5707963267948966;
  const std::vector<CurveSample> samples = sampleCurve(-0.3, 0.1, 1.0, factor);
  double t = -0.3;
  std::size_t i = 0;
  for (;; ++i) {
    // Must come before the indexing, since a walk that is too short would otherwise be read past
    // its end.
    ASSERT_LT(i, samples.size());
    EXPECT_EQ(bits(samples[i].t), bits(t)) << i;
    EXPECT_EQ(bits(samples[i].c), bits(std::cos(factor * t))) << i;
    EXPECT_EQ(bits(samples[i].s), bits(std::sin(factor * t))) << i;
    // The test follows the comparisons, so the first t past the end is still expected as a sample.
    // i then stays at the last index, which makes the size i + 1.
    if (!(t <= 1.0)) break;
    // Adding up t carries its rounding along; computing -0.3 + i * 0.1 instead could differ in the
    // last bits.
    t += 0.1;
  }
  EXPECT_EQ(samples.size(), i + 1) << "one step beyond the end, no more";
  EXPECT_GT(samples.back().t, 1.0);
  // t <= NaN is false at once, so the walk stops after its first sample.
  EXPECT_EQ(sampleCurve(0.0, 0.1, std::nan(""), 1.0).size(), 1u) << "a NaN end: the first point only";
}

}  // namespace
