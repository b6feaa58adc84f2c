// The toolbar: the tool and point mode it keeps, the buttons' pictures,
// the colour button, and where its other commands go.
#include <cstring>
#include <string>
#include <vector>

#include "app/resources/resources.h"
#include "app_session.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/figure.h"
#include "host/user.h"
#include "view/window_set.h"

using namespace session;

namespace {

// A pixel well inside every button picture.
constexpr int PROBE_X = 19;
// Together with PROBE_X this is close to the middle of a 38 by 37 bitmap. bitmapPixel and
// buttonPixel must read the same point, or their values cannot be compared.
constexpr int PROBE_Y = 18;

// Takes the expected colour from the resource table instead of a constant, so a redrawn picture
// needs no change here. Pixels lie row by row: in a bitmap 38 wide the probe is 18 * 38 + 19 =
// 703. An unknown name records a failure and returns 0, so the calling test goes on but cannot
// pass.
std::uint32_t bitmapPixel(const char* name) {
  for (const host::ResourceEntry& e : vektraResourceEntries()) {
    if (e.type != host::RT_BITMAP || std::strcmp(e.name, name) != 0) continue;
    const auto* bitmap = static_cast<const host::BitmapTemplate*>(e.data);
    return bitmap->pixels[PROBE_Y * bitmap->width + PROBE_X];
  }
  ADD_FAILURE() << "no bitmap " << name;
  return 0;
}

std::uint32_t buttonPixel(int id) { return controlPixel(toolbar(), id, PROBE_X, PROBE_Y); }

// The first step looks at the toolbar before any input, so the table gives the starting state:
// cube and one-point mode chosen, shown by KUUTIO2 and PISTE12. The second step expects the old
// choices released and the new ones pressed. The zoom bitmaps' names run opposite to the command
// names, and the table holds them to that pairing.
TEST_F(AppSession, ButtonsShowTheirBitmapsTheChosenOnesPressed) {
  struct Look {
    int id;
    const char* bitmap;
  };
  const Look looks[] = {
      {CMD_CUBE, "KUUTIO2"},       {CMD_ELLIPSE, "ELLIPSI1"},    {CMD_ONE_POINT, "PISTE12"},
      {CMD_TWO_POINTS, "PISTE2"},  {CMD_ZOOM_IN, "ZOOMOUT"},     {CMD_ZOOM_OUT, "ZOOMIN"},
      {CMD_IDENTITY, "I_MATRIX1"}, {ID_COLOUR_BUTTON, "VIHREA"}, {CMD_ROTATE_X, "XKIERTO1"},
  };
  EXPECT_EQ(run({
                [&](Input& in) {
                  // Checks come before the step's own input. What a key or click does is looked at
                  // in the step after it, a pattern the other tests here follow too.
                  for (const Look& look : looks) EXPECT_EQ(buttonPixel(look.id), bitmapPixel(look.bitmap)) << look.id;
                  in.key("e");
                  in.clickControl(toolbar(), CMD_TWO_POINTS);
                },
                [](Input& in) {
                  EXPECT_EQ(buttonPixel(CMD_CUBE), bitmapPixel("KUUTIO1"));
                  EXPECT_EQ(buttonPixel(CMD_ELLIPSE), bitmapPixel("ELLIPSI2"));
                  EXPECT_EQ(buttonPixel(CMD_ONE_POINT), bitmapPixel("PISTE1"));
                  EXPECT_EQ(buttonPixel(CMD_TWO_POINTS), bitmapPixel("PISTE22"));
                  in.key("l");
                },
            }),
            0);
}

// Each press of the colour button steps the menu's check mark on; eight
// presses come back to the first colour.
TEST_F(AppSession, ColourButtonStepsThroughTheColours) {
  // In the order of the menu items, so one index picks both the expected check mark and the
  // expected bitmap.
  const char* names[] = {"VIHREA", "PUNAINEN", "VIOLETTI", "KELTAINEN", "SININEN", "TURKOOSI", "VALKOINEN", "TVIHREA"};
  std::vector<Step> steps;
  for (int press = 1; press <= 8; ++press) {
    steps.push_back([](Input& in) { in.clickControl(toolbar(), ID_COLOUR_BUTTON); });
    // The step runs after the loop has ended, so press is captured by value. names may go by
    // reference because it lives until run() returns.
    steps.push_back([press, &names](Input&) {
      // Press 1 leads to PUNAINEN, press 7 to TVIHREA, and press 8 gives 8 % 8 = 0, back at
      // VIHREA.
      const int index = press % 8;
      // Goes through all colour items, so a mark left standing on the previous colour fails as
      // well.
      for (int id = CMD_FIRST_COLOUR; id <= CMD_LAST_COLOUR; ++id) {
        EXPECT_EQ(menuChecked(id), id == CMD_FIRST_COLOUR + index) << "press " << press << ", item " << id;
      }
      EXPECT_EQ(buttonPixel(ID_COLOUR_BUTTON), bitmapPixel(names[index])) << "press " << press;
    });
  }
  steps.push_back([](Input& in) { in.key("l"); });
  EXPECT_EQ(run(steps), 0);
}

// The y-spiral needs 4x4; the parabola and the y-spiral take no three
// points. Refused choices change nothing.
TEST_F(AppSession, FigureChoicesTheDimensionOrPointModeExclude) {
  // A function and not a stored value, because the tool has to be read afresh in each step.
  auto tool = [] { return appState().currentTool; };
  EXPECT_EQ(run({
                [](Input& in) {
                  // The key and the button ask for the same figure, and neither may get past the
                  // starting dimension. The cube is still the tool afterwards.
                  in.key("s");
                  in.clickControl(toolbar(), CMD_Y_SPIRAL);
                },
                [&](Input& in) {
                  EXPECT_EQ(tool(), CMD_CUBE);
                  // Three dimensions are still too few; only after CMD_DIMENSION_4 does the same
                  // key take effect.
                  in.menu(CMD_DIMENSION_3);
                  in.key("s");
                },
                [&](Input& in) {
                  EXPECT_EQ(tool(), CMD_CUBE);
                  in.menu(CMD_DIMENSION_4);
                  in.key("s");
                },
                [&](Input& in) {
                  EXPECT_EQ(tool(), CMD_Y_SPIRAL);
                  // The other direction: the figure was chosen legally, and it is the change of
                  // dimension that has to put the cube back.
                  in.menu(CMD_DIMENSION_3);
                },
                [&](Input& in) {
                  EXPECT_EQ(tool(), CMD_CUBE) << "the y-spiral is dropped below 4x4";
                  in.key("b");
                },
                [&](Input& in) {
                  EXPECT_EQ(tool(), CMD_PARABOLA);
                  // The parabola is chosen while its point mode allows it, so this press must
                  // change two things, the mode and the tool.
                  in.clickControl(toolbar(), CMD_THREE_POINTS);
                },
                [&](Input& in) {
                  EXPECT_EQ(appState().placementMode, 3);
                  EXPECT_EQ(tool(), CMD_CUBE) << "the parabola is dropped in three-point mode";
                  in.key("b");
                  // The triangle is a figure that three-point mode does accept, so the choice must
                  // stick.
                  in.key("m");
                },
                [&](Input& in) {
                  EXPECT_EQ(tool(), CMD_TRIANGLE);
                  in.key("l");
                },
            }),
            0);
}

// Choosing a point mode in the middle of a placement takes its rubber band
// off the screen and starts afresh.
TEST_F(AppSession, PointModeDropsTheHalfPlacedFigure) {
  const Vector first(-3, -3, 0, 1);
  EXPECT_EQ(run({
                [&](Input& in) {
                  in.clickControl(toolbar(), CMD_TWO_POINTS);
                  // The first of two points: a preview now exists, but no figure has been placed.
                  in.click(screenOf(source(), first));
                },
                [&](Input& in) {
                  // The preview is dereferenced just below, so a missing one must end this step
                  // here.
                  ASSERT_NE(appState().previewFigure, nullptr);
                  // The unit square hangs at the clicked point.
                  const Vector corner = appState().previewFigure->matrix.column(3);
                  // Half a unit along x from the corner lies on an edge of the square, where the
                  // rubber band is drawn. kInvertedBlack there shows the band over the black
                  // background.
                  EXPECT_EQ(pixelAt(source(), Vector(corner.x() + 0.5, corner.y(), 0, 1)), kInvertedBlack);
                  in.clickControl(toolbar(), CMD_ONE_POINT);
                },
                [&](Input& in) {
                  // Every trace of the placement has to go, not just the picture: a leftover point
                  // or count would be taken as the start of the next figure.
                  const ApplicationState& state = appState();
                  EXPECT_EQ(state.previewFigure, nullptr);
                  EXPECT_EQ(state.pointsTaken, 0);
                  EXPECT_EQ(state.previewActive, 0);
                  EXPECT_EQ(state.firstPlacementPoint, UNSET_POINT);
                  EXPECT_EQ(state.placementMode, 1);
                  // The same edge must be background again. The point is worked out from first,
                  // because the preview and its matrix are gone by now.
                  EXPECT_EQ(pixelAt(source(), Vector(first.x() + 0.5, first.y(), 0, 1)), kBlack);
                  EXPECT_EQ(figureCount(), 0);
                  in.key("l");
                },
            }),
            0);
}

// View commands go to the active picture window only; delete to both.
TEST_F(AppSession, ViewCommandsReachTheActiveWindowDeleteReachesBoth) {
  // Returns a copy of the matrix, so later input cannot change a value already read. The window
  // must be one that windowSet() holds, since the result of findView is used at once.
  auto viewOf = [](host::HWND w) { return findView(windowSet(), w)->viewMatrix; };
  EXPECT_EQ(run({
                [](Input& in) {
                  in.menu(CMD_DIMENSION_3);
                  in.key("x");
                  in.clickControl(toolbar(), CMD_ZOOM_IN);
                },
                [&](Input& in) {
                  // No window has been clicked yet, so the picture window is the active one at the
                  // start. It alone has turned and zoomed to 32, while the source keeps its scale
                  // of 30.
                  EXPECT_NE(viewOf(image()), Matrix::identity());
                  EXPECT_EQ(viewOf(source()), Matrix::identity());
                  EXPECT_EQ(findView(windowSet(), image())->scale, 32);
                  EXPECT_EQ(findView(windowSet(), source())->scale, 30);
                  // A press on the source's title bar makes it the active one.
                  host::RECT frame;
                  host::GetWindowRect(source(), &frame);
                  // Measured from the window's outer frame, title bar included, so 8 down from the
                  // top hits the bar and not the drawing area, where a click would place a figure.
                  in.click(frame.left + 40, frame.top + 8);
                },
                [&](Input& in) {
                  // The title itself shows which window is active: an "x" in front for the active
                  // one, a space for the other.
                  EXPECT_EQ(text(source()), "xAlkukuva");
                  EXPECT_EQ(text(image()), " Kuva");
                  in.key("p");
                  in.key("Shift+Y");
                },
                [&](Input& in) {
                  EXPECT_NE(viewOf(source()), Matrix::identity());
                  in.clickControl(toolbar(), CMD_RESET_ROTATION);
                },
                [&](Input& in) {
                  // The reset reaches the source only; the picture window still has the rotation
                  // from the first step.
                  EXPECT_EQ(viewOf(source()), Matrix::identity());
                  EXPECT_NE(viewOf(image()), Matrix::identity());
                  // One point is enough for a figure in the starting point mode, and with the
                  // source's view back at identity the clicked spot is easy to give.
                  in.click(screenOf(source(), Vector(2, 1.5, 0, 1)));
                },
                [](Input& in) {
                  EXPECT_EQ(figureCount(), 1);
                  in.key("i");
                },
                [](Input& in) {
                  EXPECT_EQ(figureCount(), 0);
                  in.key("l");
                },
            }),
            0);
}

}  // namespace
