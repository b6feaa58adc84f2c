// The rubber band stays what the screen shows while the source picture is
// painted again under it.
#include "core/command_ids.h"
#include "figures/figure_list.h"
#include "figures/shapes.h"
#include "host/testing_screen.h"
#include "host/user.h"
#include "picture_fixture.h"
#include "windows/preview_screen.h"

namespace {

class PreviewRepaint : public PictureWindows {
 protected:
  // A box preview from (1, 1), its corner at the mouse at (3, 2).
  void startBox() {
    appState().placementMode = 2;
    clickAt(source(), 1, 1);
    moveTo(source(), 3, 2);
    ASSERT_TRUE(previewShown());
  }
  // What the screen shows must be what a painting from scratch (which puts
  // the preview back on top) shows.
  void expectConsistent(const char* when) {
    const auto shown = snapshot(source());
    const auto fresh = freshPicture(source());
    EXPECT_TRUE(shown == fresh) << when << ": " << differences(shown, fresh, source());
  }
};

TEST_F(PreviewRepaint, CommandsThatRepaintKeepThePreviewAndThePlacement) {
  appState().currentDimension = 3;
  command(source(), CMD_REPAINT);
  for (int id : {CMD_REPAINT, CMD_DELETE, CMD_ZOOM_IN, CMD_ROTATE_Z, CMD_RESET_ROTATION, CMD_ZOOM_RESET}) {
    SCOPED_TRACE(id);
    startBox();
    command(source(), id);
    EXPECT_TRUE(previewShown()) << "the painting put the preview back";
    EXPECT_EQ(appState().pointsTaken, 1);
    EXPECT_EQ(appState().previewActive, 1);
    moveTo(source(), 4, 3);
    // Clicks and moves ignore the view's rotation, so under a turned view
    // the box is not where the probe looks.
    if (id != CMD_ROTATE_Z) {
      EXPECT_EQ(pixelAt(source(), Vector(4, 2.5, 0, 1)), kWhite) << "the preview's right side";
    }
    expectConsistent("after a move");
    clickAt(source(), 2, -1);
    expectConsistent("after the placement");
    figureList().clearFigures();
  }
}

TEST_F(PreviewRepaint, PartialRepaintUnderThePreview) {
  startBox();
  // Half the box lies in the area painted again.
  const host::POINT corner = screenOf(source(), Vector(2, 3, 0, 1));
  host::POINT client = corner;
  host::ScreenToClient(source(), &client);
  const host::RECT part{0, client.y, client.x, client.y + 60};
  host::InvalidateRect(source(), &part, host::TRUE);
  settle();
  EXPECT_EQ(pixelAt(source(), Vector(1.5, 2, 0, 1)), kWhite) << "inside the painted part";
  EXPECT_EQ(pixelAt(source(), Vector(2.5, 2, 0, 1)), kWhite) << "outside it";
  moveTo(source(), 2, 3);
  expectConsistent("after a move");
}

// Mouse moves handled while the source picture is being painted reshape
// the preview without drawing it; the end of the painting draws it.
struct MovesTheMouse : cSateellinen {
  MovesTheMouse(host::POINT to) : cSateellinen(Vector(), 0, Matrix::identity()), to(to) {}
  void draw(cMuunnettuIkkuna) override {
    if (done) return;
    done = true;
    host::testing::MoveMouse(to.x, to.y);
  }
  host::POINT to;
  bool done = false;
};

TEST_F(PreviewRepaint, MovesDuringAPaintingReshapeThePreviewOnly) {
  startBox();
  figureList().addFigure(new MovesTheMouse(screenOf(source(), Vector(-2, -2, 0, 1))));
  figureList().addFigure(new cKuutio(Vector(), 0, Matrix::identity()));
  host::InvalidateRect(source(), nullptr, host::TRUE);
  settle();
  EXPECT_EQ(pixelAt(source(), Vector(-0.5, -2, 0, 1)), kWhite) << "the box reaches the last mouse position";
  EXPECT_EQ(pixelAt(source(), Vector(2, 2, 0, 1)), kBlack) << "nothing of the earlier shape";
  expectConsistent("after the painting");
}

}  // namespace
