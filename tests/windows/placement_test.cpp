/*
 * Checks how clicks become placement matrices, calling the functions directly with packed mouse
 * positions and a view fitted to a fixed rectangle, with no window on a screen. Clicked points are
 * kept in the shared application state between the steps, so the fixture saves and restores it.
 * The frame functions are also tested alone, on chosen and on random triangles. RubberBand adds
 * pens and a preview figure for updatePreview, and the last test enters a view in the window set
 * by hand to try the rotation steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/pens.h"
#include "figures/shapes.h"
#include "view/window_set.h"
#include "windows/placement.h"

namespace {

// Takes the place of the depth field, so the tests need no toolbar: matrices are expected to lift
// figures to z = 1, while the clicked points themselves stay at z = 0.
double depthOne() { return 1.0; }

::testing::AssertionResult near(const Vector& actual, const Vector& expected, double tolerance = 1e-6) {
  for (int i = 0; i < 4; ++i) {
    // Written as "not within" rather than "greater than", so that a NaN fails too.
    if (!(std::fabs(actual[i] - expected[i]) <= tolerance)) {
      return ::testing::AssertionFailure()
             << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3] << ") is not ("
             << expected[0] << ", " << expected[1] << ", " << expected[2] << ", " << expected[3] << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult near(const Matrix& actual, const Matrix& expected) {
  // Goes row by row through the vector version and adds the row number to its message.
  for (int i = 0; i < 4; ++i) {
    ::testing::AssertionResult row = near(actual[i], expected[i]);
    if (!row) return row << " in row " << i;
  }
  return ::testing::AssertionSuccess();
}

Matrix translated(double x, double y, double z) {
  Matrix t;
  return setTranslation(t, x, y, z);
}

// Scales x and y and leaves z and w alone. In translated(1, 1, 1) * diag(2, 1) the scaling acts
// first: (1, 1, 0) becomes (2, 1, 0) and then (3, 2, 1).
Matrix diag(double sx, double sy) {
  Matrix d = Matrix::identity();
  d(0, 0) = sx;
  d(1, 1) = sy;
  return d;
}

// A view of a 300 x 200 client area at scale 30: world (0, 0) is pixel
// (150, 100) and one unit is 30 pixels, y up.
class Placement : public testing::Test {
 protected:
  void SetUp() override {
    // Saved before anything is changed; setDepthSource hands back the source it replaces, which
    // TearDown puts in again.
    saved_ = appState();
    previous_ = setDepthSource(depthOne);
    fitToClient(view_, host::RECT{0, 0, 300, 200});
    // No point counts as taken, whatever the state held before.
    appState().firstPlacementPoint = UNSET_POINT;
    appState().secondPlacementPoint = UNSET_POINT;
  }
  void TearDown() override {
    setDepthSource(previous_);
    appState() = saved_;
  }
  // The inverse of mouseToWorld for this view: at(2, 3) is pixel (210, 10). The cast cuts off
  // fractions of a pixel, so the tests keep to whole units.
  static host::LPARAM at(double x, double y) {
    return host::MAKEPOINTLPARAM(static_cast<int>(150 + 30 * x), static_cast<int>(100 - 30 * y));
  }

  cMuunnettuIkkuna view_;
  ApplicationState saved_;
  DepthSource previous_ = nullptr;
};

TEST_F(Placement, MouseToWorldUndoesTheDeviceMatrixWithSignedCoordinates) {
  EXPECT_TRUE(near(mouseToWorld(view_, host::MAKEPOINTLPARAM(150, 100)), Vector(0, 0, 0, 1)));
  // (210 - 150) / 30 = 2 and (100 - 10) / 30 = 3; y is flipped because pixels count downwards.
  EXPECT_TRUE(near(mouseToWorld(view_, host::MAKEPOINTLPARAM(210, 10)), Vector(2, 3, 0, 1)));
  // The halves of an LPARAM are 16 bits wide. Read as unsigned, -30 would be 65506 and the point
  // would land far to the right.
  EXPECT_TRUE(near(mouseToWorld(view_, host::MAKEPOINTLPARAM(-30, -20)), Vector(-6, 4, 0, 1)))
      << "positions left of or above the client area are negative";
}

TEST_F(Placement, OnePointTranslatesToTheClickAtTheDepth) {
  Matrix p = Matrix::identity();
  for (std::int16_t ignored : {0, 1, 5}) {
    EXPECT_EQ(placeOnePoint(at(2, 3), view_, p), PLACEMENT_COMPLETE) << ignored;
    // The matrix is not reset between the rounds, so the same result three times shows that the
    // click replaces the old value; multiplied on, the second round would give (4, 6, 2).
    EXPECT_TRUE(near(p, translated(2, 3, 1)));
  }
}

TEST_F(Placement, TwoPointsSpanTheRectangleBothWays) {
  Matrix p = Matrix::identity();
  EXPECT_EQ(placeTwoPoints(at(1, 1), view_, p, 0), PLACEMENT_BOX_PREVIEW);
  EXPECT_TRUE(near(p, translated(1, 1, 1))) << "the preview's unit square sits at the first point";
  p.setIdentity();
  // The first point comes from the application state, where the call for click 0 left it. The
  // sides are 3 - 1 = 2 and 2 - 1 = 1.
  EXPECT_EQ(placeTwoPoints(at(3, 2), view_, p, 1), PLACEMENT_LAST_POINT);
  EXPECT_TRUE(near(p, translated(1, 1, 1) * diag(2, 1)));
  // Stored at z = 0; the depth goes into the matrix alone.
  EXPECT_TRUE(near(appState().secondPlacementPoint, Vector(3, 2, 0, 1)));

  p.setIdentity();
  placeTwoPoints(at(3, 2), view_, p, 0);
  p.setIdentity();
  placeTwoPoints(at(1, 1), view_, p, 1);
  // The sides keep their sign: 1 - 3 = -2 and 1 - 2 = -1, measured from the corner at (3, 2).
  EXPECT_TRUE(near(p, translated(3, 2, 1) * diag(-2, -1))) << "dragged back, the figure is mirrored";
}

TEST_F(Placement, StepsTakeTheirPointsAndRefuseClicksPastTheirLast) {
  struct Case {
    const char* step;
    std::int16_t index;
    PlacementResult result;
    bool translates;  // the placement is T(click) afterwards
  };
  // Click 1 of "two" and click 2 of "three" are not in the table, because they give a whole frame,
  // which neither value of translates describes; they are tried in the tests before and after this
  // one.
  const Case cases[] = {
      {"two", 0, PLACEMENT_BOX_PREVIEW, true},     {"two", 2, PLACEMENT_OUT_OF_RANGE, false},
      {"three", 0, PLACEMENT_LINE_PREVIEW, true},  {"three", 1, PLACEMENT_BOX_PREVIEW, false},
      {"three", 3, PLACEMENT_OUT_OF_RANGE, false}, {"line", 0, PLACEMENT_LINE_PREVIEW, true},
      {"line", 1, PLACEMENT_LAST_POINT, false},    {"line", 2, PLACEMENT_OUT_OF_RANGE, false},
      {"line", -1, PLACEMENT_OUT_OF_RANGE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " at click " << c.index);
    // A recognisable first point, so that a refused click that overwrote it would be noticed.
    appState().firstPlacementPoint = Vector(7, 7, 0, 1);
    appState().secondPlacementPoint = UNSET_POINT;
    Matrix p = Matrix::identity();
    // Made a string so that == compares the text and not the pointers.
    const std::string step = c.step;
    PlacementResult r = 0;
    if (step == "two") r = placeTwoPoints(at(-2, 1), view_, p, c.index);
    if (step == "three") r = placeThreePoints(at(-2, 1), view_, p, c.index);
    if (step == "line") r = placeLine(at(-2, 1), view_, p, c.index);
    EXPECT_EQ(r, c.result);
    // Beyond click 0 the matrix stays the identity here, whether the click is stored or refused.
    EXPECT_TRUE(near(p, c.translates ? translated(-2, 1, 1) : Matrix::identity()));
    // Click 0 goes to the first point; the other accepted clicks in the table are number 1 and go
    // to the second.
    const Vector& taken = c.index == 0 ? appState().firstPlacementPoint : appState().secondPlacementPoint;
    if (r == PLACEMENT_OUT_OF_RANGE) {
      EXPECT_TRUE(near(appState().firstPlacementPoint, Vector(7, 7, 0, 1)));
      EXPECT_EQ(appState().secondPlacementPoint, UNSET_POINT);
    } else {
      EXPECT_TRUE(near(taken, Vector(-2, 1, 0, 1))) << "clicked points lie at z = 0";
    }
  }
}

TEST_F(Placement, ThreePointsGiveTheParallelogramOfTheWorkedExample) {
  Matrix p = Matrix::identity();
  placeThreePoints(at(0, 0), view_, p, 0);
  // The first click left the preview's translation in the matrix; it is cleared so that it does
  // not get into the final frame. The second click leaves the matrix alone.
  p.setIdentity();
  placeThreePoints(at(2, 0), view_, p, 1);
  EXPECT_EQ(placeThreePoints(at(3, 1), view_, p, 2), PLACEMENT_LAST_POINT);
  // With A (0, 0), B (2, 0) and C (3, 1) the fourth corner is A + C - B = (1, 1), and the square's
  // far corner goes to C.
  EXPECT_TRUE(near(p * Vector(0, 1, 0, 1), Vector(1, 1, 1, 1)));
  EXPECT_TRUE(near(p * Vector(1, 1, 0, 1), Vector(3, 1, 1, 1)));
}

// Three clicks in their order; B is the corner where the two clicked sides meet.
struct Frame {
  Vector a, b, c;
};

// Corners of the unit square go to A, B, C and A + C - B, at the depth.
TEST_F(Placement, ThreePointFrameCarriesTheUnitSquareOntoTheParallelogram) {
  // The first side points in different directions and C lies on either side of it. Vertical and
  // nearly vertical sides are included because their slope is undefined or huge.
  const Frame cases[] = {
      {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}},             // right angle: no shear
      {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}},             // 135 degrees, C anticlockwise of A->B
      {{0, 0, 0}, {2, 0, 0}, {3, -1, 0}},            // clockwise: mirrored
      {{0, 0, 0}, {0, 2, 0}, {-1, 2, 0}},            // vertical AB upwards
      {{0, 0, 0}, {0, -2, 0}, {1, -3, 0}},           // vertical AB downwards
      {{0, 0, 0}, {-0.000001, 2, 0}, {-1, 2.5, 0}},  // all but vertical, leaning left
      {{0, 0, 0}, {-2, 0, 0}, {-3, 1, 0}},           // AB pointing left
      {{1, 2, 0}, {-1, -1, 0}, {3, -2, 0}},          // AB down-left, acute angle
      {{-2, 1, 0}, {1, 3, 0}, {0, 5, 0}},
  };
  for (const Frame& f : cases) {
    SCOPED_TRACE(testing::Message() << "A (" << f.a.x() << ", " << f.a.y() << ") B (" << f.b.x() << ", " << f.b.y()
                                    << ") C (" << f.c.x() << ", " << f.c.y() << ")");
    Matrix m = Matrix::identity();
    threePointFrame(f.a, f.b, f.c, m);
    // The clicks have z = 0 and the frame lifts them to the depth, 1.
    auto lifted = [](const Vector& v) { return Vector(v.x(), v.y(), 1, 1); };
    const double tolerance = 1e-4;  // the near-vertical guards bend the frame by about 0.00001
    EXPECT_TRUE(near(m * Vector(0, 0, 0, 1), lifted(f.a), tolerance));
    EXPECT_TRUE(near(m * Vector(1, 0, 0, 1), lifted(f.b), tolerance));
    EXPECT_TRUE(near(m * Vector(1, 1, 0, 1), lifted(f.c), tolerance));
    // For A (1, 2), B (-1, -1), C (3, -2) this is (5, 1).
    EXPECT_TRUE(near(m * Vector(0, 1, 0, 1), Vector(f.a.x() + f.c.x() - f.b.x(), f.a.y() + f.c.y() - f.b.y(), 1, 1),
                     tolerance));
  }
}

// Triangles whose angle at B is within a fraction of a degree of 0 or 180
// are taken as flat by the cosine's clamp, so they are left out here.
TEST_F(Placement, ThreePointFrameOnRandomTriangles) {
  // A fixed seed, so that the number of a failing round means the same triangle when the test is
  // run again.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-8.0, 8.0);
  for (int i = 0; i < 200; ++i) {
    const Vector a(coordinate(random), coordinate(random), 0);
    const Vector b(coordinate(random), coordinate(random), 0);
    const Vector c(coordinate(random), coordinate(random), 0);
    const double bax = a.x() - b.x(), bay = a.y() - b.y(), bcx = c.x() - b.x(), bcy = c.y() - b.y();
    // The sine of the angle at B: the cross product of BA and BC divided by their lengths. The
    // limit of 0.02 is about 1.1 degrees from flat.
    const double sine = std::fabs(bax * bcy - bay * bcx) / (std::hypot(bax, bay) * std::hypot(bcx, bcy));
    if (sine < 0.02) continue;
    Matrix m = Matrix::identity();
    threePointFrame(a, b, c, m);
    SCOPED_TRACE(i);
    EXPECT_TRUE(near(m * Vector(1, 0, 0, 1), Vector(b.x(), b.y(), 1, 1), 1e-3));
    EXPECT_TRUE(near(m * Vector(1, 1, 0, 1), Vector(c.x(), c.y(), 1, 1), 1e-3));
  }
}

TEST_F(Placement, ThreePointFrameCollapsesCollinearPointsAndKeepsTheTarget) {
  Matrix m = Matrix::identity();
  // The square is flattened onto the line: its first side reaches C at x = 3, not B at 1, and the
  // second has no height, so (0, 1) falls on A.
  threePointFrame(Vector(0, 0, 0), Vector(1, 0, 0), Vector(3, 0, 0), m);
  EXPECT_TRUE(near(m * Vector(1, 0, 0, 1), Vector(3, 0, 1, 1)));
  EXPECT_TRUE(near(m * Vector(0, 1, 0, 1), Vector(0, 0, 1, 1)));

  // With A and B equal the first side has no direction, so no particular place is expected, just
  // finite numbers.
  for (const Frame& f : {Frame{{1, 1, 0}, {1, 1, 0}, {2, 2, 0}}, Frame{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}}) {
    Matrix same = Matrix::identity();
    threePointFrame(f.a, f.b, f.c, same);
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(same(i, j))) << "coincident clicks stay finite";
    }
  }

  // The old value stays on the right and acts first: (1, 1) becomes (3, 3), then (6, 3), and is
  // lifted to z = 1.
  Matrix scaled = diag(3, 3);
  threePointFrame(Vector(0, 0, 0), Vector(2, 0, 0), Vector(2, 1, 0), scaled);
  EXPECT_TRUE(near(scaled, translated(0, 0, 1) * diag(2, 1) * diag(3, 3))) << "the frame multiplies the old value";
}

TEST_F(Placement, TwoPointFrameWithoutTranslationStaysAtTheOrigin) {
  // This translation has to vanish: unlike threePointFrame, twoPointFrame replaces the matrix it
  // is given. The sides are 4 - 1 = 3 and -1 - 1 = -2.
  Matrix m = translated(5, 5, 5);
  twoPointFrame(Vector(1, 1, 0), Vector(4, -1, 0), m, false);
  EXPECT_TRUE(near(m, diag(3, -2)));
}

class RubberBand : public Placement {
 protected:
  void SetUp() override {
    Placement::SetUp();
    // The preview figures take their pens from the table, so the pens are made before them.
    penTable().makePens();
  }
  void TearDown() override {
    // Done before the base restores the saved state, which would overwrite the pointer and lose
    // the figure. The pens go after the figure that uses them.
    delete appState().previewFigure;
    appState().previewFigure = nullptr;
    penTable().deletePens();
    Placement::TearDown();
  }
  // The application state holds the figure from here on and TearDown deletes it. An earlier
  // preview is not deleted here, so a test that changes previews deletes the old one first and
  // must not use its pointer again.
  cSateellinen* preview(cSateellinen* figure) {
    appState().previewFigure = figure;
    return figure;
  }
};

TEST_F(RubberBand, BoxCornerFollowsTheMouseInTwoPointMode) {
  appState().placementMode = 2;
  // The first placement point is unset in this test; the corner that has to stay put, (1, 1), is
  // in the box's own matrix.
  cSateellinen* box = preview(new cKuutio(Vector(), penTable().penAt(0), translated(1, 1, 1)));
  updatePreview(appState(), Vector(4, 3, 0, 1));
  // The box has grown to 4 - 1 = 3 by 3 - 1 = 2.
  EXPECT_TRUE(near(box->matrix * Vector(1, 1, 0, 1), Vector(4, 3, 1, 1)));
  EXPECT_TRUE(near(box->matrix * Vector(0, 0, 0, 1), Vector(1, 1, 1, 1)));
}

TEST_F(RubberBand, ThreePointModeDrawsALineThenTheParallelogram) {
  appState().placementMode = 3;
  cSateellinen* line = preview(new cViiva(Vector(), penTable().penAt(0), Matrix::identity()));
  // While the preview is a line, its second end follows the mouse.
  updatePreview(appState(), Vector(2, 0, 0, 1));
  EXPECT_TRUE(near(line->secondPoint, Vector(2, 0, 0, 1)));

  delete appState().previewFigure;
  cSateellinen* box = preview(new cKuutio(Vector(), penTable().penAt(0), Matrix::identity()));
  // The state as after two clicks; the mouse at (3, 1) takes the part of the third, which puts the
  // fourth corner at (1, 1).
  appState().firstPlacementPoint = Vector(0, 0, 0, 1);
  appState().secondPlacementPoint = Vector(2, 0, 0, 1);
  updatePreview(appState(), Vector(3, 1, 0, 1));
  EXPECT_TRUE(near(box->matrix * Vector(0, 1, 0, 1), Vector(1, 1, 1, 1)));
}

TEST_F(RubberBand, FreeLineFollowsInAnyModeAndOtherToolsInModeOneDoNothing) {
  appState().placementMode = 1;
  // In mode 1 the tool decides: with the free line the end follows the mouse, and with the cube
  // tool below the same figure keeps the end it had.
  appState().currentTool = CMD_FREE_LINE;
  cSateellinen* line = preview(new cViiva(Vector(), penTable().penAt(0), Matrix::identity()));
  updatePreview(appState(), Vector(-1, 2, 0, 1));
  EXPECT_TRUE(near(line->secondPoint, Vector(-1, 2, 0, 1)));

  appState().currentTool = CMD_CUBE;
  updatePreview(appState(), Vector(5, 5, 0, 1));
  EXPECT_TRUE(near(line->secondPoint, Vector(-1, 2, 0, 1)));

  delete appState().previewFigure;
  appState().previewFigure = nullptr;
  appState().placementMode = 2;
  updatePreview(appState(), Vector(5, 5, 0, 1));  // no preview: nothing to reshape
}

TEST(ViewRotation, StepsOfFiveDegreesActFirstAndOtherCommandsDoNothing) {
  cKahvat& set = windowSet();
  auto* view = new cMuunnettuIkkuna();
  // A made-up handle: no window has to exist, since the view is found through the set.
  const host::HWND window = 77;
  view->window = window;
  // The set takes the view over, so the test ends with clearWindowSet and has no delete of its
  // own.
  set.views[0] = view;
  set.windows[0] = window;
  set.count = 1;

  Matrix turned;
  setRotation(turned, 10, AXIS_Z);
  view->viewMatrix = turned;
  rotateViewStep(CMD_ROTATE_X_BACK, window);
  Matrix back;
  setRotation(back, -5, AXIS_X);
  // The new step stands to the right of the old view, so it acts on a point before the turns made
  // earlier.
  EXPECT_TRUE(near(view->viewMatrix, turned * back));

  for (int command : {CMD_ROTATE_X, CMD_ROTATE_Y, CMD_ROTATE_Z}) {
    view->viewMatrix.setIdentity();
    rotateViewStep(command, window);
    Matrix expected;
    // Relies on the three commands being numbered in the order of the axes, which count from 1:
    // CMD_ROTATE_X gives 1.
    setRotation(expected, 5, static_cast<RotationAxis>(command - CMD_ROTATE_X + 1));
    EXPECT_TRUE(near(view->viewMatrix, expected)) << command;
  }
  for (int command : {144, 151, 0}) {
    // Starts from a turned view, so that a command that reset it would be noticed as well as one
    // that turned it.
    view->viewMatrix = turned;
    rotateViewStep(command, window);
    EXPECT_TRUE(near(view->viewMatrix, turned)) << command;
  }
  rotateViewStep(CMD_ROTATE_X, 78);  // a window without a view
  clearWindowSet(set);
}

}  // namespace
