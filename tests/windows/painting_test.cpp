/*
 * Figures that act like a user while being drawn are put in the list, and the tests check what
 * becomes of the painting under way. A Meddler posts a command, clicks or asks to quit from its
 * draw; a Recorder behind it shows whether, and with which view, the pass got that far. The
 * painting is forced by an invalidation and the messages are pumped; then the records, the list
 * and the pixels are read. Records are read before freshPicture, which draws the figures once
 * more. The last two tests check drawing order, axes and grid.
 */
#include <cmath>
#include <vector>

#include "core/command_ids.h"
#include "figures/figure_list.h"
#include "figures/pens.h"
#include "figures/shapes.h"
#include "host/messages.h"
#include "host/testing_screen.h"
#include "host/user.h"
#include "picture_fixture.h"
#include "windows/picture_window.h"

namespace {

// Does something once while it is being drawn, as if the user acted in
// the middle of a painting; the pass serves it before the next figure.
struct Meddler : cSateellinen {
  using Action = void (*)(Meddler&);
  Meddler(Action act, host::HWND target = 0)
      : cSateellinen(Vector(), 0, Matrix::identity()), act(act), target(target) {}
  void draw(cMuunnettuIkkuna) override {
    ++*draws;
    if (acted) return;
    // Set before the action runs, so that neither a draw entered from within it nor the repeated
    // painting acts again; a rotation posted at every draw would keep stopping the painting.
    acted = true;
    act(*this);
  }
  // A plain function pointer, so the lambdas cannot capture and take what they need, such as the
  // target window, from the Meddler passed in.
  Action act;
  host::HWND target;
  bool acted = false;
  // Counts in the figure itself unless a test points it at a counter of its own, which can be read
  // whatever happens to the figure.
  int* draws = &ownDraws;
  int ownDraws = 0;
};

// Remembers the view of every drawing of it; the record outlives it.
struct Recorder : cSateellinen {
  explicit Recorder(std::vector<Matrix>* views) : cSateellinen(Vector(), 0, Matrix::identity()), views(views) {}
  void draw(cMuunnettuIkkuna view) override { views->push_back(view.viewMatrix); }
  std::vector<Matrix>* views;
};

// Compares element by element; 1e-12 leaves room for rounding in the sines and matrix products.
bool sameMatrix(const Matrix& a, const Matrix& b) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (std::fabs(a(i, j) - b(i, j)) > 1e-12) return false;
    }
  }
  return true;
}

// The view after one CMD_ROTATE_X from the identity.
Matrix turnedX() {
  Matrix r;
  return setRotation(r, 5, AXIS_X);
}

class Painting : public PictureWindows {
 protected:
  void paintAgain(host::HWND window) {
    host::InvalidateRect(window, nullptr, host::TRUE);
    settle();
  }
};

TEST_F(Painting, RotationDuringAPaintingStopsItAndTheNextDrawsEverything) {
  // Above the plane, because in dimension 2 the rotation is refused with a message box.
  appState().currentDimension = 3;
  std::vector<Matrix> seen;
  // Posted, not sent: the command waits in the queue until draw has returned, so it is not handled
  // inside the figure.
  figureList().addFigure(
      new Meddler([](Meddler& m) { host::PostMessage(m.target, host::WM_COMMAND, CMD_ROTATE_X, 0); }, source()));
  figureList().addFigure(new Recorder(&seen));
  paintAgain(source());
  // Had the stopped pass gone on, it would have left an identity view as an entry of its own; the
  // one entry comes from the repeated pass.
  ASSERT_EQ(seen.size(), 1u) << "the stopped painting did not reach the second figure";
  EXPECT_TRUE(sameMatrix(seen[0], turnedX()));
  const auto shown = snapshot(source());
  const auto fresh = freshPicture(source());
  EXPECT_TRUE(shown == fresh) << differences(shown, fresh, source());
}

// Whichever window the rotation is for, the painting it stops is painted
// again in full.
TEST_F(Painting, RotationOfTheOtherWindowStopsThisPaintingWhichIsDoneAgain) {
  appState().currentDimension = 3;
  std::vector<Matrix> seen;
  int meddlerDraws = 0;
  auto* meddler =
      new Meddler([](Meddler& m) { host::PostMessage(m.target, host::WM_COMMAND, CMD_ROTATE_X, 0); }, image());
  meddler->draws = &meddlerDraws;
  figureList().addFigure(meddler);
  figureList().addFigure(new Recorder(&seen));
  paintAgain(source());
  // Once in the stopped pass and once in the repeat.
  EXPECT_EQ(meddlerDraws, 2);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(sameMatrix(seen[0], Matrix::identity()));
  EXPECT_TRUE(sameMatrix(viewOf(image()).viewMatrix, turnedX()));
}

