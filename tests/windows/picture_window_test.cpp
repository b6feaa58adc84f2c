/*
 * Drives the two picture windows with clicks, a drag and commands, and checks the answer in the
 * view fields and on the screen. The tests start from the fixture's state: the plane, the cube
 * tool with one-point placement and a scale of 30. A click in the source makes a figure that shows
 * there at once, while the image takes it over with CMD_MAP. Single pixels are tested on a cube's
 * lower edge or on an axis; whole snapshots show that a picture stayed the same or came back to an
 * earlier state.
 */
#include <cmath>

#include "core/command_ids.h"
#include "figures/figure_list.h"
#include "figures/shapes.h"
#include "host/messages.h"
#include "host/testing.h"
#include "host/testing_screen.h"
#include "host/user.h"
#include "picture_fixture.h"
#include "view/window_set.h"

namespace {

std::string captionOf(host::HWND window) {
  char text[32] = {};
  host::GetWindowText(window, text, sizeof text);
  return text;
}

// Products of rotations are compared, so rounding in the last digits must not count as a
// difference.
bool sameMatrix(const Matrix& a, const Matrix& b) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (std::fabs(a(i, j) - b(i, j)) > 1e-12) return false;
    }
  }
  return true;
}

// Negative degrees stand for the commands that turn back.
Matrix rotation(double degrees, RotationAxis axis) {
  Matrix r;
  return setRotation(r, degrees, axis);
}

using PictureCommands = PictureWindows;

TEST_F(PictureCommands, FiguresAppearInTheImageOnlyAfterTheMapCommand) {
  const Vector onFirst(1.5, 1, 0, 1);    // lower edge of a cube clicked at (1, 1)
  const Vector onSecond(-2.5, 1, 0, 1);  // and of one at (-3, 1)
  // The cube has its corner at the click and sides of one unit, so its lower edge runs from (1, 1)
  // to (2, 1).
  clickAt(source(), 1, 1);
  EXPECT_EQ(pixelAt(source(), onFirst), kGreen);
  EXPECT_EQ(pixelAt(image(), onFirst), kBlack);
  command(image(), CMD_MAP);
  EXPECT_EQ(pixelAt(image(), onFirst), kGreen);

  clickAt(source(), -3, 1);
  // A repaint shows again what the last map command took over, and nothing made since.
  command(image(), CMD_REPAINT);
  EXPECT_EQ(pixelAt(source(), onSecond), kGreen);
  EXPECT_EQ(pixelAt(image(), onSecond), kBlack) << "made after the map command";
  EXPECT_EQ(pixelAt(image(), onFirst), kGreen);
  command(image(), CMD_MAP);
  EXPECT_EQ(pixelAt(image(), onSecond), kGreen);
}

TEST_F(PictureCommands, ImageShowsFiguresThroughItsMappingMatrix) {
  clickAt(source(), 1, 1);
  // Set straight in the view; the map command then draws the cube through it.
  viewOf(image()).mappingMatrix = rotation(90, AXIS_Z);
  command(image(), CMD_MAP);
  // (1.5, 1) turned a quarter about the origin is (-1, 1.5); both windows
  // have the same size, so the source's unmapped view finds its pixel.
  const host::POINT unmapped = screenOf(source(), Vector(-1, 1.5, 0, 1));
  // The pixel is carried over by its client position, because screenOf on the image would apply
  // the mapping once more and give the place of (-1.5, -1).
  host::POINT inImage = unmapped;
  host::ScreenToClient(source(), &inImage);
  host::ClientToScreen(image(), &inImage);
  EXPECT_EQ(host::testing::ScreenPixel(inImage.x, inImage.y), kGreen);
  // The source does not use the image's mapping, so the same spot stays black there.
  EXPECT_EQ(host::testing::ScreenPixel(unmapped.x, unmapped.y), kBlack);
}

TEST_F(PictureCommands, DeleteEmptiesBothPictures) {
  const auto empty = snapshot(source());
  clickAt(source(), 1, 1);
  // Puts the cube in the image too, so that the deletion has something to take away there.
  command(image(), CMD_MAP);
  command(source(), CMD_DELETE);
  command(image(), CMD_DELETE);
  EXPECT_EQ(figureList().count(), 0);
  EXPECT_TRUE(snapshot(source()) == empty);
  EXPECT_EQ(pixelAt(image(), Vector(1.5, 1, 0, 1)), kBlack);
}

TEST_F(PictureCommands, RotationIsRefusedInThePlaneAndTurnsFiveDegreesAbove) {
  const auto before = snapshot(image());
  command(image(), CMD_ROTATE_X);
  // Asserted, since the element read below exists only if a box was shown.
  ASSERT_EQ(host::testing::MessageBoxCalls().size(), 1u);
  const host::testing::MessageBoxCall& refusal = host::testing::MessageBoxCalls()[0];
  EXPECT_EQ(refusal.text, "Kierrot voi tehdä vasta korkeammissa \n ulottuvuuksissa!!!");
  EXPECT_EQ(refusal.caption, "Vizorurarudidu");
  EXPECT_EQ(refusal.owner, appState().mainDialog);
  EXPECT_EQ(refusal.type, host::MB_OK);
  EXPECT_TRUE(sameMatrix(viewOf(image()).viewMatrix, Matrix::identity()));
  EXPECT_TRUE(snapshot(image()) == before);

  for (int dimension : {3, 4}) {
    appState().currentDimension = static_cast<std::int16_t>(dimension);
    // Starts from the unturned view; otherwise dimension 4 would go on from the three turns made
    // in dimension 3.
    takeViewMatrix(viewOf(image()));
    command(image(), CMD_ROTATE_Y);
    command(image(), CMD_ROTATE_Y);
    command(image(), CMD_ROTATE_Z_BACK);
    // Later turns are multiplied on from the right: twice 5 degrees about y, then -5 about z.
    EXPECT_TRUE(
        sameMatrix(viewOf(image()).viewMatrix, rotation(5, AXIS_Y) * rotation(5, AXIS_Y) * rotation(-5, AXIS_Z)))
        << dimension;
  }
  EXPECT_TRUE(sameMatrix(viewOf(source()).viewMatrix, Matrix::identity())) << "only the window commanded turns";
  // Still the one refusal from dimension 2.
  EXPECT_EQ(host::testing::MessageBoxCalls().size(), 1u);
  EXPECT_FALSE(snapshot(image()) == before) << "the turned axes are drawn";
}

