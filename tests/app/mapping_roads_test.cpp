// The two roads of the program, end to end: a figure placed with the mouse
// (its rubber band following the mouse until the last click), and a
// mapping in the cells that the image window shows, whichever way the user
// asks for it.
#include <string>
#include <vector>

#include "app_session.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/user.h"

using namespace session;

namespace {

// World points well away from the axes and their ticks.
const Vector CLICK(1.2, 1.5, 0, 1);

// The midpoints of the cube's bottom and left edges, where its lines are
// whatever the rounding of its corners.
Vector bottomMid(const Vector& origin) { return Vector(origin.x() + 0.5, origin.y(), origin.z(), 1); }
Vector leftMid(const Vector& origin) { return Vector(origin.x(), origin.y() + 0.5, origin.z(), 1); }

// Two points: after the first click the unit square hangs at the point and
// stretches to the mouse; the second click makes the cube in the rectangle.
TEST_F(AppSession, PlacementRoadFollowsTheMouseUntilTheLastClick) {
  const Vector first(-4, -3, 0, 1);
  const Vector mouse(-1, -1.5, 0, 1);
  Vector corner;
  EXPECT_EQ(run({
                [&](Input& in) {
                  in.clickControl(toolbar(), CMD_TWO_POINTS);
                  in.click(screenOf(source(), first));
                },
                [&](Input& in) {
                  ASSERT_NE(appState().previewFigure, nullptr);
                  EXPECT_EQ(appState().previewActive, 1);
                  corner = appState().firstPlacementPoint;
                  in.move(screenOf(source(), mouse).x, screenOf(source(), mouse).y);
                },
                [&](Input& in) {
                  // The band's top edge now runs at the mouse's height.
                  const double middle = (corner.x() + mouse.x()) / 2;
                  EXPECT_EQ(pixelAt(source(), Vector(middle, mouse.y(), 0, 1)), kInvertedBlack);
                  EXPECT_EQ(figureCount(), 0);
                  in.click(screenOf(source(), mouse));
                },
                [&](Input& in) {
                  ASSERT_EQ(figureCount(), 1);
                  EXPECT_EQ(appState().previewFigure, nullptr);
                  EXPECT_EQ(appState().pointsTaken, 0);
                  EXPECT_EQ(appState().firstPlacementPoint, UNSET_POINT);
                  const double middle = (corner.x() + mouse.x()) / 2;
                  EXPECT_EQ(pixelAt(source(), Vector(middle, mouse.y(), 0, 1)), kGreen);
                  EXPECT_EQ(pixelAt(source(), Vector(middle, corner.y(), 0, 1)), kGreen);
                  in.key("l");
                },
            }),
            0);
}

struct Road {
  const char* name;
  std::vector<Step> ask;
};

TEST_F(AppSession, EveryRoadToTheMappingShowsTheSameImage) {
  const Road roads[] = {
      {"Enter in the main dialog",
       {[](Input& in) {
          // Tab goes to the coefficient dialog and back to the main dialog.
          in.key("Tab");
          in.key("Tab");
        },
        [](Input& in) {
          EXPECT_EQ(host::GetFocus(), mainDialog());
          in.key("Enter");
        }}},
      {"the key k", {[](Input& in) { in.key("k"); }}},
      {"the button Kuvaa", {[](Input& in) { in.clickControl(toolbar(), CMD_MAP); }}},
      {"Enter in a cell", {[](Input& in) {
         in.clickControl(coefficients(), cellId(1, 1));
         in.key("Enter");
       }}},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Vector origin;
    std::vector<Step> steps = {
        [](Input& in) { in.click(screenOf(source(), CLICK)); },
        [&](Input&) {
          ASSERT_EQ(figureCount(), 1);
          origin = newestFigureOrigin();
          EXPECT_EQ(pixelAt(source(), bottomMid(origin)), kGreen);
          // Not mapped yet: the image shows only its axes.
          EXPECT_EQ(pixelAt(image(), bottomMid(origin)), kBlack);
          setCellText(0, 0, "2");
        },
    };
    steps.insert(steps.end(), road.ask.begin(), road.ask.end());
    steps.push_back([&](Input& in) {
      EXPECT_EQ(imageMapping()(0, 0), 2.0);
      const Vector mapped = imageMapping() * origin;
      // The bottom edge is twice as long now.
      EXPECT_EQ(pixelAt(image(), Vector(mapped.x() + 1.0, mapped.y(), 0, 1)), kGreen);
      EXPECT_EQ(pixelAt(image(), leftMid(mapped)), kGreen);
      EXPECT_EQ(cellText(0, 0), "2");
      in.key("l");
    });
    EXPECT_EQ(run(steps), 0);
  }
}

// "1 , 5" reads as 1.5 and an empty diagonal cell as 1; both cells then
// show the value used, and the image is drawn with it.
TEST_F(AppSession, TypedMatrixChangesTheImage) {
  Vector origin;
  EXPECT_EQ(run({
                [](Input& in) { in.click(screenOf(source(), CLICK)); },
                [&](Input& in) {
                  origin = newestFigureOrigin();
                  in.clickControl(coefficients(), cellId(0, 0));
                  in.key("Home");
                  in.key("Shift+End");
                  in.type("1 , 5");
                  // Right selects the whole next cell, Down the one below it.
                  in.key("Right");
                  in.type("0");
                  in.key("Down");
                  in.key("Backspace");
                },
                [](Input& in) {
                  EXPECT_EQ(cellText(0, 0), "1 , 5");
                  EXPECT_EQ(cellText(1, 1), "");
                  in.key("Enter");
                },
                [&](Input& in) {
                  EXPECT_EQ(cellText(0, 0), "1.5");
                  EXPECT_EQ(cellText(1, 1), "1");
                  EXPECT_EQ(imageMapping()(0, 0), 1.5);
                  EXPECT_EQ(imageMapping()(1, 1), 1.0);
                  const Vector mapped = imageMapping() * origin;
                  EXPECT_EQ(pixelAt(image(), Vector(mapped.x() + 0.75, mapped.y(), 0, 1)), kGreen);
                  EXPECT_EQ(pixelAt(image(), leftMid(mapped)), kGreen);
                  in.key("l");
                },
            }),
            0);
}

// Figures made after a mapping stay out of the image until the next one.
TEST_F(AppSession, NewFigureReachesTheImageOnlyWithTheNextMapping) {
  Vector first;
  Vector second;
  EXPECT_EQ(run({
                [](Input& in) {
                  in.click(screenOf(source(), CLICK));
                  in.key("k");
                },
                [&](Input& in) {
                  first = newestFigureOrigin();
                  in.click(screenOf(source(), Vector(-3, -2.5, 0, 1)));
                },
                [&](Input& in) {
                  second = newestFigureOrigin();
                  EXPECT_EQ(pixelAt(image(), bottomMid(first)), kGreen);
                  EXPECT_EQ(pixelAt(image(), bottomMid(second)), kBlack);
                  in.key("k");
                },
                [&](Input& in) {
                  EXPECT_EQ(pixelAt(image(), bottomMid(second)), kGreen);
                  in.key("l");
                },
            }),
            0);
}

}  // namespace
