/*
 * Drives figure placement with clicks and mouse moves in the source picture and checks the
 * resulting figures, the application state and the pixels. A placement takes one, two or three
 * clicks; between them a preview is shown by inverting pixels, and inverting twice restores them,
 * so anything left over shows up against a fresh picture. The last click adds the figure to the
 * list, unless the list is full, and ends the placement either way. Pixel checks name world
 * points, not pixels.
 */
#include <cmath>

#include "core/command_ids.h"
#include "figures/figure_list.h"
#include "figures/shapes.h"
#include "host/testing.h"
#include "host/testing_screen.h"
#include "host/user.h"
#include "picture_fixture.h"
#include "windows/placement.h"
#include "windows/preview_screen.h"

namespace {

// The cast is unchecked, so the last figure in the list has to be a cSateellinen, and one has to
// have been added before the result is used.
cSateellinen* newest() { return static_cast<cSateellinen*>(figureList().lastFigure()); }

::testing::AssertionResult near(const Vector& actual, const Vector& expected) {
  for (int i = 0; i < 4; ++i) {
    if (std::fabs(actual[i] - expected[i]) > 1e-9) {
      return ::testing::AssertionFailure()
             << "(" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3] << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

Matrix translated(double x, double y, double z) {
  Matrix t;
  return setTranslation(t, x, y, z);
}

// The scaling stands on the right, so it acts on the figure before m places it; the corner at the
// figure's origin stays put.
Matrix withDiagonal(Matrix m, double sx, double sy) {
  Matrix d = Matrix::identity();
  d(0, 0) = sx;
  d(1, 1) = sy;
  return m * d;
}

void expectNear(const Matrix& actual, const Matrix& expected) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(actual(i, j), expected(i, j), 1e-9) << i << ", " << j;
  }
}

using MousePlacement = PictureWindows;

TEST_F(MousePlacement, OneClickPlacesACubeAtThePointAndTheDepthAndDrawsIt) {
  setDepthText("2,5");
  clickAt(source(), 2, 3);
  ASSERT_EQ(figureList().count(), 1);
  // The comma counts as the decimal sign, so 2,5 in the field becomes z = 2.5.
  expectNear(newest()->matrix, translated(2, 3, 2.5));
  EXPECT_EQ(appState().pointsTaken, 0);
  EXPECT_EQ(appState().previewFigure, nullptr);
  // Seen along z the unit cube at (2, 3) is a square outline from (2, 3) to (3, 4), with nothing
  // in the middle.
  EXPECT_EQ(pixelAt(source(), Vector(2.5, 3, 0, 1)), kGreen) << "the cube's lower edge";
  EXPECT_EQ(pixelAt(source(), Vector(3, 3.5, 0, 1)), kGreen) << "its right edge";
  EXPECT_EQ(pixelAt(source(), Vector(2.5, 3.5, 0, 1)), kBlack);
  EXPECT_EQ(pixelAt(image(), Vector(2.5, 3, 0, 1)), kBlack) << "not mapped yet";
}

TEST_F(MousePlacement, DepthFieldReadsNumbersAndShowsZeroForAnythingElse) {
  struct Case {
    const char* text;
    double depth;
    const char* shownAfter;
  };
  const Case cases[] = {
      {"1", 1.0, "1"},          {" - 1 , 5 ", -1.5, " - 1 , 5 "},
      {"1e1", 10.0, "1e1"},     {"", 0.0, "0"},
      {"abc", 0.0, "0"},        {"inf", 0.0, "0"},
      {"nan", 0.0, "0"},        {"1e999", 0.0, "0"},
      {"12abc", 12.0, "12abc"},
  };
  for (const Case& c : cases) {
    setDepthText(c.text);
    // Spaces are dropped and trailing letters ignored, while text with no finite number gives 0.
    // Reading also rewrites the field to 0 in that case, so the text is compared after the read.
    EXPECT_EQ(readZCoordinate(), c.depth) << '"' << c.text << '"';
    EXPECT_EQ(depthText(), c.shownAfter) << '"' << c.text << '"';
  }
  setDepthText("x");
  clickAt(source(), 1, 1);
  expectNear(newest()->matrix, translated(1, 1, 0));
  EXPECT_EQ(depthText(), "0");
}

TEST_F(MousePlacement, TwoClicksMakeTheRectangleAndLeaveNoPreviewBehind) {
  appState().currentDimension = 4;  // the box preview still shows flat
  command(source(), CMD_REPAINT);
  appState().placementMode = 2;
  clickAt(source(), 1, 1);
  EXPECT_TRUE(previewShown());
  EXPECT_EQ(pixelAt(source(), Vector(1.5, 1, 0, 1)), kWhite) << "the unit square, black inverted";
  moveTo(source(), 4, 3);
  // (1.5, 2) lay on the top side of the unit square; it is inside the new rectangle from (1, 1) to
  // (4, 3), so white here would be a leftover.
  EXPECT_EQ(pixelAt(source(), Vector(1.5, 2, 0, 1)), kBlack) << "the first shape is gone";
  EXPECT_EQ(pixelAt(source(), Vector(2.5, 3, 0, 1)), kWhite) << "the corner follows the mouse";
  EXPECT_EQ(pixelAt(source(), Vector(4, 2, 0, 1)), kWhite);
  moveTo(source(), 3, 2);
  clickAt(source(), 3, 2);
  ASSERT_EQ(figureList().count(), 1);
  // From (1, 1) to (3, 2) the sides are 3 - 1 = 2 and 2 - 1 = 1.
  expectNear(newest()->matrix, withDiagonal(translated(1, 1, 1), 2, 1));
  EXPECT_EQ(appState().firstPlacementPoint, UNSET_POINT);
  EXPECT_EQ(appState().secondPlacementPoint, UNSET_POINT);
  EXPECT_FALSE(previewShown());
  // The snapshot is taken before the fresh picture is asked for, so that no repaint can hide a
  // leftover.
  const auto placed = snapshot(source());
  const auto fresh = freshPicture(source());
  EXPECT_TRUE(placed == fresh) << "nothing of the rubber band is left on the screen: "
                               << differences(placed, fresh, source());
}

TEST_F(MousePlacement, ThreeClicksMakeTheParallelogram) {
  appState().placementMode = 3;
  clickAt(source(), 0, 0);
  moveTo(source(), 2, 1);
  EXPECT_EQ(pixelAt(source(), Vector(1.5, 0.75, 0, 1)), kWhite) << "a line follows the mouse";
  clickAt(source(), 2, 0);
  EXPECT_EQ(pixelAt(source(), Vector(1.5, 0.75, 0, 1)), kBlack);
  EXPECT_EQ(pixelAt(source(), Vector(1, 0.5, 0, 1)), kWhite) << "the unit square at the origin";
  // The first two clicks give the side from (0, 0) to (2, 0) and the mouse gives the corner
  // opposite the origin, so the fourth corner is (3, 1) - (2, 0) = (1, 1).
  moveTo(source(), 3, 1);
  EXPECT_EQ(pixelAt(source(), Vector(2, 1, 0, 1)), kWhite) << "the top side from (1, 1) to (3, 1)";
  clickAt(source(), 3, 1);
  ASSERT_EQ(figureList().count(), 1);
  // The unit square's corner (0, 1) has to land on that fourth corner, which shows that the matrix
  // holds the slant as well as the lengths.
  const Vector corner = newest()->matrix * Vector(0, 1, 0, 1);
  EXPECT_NEAR(corner.x(), 1, 1e-9);
  EXPECT_NEAR(corner.y(), 1, 1e-9);
  EXPECT_NEAR(corner.z(), 1, 1e-9);
  const auto placed = snapshot(source());
  const auto fresh = freshPicture(source());
  EXPECT_TRUE(placed == fresh) << differences(placed, fresh, source());
}

TEST_F(MousePlacement, FreeLineLiesAtDepthZeroWhateverTheField) {
  setDepthText("3");
  appState().currentTool = CMD_FREE_LINE;
  appState().placementMode = 2;
  clickAt(source(), -2, 1);
  auto* preview = static_cast<cSateellinen*>(appState().previewFigure);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->position.z(), 3.0) << "only the preview starts at the depth";
  clickAt(source(), 2, -1);
  ASSERT_EQ(figureList().count(), 1);
  cSateellinen* line = newest();
  EXPECT_EQ(typeid(*line), typeid(cViiva));
  EXPECT_TRUE(near(line->position, Vector(-2, 1, 0, 1)));
  EXPECT_TRUE(near(line->secondPoint, Vector(2, -1, 0, 1)));
  // A free line keeps its place in its two end points, so its matrix stays the identity; (1, -0.5)
  // lies on y = -x / 2 between them.
  EXPECT_EQ(line->matrix, Matrix::identity());
  EXPECT_EQ(pixelAt(source(), Vector(1, -0.5, 0, 1)), kGreen);
}