TEST_F(PictureCommands, PaluuTakesBackTheTurnsAndKeepsTheZoom) {
  appState().currentDimension = 3;
  // Repainted in dimension 3, so that the third axis is already in the picture compared at the
  // end.
  command(source(), CMD_REPAINT);
  const auto unturned = snapshot(source());
  command(source(), CMD_ROTATE_X);
  command(source(), CMD_ROTATE_Y);
  command(source(), CMD_ZOOM_IN);
  command(source(), CMD_RESET_ROTATION);
  EXPECT_TRUE(sameMatrix(viewOf(source()).viewMatrix, Matrix::identity()));
  // 30 plus one zoom step of 2; resetting the rotation leaves it alone.
  EXPECT_EQ(viewOf(source()).scale, 32);
  // Back from 32 to 30, where the two pictures can be compared.
  command(source(), CMD_ZOOM_OUT);
  EXPECT_TRUE(snapshot(source()) == unturned);
}

TEST_F(PictureCommands, ZoomStepsByTwoAndZBackReturnsToThirty) {
  cMuunnettuIkkuna& view = viewOf(source());
  command(source(), CMD_ZOOM_IN);
  EXPECT_EQ(view.scale, 32);
  command(source(), CMD_ZOOM_OUT);
  command(source(), CMD_ZOOM_OUT);
  EXPECT_EQ(view.scale, 28);
  // Below, at and above the normal scale: the command has to set 30 outright, not step towards it.
  for (std::int16_t scale : {2, 30, 200}) {
    view.scale = scale;
    command(source(), CMD_ZOOM_RESET);
    EXPECT_EQ(view.scale, 30);
  }
  EXPECT_TRUE(host::testing::MessageBoxCalls().empty());
  // At scale 30, 0.1 units is 3 pixels above the axis, so the white found there is the tick's and
  // not the line's.
  EXPECT_EQ(pixelAt(source(), Vector(1, 0.1, 0, 1)), kWhite) << "a tick of the repainted axis at one unit";
}

TEST_F(PictureCommands, TitleBarPressMakesTheWindowActiveAndStillDragsIt) {
  EXPECT_EQ(activeWindow(windowSet()), image());
  host::RECT frame;
  host::GetWindowRect(source(), &frame);
  host::POINT client{0, 0};
  host::ClientToScreen(source(), &client);
  const int x = frame.left + 60;
  const int y = (frame.top + client.y) / 2;  // halfway down the caption bar
  // One gesture has to do both: change the active window at the press and still move the frame by
  // (20, 10).
  host::testing::Drag(x, y, x + 20, y + 10);
  settle();
  // The mark in the first character has passed from the image to the source.
  EXPECT_EQ(captionOf(source()), "xAlkukuva");
  EXPECT_EQ(captionOf(image()), " Kuva");
  EXPECT_EQ(activeWindow(windowSet()), source());
  EXPECT_EQ(viewOf(source()).isActive, 1);
  EXPECT_EQ(viewOf(image()).isActive, 0);
  host::RECT moved;
  host::GetWindowRect(source(), &moved);
  EXPECT_EQ(moved.left, frame.left + 20);
  EXPECT_EQ(moved.top, frame.top + 10);
}

TEST_F(PictureCommands, ResizingRepaintsWithTheAxesFittedToTheNewSize) {
  host::RECT frame;
  host::GetWindowRect(source(), &frame);
  host::POINT topLeft{frame.left, frame.top};
  // MoveWindow counts a child's position from its parent's client area, so the screen corner is
  // converted; the window stays where it is and changes only in size.
  host::ScreenToClient(appState().mainDialog, &topLeft);
  host::MoveWindow(source(), topLeft.x, topLeft.y, 300, 250, host::TRUE);
  settle();
  host::RECT client;
  // The 300 by 250 given above include the frame, so the size of the client area has to be asked
  // for.
  host::GetClientRect(source(), &client);
  EXPECT_EQ(viewOf(source()).clientRect.right, client.right);
  EXPECT_EQ(viewOf(source()).clientRect.bottom, client.bottom);
  // Five pixels right of the middle, clear of the vertical axis that crosses there too.
  host::POINT centre{client.right / 2 + 5, client.bottom / 2};
  host::ClientToScreen(source(), &centre);
  EXPECT_EQ(host::testing::ScreenPixel(centre.x, centre.y), kWhite) << "the x axis through the new middle";
}

}  // namespace