TEST_F(Painting, ClearingTheListDuringAPaintingEndsItsPass) {
  // Taken before there are figures, so that a cube drawn after the list was cleared would show as
  // a difference.
  const auto empty = snapshot(source());
  figureList().addFigure(
      new Meddler([](Meddler& m) { host::PostMessage(m.target, host::WM_COMMAND, CMD_DELETE, 0); }, source()));
  figureList().addFigure(new cKuutio(Vector(), penTable().penAt(1), Matrix::identity()));
  paintAgain(source());
  EXPECT_EQ(figureList().count(), 0);
  EXPECT_TRUE(snapshot(source()) == empty);
}

TEST_F(Painting, FigureClickedInDuringAPaintingIsDrawnInItsTurn) {
  std::vector<Matrix> seen;
  auto* meddler = new Meddler(
      [](Meddler& m) {
        // With the cube tool and one-point placement from SetUp, this click makes a cube with its
        // corner at (2, 2); its lower edge runs through (2.5, 2), the pixel tested below.
        const host::POINT p = screenOf(m.target, Vector(2, 2, 0, 1));
        host::testing::Click(p.x, p.y);
      },
      source());
  figureList().addFigure(meddler);
  figureList().addFigure(new Recorder(&seen));
  paintAgain(source());
  EXPECT_EQ(figureList().count(), 3);
  // One drawing: unlike a rotation, the click does not start the pass over.
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(pixelAt(source(), Vector(2.5, 2, 0, 1)), kGreen);
  const auto shown = snapshot(source());
  EXPECT_TRUE(shown == freshPicture(source()));
}

TEST_F(Painting, QuitAskedDuringAPaintingReachesTheMessageLoop) {
  figureList().addFigure(new Meddler([](Meddler&) { host::PostQuitMessage(3); }));
  figureList().addFigure(new cKuutio(Vector(), 0, Matrix::identity()));
  host::InvalidateRect(source(), nullptr, host::TRUE);
  int code = 0;
  // Pumped here and not through settle, which drops the result and the exit code.
  EXPECT_TRUE(host::testing::PumpUntilIdle(&code));
  EXPECT_EQ(code, 3);
}

TEST_F(Painting, FiguresCoverTheAxesInTheOrderTheyWereMade) {
  auto line = [](int pen) {
    auto* l = new cViiva(Vector(), penTable().penAt(static_cast<std::int16_t>(pen)), Matrix::identity());
    l->setFirstPoint(Vector(-3, 0, 0, 1));
    l->setSecondPoint(Vector(3, 0, 0, 1));
    return l;
  };
  figureList().addFigure(line(1));
  figureList().addFigure(line(4));
  // Both lines run from x = -3 to 3 on the axis, so 1.5 lies under both and 4.5 under neither.
  paintAgain(source());
  EXPECT_EQ(pixelAt(source(), Vector(1.5, 0, 0, 1)), 0x0000FF) << "blue, made last, over red over the white axis";
  EXPECT_EQ(pixelAt(source(), Vector(4.5, 0, 0, 1)), kWhite) << "the axis beyond the lines";
}

TEST_F(Painting, ThirdAxisAboveThePlaneAndTheGridOnBothWindows) {
  for (host::HWND window : {source(), image()}) {
    const auto plane = snapshot(window);
    appState().currentDimension = 3;
    command(window, CMD_REPAINT);
    const auto space = snapshot(window);
    EXPECT_FALSE(space == plane) << "the z axis and its label at the origin";
    appState().currentDimension = 2;
    command(window, CMD_REPAINT);
    EXPECT_TRUE(snapshot(window) == plane);

    const Vector offAxes(1, 1, 0, 1);  // where two grid lines cross
    EXPECT_EQ(pixelAt(window, offAxes), kBlack);
    // The mark is changed before the command is sent, so it is in place when the window handles
    // it.
    host::CheckMenuItem(menu_, CMD_GRID, host::MF_BYCOMMAND | host::MF_CHECKED);
    command(window, CMD_GRID);
    EXPECT_NE(pixelAt(window, offAxes), kBlack);
    host::CheckMenuItem(menu_, CMD_GRID, host::MF_BYCOMMAND | host::MF_UNCHECKED);
    command(window, CMD_GRID);
    // Back to dimension 2 without a grid, so the image is tested from the same start as the
    // source.
    EXPECT_TRUE(snapshot(window) == plane);
  }
}

}  // namespace