TEST_F(MousePlacement, ClicksInTheImageWindowPlaceNothing) {
  appState().placementMode = 2;
  clickAt(image(), 1, 1);
  clickAt(image(), 2, 2);
  EXPECT_EQ(figureList().count(), 0);
  EXPECT_EQ(appState().pointsTaken, 0);
  EXPECT_EQ(appState().previewFigure, nullptr);
}

TEST_F(MousePlacement, FullListRefusesTheClickWithItsMessage) {
  // 99 figures fill the list, so the next click is refused: no figure is added or replaced, and
  // one beep and one message box follow.
  for (int i = 0; i < 99; ++i) figureList().addFigure(new cKuutio(Vector(), 0, Matrix::identity()));
  cSateellinen* last = newest();
  const int beeps = host::testing::BeepCount();
  clickAt(source(), 1, 1);
  EXPECT_EQ(figureList().count(), 99);
  EXPECT_EQ(newest(), last);
  EXPECT_EQ(host::testing::BeepCount(), beeps + 1);
  ASSERT_EQ(host::testing::MessageBoxCalls().size(), 1u);
  const host::testing::MessageBoxCall& call = host::testing::MessageBoxCalls()[0];
  EXPECT_EQ(call.text, "Ei mahdu enää kuvia!!!");
  EXPECT_EQ(call.caption, "Vizorurarudidu");
  EXPECT_EQ(call.owner, appState().mainDialog);
  EXPECT_EQ(appState().pointsTaken, 0) << "the placement still ends";
}

