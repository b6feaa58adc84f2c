// Commands given where they cannot act: zooming past either end of the
// scale, one figure more than the list holds, and turning the view in the
// plane.
#include <string>
#include <vector>

#include "app_session.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/testing.h"
#include "host/user.h"
#include "view/window_set.h"

using namespace session;

namespace {

std::int16_t imageScale() { return findView(windowSet(), image())->scale; }

Matrix viewOf(host::HWND window) { return findView(windowSet(), window)->viewMatrix; }

void repeat(int times, const Step& step, Input& in) {
  for (int i = 0; i < times; ++i) step(in);
}

// The image window is the active one at the start, so the keys zoom it.
// Zooming out by two a press reaches 0 at the 15th, which is refused with
// a message and starts again at 30; zooming in stops at the largest scale.
TEST_F(AppSession, ZoomStopsAtZeroAndAtTheLargestScale) {
  const Vector onCube(2.5, 1, 0, 1);
  const Step zoomOut = [](Input& in) { in.type("_"); };
  const Step zoomIn = [](Input& in) { in.type("+"); };
  EXPECT_EQ(run({
                [&](Input& in) {
                  in.click(screenOf(source(), Vector(2, 1, 0, 1)));
                  in.key("k");
                  repeat(14, zoomOut, in);
                },
                [&](Input& in) {
                  EXPECT_EQ(imageScale(), 2);
                  EXPECT_TRUE(messageBoxes().empty());
                  zoomOut(in);
                },
                [&](Input& in) {
                  ASSERT_EQ(messageBoxes().size(), 1u);
                  EXPECT_EQ(messageBoxes()[0].text, "Jakovälin pituus meni nollaksi!");
                  EXPECT_EQ(messageBoxes()[0].caption, "Vizorurarudidu");
                  EXPECT_EQ(messageBoxes()[0].owner, image());
                  EXPECT_EQ(imageScale(), 30);
                  EXPECT_EQ(pixelAt(image(), onCube), kGreen) << "drawn again at the start scale";
                  EXPECT_EQ(findView(windowSet(), source())->scale, 30) << "only the active window zooms";
                  // 16369 presses reach the limit from 30; one more stays there.
                  repeat(16370, zoomIn, in);
                },
                [&](Input& in) {
                  EXPECT_EQ(imageScale(), 32767);
                  EXPECT_EQ(messageBoxes().size(), 1u);
                  zoomOut(in);
                },
                [&](Input& in) {
                  EXPECT_EQ(imageScale(), 32765);
                  in.clickControl(toolbar(), CMD_ZOOM_RESET);
                },
                [&](Input& in) {
                  EXPECT_EQ(imageScale(), 30);
                  EXPECT_EQ(pixelAt(image(), onCube), kGreen);
                  in.key("l");
                },
            }),
            0);
}

// The 100th figure does not fit: a beep and a message, its placement ends
// with the rubber band gone, and the 99 figures stay and still map.
TEST_F(AppSession, HundredthFigureIsRefused) {
  const Vector lastCorner(3, 2, 0, 1);
  const Vector onRubberBand(2, 1, 0, 1);
  int beeps = 0;
  EXPECT_EQ(run({
                [](Input& in) {
                  // Nine columns of eleven cubes, all left of x = 1.
                  for (int i = 0; i < 99; ++i) {
                    in.click(screenOf(source(), Vector(-4.5 + (i % 9) * 0.5, -5 + (i / 9) * 0.9, 0, 1)));
                  }
                },
                [&](Input& in) {
                  EXPECT_EQ(figureCount(), 99);
                  EXPECT_TRUE(messageBoxes().empty());
                  beeps = host::testing::BeepCount();
                  in.clickControl(toolbar(), CMD_TWO_POINTS);
                  in.click(screenOf(source(), Vector(1, 1, 0, 1)));
                  in.move(screenOf(source(), lastCorner).x, screenOf(source(), lastCorner).y);
                },
                [&](Input& in) {
                  EXPECT_EQ(pixelAt(source(), onRubberBand), kInvertedBlack);
                  in.click(screenOf(source(), lastCorner));
                },
                [&](Input& in) {
                  EXPECT_EQ(figureCount(), 99);
                  EXPECT_EQ(host::testing::BeepCount(), beeps + 1);
                  ASSERT_EQ(messageBoxes().size(), 1u);
                  EXPECT_EQ(messageBoxes()[0].text, "Ei mahdu enää kuvia!!!");
                  EXPECT_EQ(messageBoxes()[0].owner, mainDialog());
                  EXPECT_EQ(appState().previewFigure, nullptr);
                  EXPECT_EQ(appState().pointsTaken, 0);
                  EXPECT_EQ(pixelAt(source(), onRubberBand), kBlack);
                  in.key("k");
                },
                [](Input& in) {
                  EXPECT_EQ(pixelAt(image(), Vector(-4, -5, 0, 1)), kGreen) << "the first cube's lower edge";
                  in.key("l");
                },
            }),
            0);
}

// No view turns in the plane: every turning key and button says so and
// leaves both views as they are. A view turned in 3x3 stays turned in the
// plane, where "Paluu" still takes the turns back.
TEST_F(AppSession, TurningTheViewInThePlaneIsRefused) {
  const std::vector<std::pair<const char*, Step>> turns = {
      {"x", [](Input& in) { in.type("x"); }},
      {"y", [](Input& in) { in.type("y"); }},
      {"z", [](Input& in) { in.type("z"); }},
      {"X", [](Input& in) { in.type("X"); }},
      {"Y", [](Input& in) { in.type("Y"); }},
      {"Z", [](Input& in) { in.type("Z"); }},
      {"button X", [](Input& in) { in.clickControl(toolbar(), CMD_ROTATE_X); }},
      {"button Y", [](Input& in) { in.clickControl(toolbar(), CMD_ROTATE_Y); }},
      {"button Z", [](Input& in) { in.clickControl(toolbar(), CMD_ROTATE_Z); }},
  };
  std::vector<Step> steps;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    steps.push_back(turns[i].second);
    steps.push_back([i, name = turns[i].first](Input&) {
      SCOPED_TRACE(name);
      ASSERT_EQ(messageBoxes().size(), i + 1);
      EXPECT_EQ(messageBoxes()[i].text, "Kierrot voi tehdä vasta korkeammissa \n ulottuvuuksissa!!!");
      EXPECT_EQ(viewOf(image()), Matrix::identity());
      EXPECT_EQ(viewOf(source()), Matrix::identity());
    });
  }
  Matrix turned;
  steps.push_back([](Input& in) {
    in.menu(CMD_DIMENSION_3);
    in.type("x");
    in.menu(CMD_DIMENSION_2);
  });
  steps.push_back([&](Input& in) {
    turned = viewOf(image());
    EXPECT_NE(turned, Matrix::identity());
    in.type("x");
  });
  steps.push_back([&, refusals = turns.size() + 1](Input& in) {
    EXPECT_EQ(messageBoxes().size(), refusals);
    EXPECT_EQ(viewOf(image()), turned);
    in.type("p");
  });
  steps.push_back([](Input& in) {
    EXPECT_EQ(viewOf(image()), Matrix::identity());
    in.key("l");
  });
  EXPECT_EQ(run(steps), 0);
}

}  // namespace