// After a three-point placement stopped at its third click the tool became
// the free line: the next click ends that placement and starts a line.
TEST_F(MousePlacement, ClickPastTheStepsClicksStartsANewPlacement) {
  const auto empty = snapshot(source());
  appState().placementMode = 3;
  clickAt(source(), 0, 0);
  clickAt(source(), 2, 0);
  moveTo(source(), 3, 2);
  // Only the tool changes; the test does not write placementMode again, and still the line is
  // finished by its second click.
  appState().currentTool = CMD_FREE_LINE;
  clickAt(source(), -1, -1);
  EXPECT_EQ(appState().pointsTaken, 1);
  EXPECT_TRUE(near(appState().firstPlacementPoint, Vector(-1, -1, 0, 1)));
  EXPECT_EQ(appState().secondPlacementPoint, UNSET_POINT);
  ASSERT_NE(appState().previewFigure, nullptr);
  EXPECT_EQ(typeid(*appState().previewFigure), typeid(cViiva));
  clickAt(source(), 1, -2);
  EXPECT_EQ(figureList().count(), 1);
  EXPECT_TRUE(near(newest()->position, Vector(-1, -1, 0, 1)));
  EXPECT_TRUE(near(newest()->secondPoint, Vector(1, -2, 0, 1)));
  const auto placed = snapshot(source());
  const auto fresh = freshPicture(source());
  EXPECT_TRUE(placed == fresh) << "the old box preview was erased: " << differences(placed, fresh, source());
  // Rules out that the two pictures match because neither shows anything.
  EXPECT_NE(snapshot(source()), empty);
}

TEST_F(MousePlacement, EachToolShowsItsCursorOverTheSourcePictureOnly) {
  // One per kind with a cursor of its own; the spirals share theirs.
  const char* stand_ins[7] = {host::IDC_CROSS,   host::IDC_IBEAM,  host::IDC_WAIT,  host::IDC_SIZEALL,
                              host::IDC_SIZEALL, host::IDC_SIZEWE, host::IDC_SIZENS};
  // System cursors stand in for the figures' own; loading one again gives the same handle, so
  // handles can be compared.
  for (int i = 0; i < 7; ++i) appState().figureCursors[i] = host::LoadCursor(0, stand_ins[i]);
  const host::HCURSOR arrow = host::LoadCursor(0, host::IDC_ARROW);
  const struct {
    int tool;
    host::HCURSOR cursor;
  } cases[] = {
      {CMD_CUBE, appState().figureCursors[0]},
      {CMD_ELLIPSE, appState().figureCursors[1]},
      {CMD_PARABOLA, appState().figureCursors[2]},
      {CMD_Z_SPIRAL, appState().figureCursors[3]},
      {CMD_Y_SPIRAL, appState().figureCursors[4]},
      {CMD_TRIANGLE, appState().figureCursors[5]},
      {CMD_COTTAGE, appState().figureCursors[6]},
      {CMD_FREE_LINE, host::LoadCursor(0, host::IDC_UPARROW)},
      {0, arrow},
  };
  double x = 0;
  for (const auto& c : cases) {
    appState().currentTool = static_cast<std::int16_t>(c.tool);
    // x grows by 0.5 a case, from 0.5 to 4.5, so the mouse arrives at a new point each time.
    moveTo(source(), x += 0.5, 1);
    EXPECT_EQ(host::testing::ShownCursor(), c.cursor) << c.tool;
    moveTo(image(), x, 1);
    EXPECT_EQ(host::testing::ShownCursor(), arrow) << c.tool;
  }
}

}  // namespace
