/*
 * Checks createFigure, which turns a tool code and a placement matrix into a figure at the end of
 * the shared figure list. It also reads the application state: the placement mode, the two
 * placement points and the main dialog, whose menu gives the colour. A result of 1 means that the
 * list was full; 0 is returned even for codes that make nothing, so the tests look at the list as
 * well. List, state and message box observer outlive a single test, so the fixture sets them up
 * and puts them back.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "figure_fixture.h"
#include "figures/factory.h"
#include "figures/figure_list.h"
#include "figures/pens.h"
#include "figures/shapes.h"
#include "host/messages.h"
#include "host/testing.h"
#include "host/testing_screen.h"
#include "host/user.h"

namespace {

class Factory : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    saved_ = appState();
    // Answers message boxes with OK and lets their calls be inspected afterwards.
    host::testing::SetMessageBoxObserver([](const host::testing::MessageBoxCall&) { return host::IDOK; });
    host::testing::ClearMessageBoxCalls();
    figureList().clearFigures();
    setTranslation(placement_, 2, 3, 1);
  }
  void TearDown() override {
    // The figures go first, because FigureTest::TearDown deletes the pens they refer to.
    figureList().clearFigures();
    host::testing::SetMessageBoxObserver(nullptr);
    appState() = saved_;
    FigureTest::TearDown();
  }
  // The cast is unchecked, so it relies on the newest figure deriving from cSateellinen, as those
  // made by createFigure here do. An empty list gives a null pointer.
  static cSateellinen* newest() { return static_cast<cSateellinen*>(figureList().lastFigure()); }
  static void fill(int n) {
    // A failed ASSERT_EQ leaves fill but not the calling test, which therefore checks the count
    // itself.
    for (int i = 0; i < n; ++i) ASSERT_EQ(createFigure(CMD_CUBE, Matrix::identity()), 0);
  }

  Matrix placement_;
  ApplicationState saved_;
};

// One row of the table below: tool and mode are the input, the rest is what the new figure must
// hold. The type is held by reference because a type_info cannot be copied.
struct Made {
  int tool;
  int mode;
  const std::type_info& type;
  double radius;
  Vector position;
};

TEST_F(Factory, EachToolMakesItsFigureWithThePlacement) {
  const Vector origin;
  // Radius 0.5 about this centre spans 0 to 1 in x and y. The table expects it for the ellipse in
  // modes 2 and 3 and the z spiral in mode 3, while the y spiral in mode 2 keeps radius 1 at the
  // origin.
  const Vector centre(0.5, 0.5, 0, 1);
  const Made cases[] = {
      {CMD_CUBE, 1, typeid(cKuutio), 1.0, origin},        {CMD_CUBE, 3, typeid(cKuutio), 1.0, origin},
      {CMD_ELLIPSE, 1, typeid(cEllipsi), 1.0, origin},    {CMD_ELLIPSE, 2, typeid(cEllipsi), 0.5, centre},
      {CMD_ELLIPSE, 3, typeid(cEllipsi), 0.5, centre},    {CMD_PARABOLA, 1, typeid(cParaabeli), 0.0, origin},
      {CMD_PARABOLA, 2, typeid(cParaabeli), 0.0, origin}, {CMD_Z_SPIRAL, 1, typeid(cZspiraali), 1.0, origin},
      {CMD_Z_SPIRAL, 3, typeid(cZspiraali), 0.5, centre}, {CMD_Y_SPIRAL, 2, typeid(cYspiraali), 1.0, origin},
      {CMD_TRIANGLE, 2, typeid(cKolmio), 1.0, origin},    {CMD_COTTAGE, 3, typeid(cMokki), 1.0, origin},
  };
  for (const Made& c : cases) {
    SCOPED_TRACE(testing::Message() << "tool " << c.tool << " mode " << c.mode);
    appState().placementMode = static_cast<std::int16_t>(c.mode);
    ASSERT_EQ(createFigure(static_cast<std::int16_t>(c.tool), placement_), 0);
    cSateellinen* f = newest();
    ASSERT_NE(f, nullptr);
    // typeid on the dereferenced pointer gives the type of the object itself, not cSateellinen.
    EXPECT_EQ(typeid(*f), c.type);
    EXPECT_EQ(f->radius, c.radius);
    EXPECT_TRUE(near(f->position, c.position));
    EXPECT_TRUE(near(f->secondPoint, origin));
    EXPECT_EQ(f->matrix, placement_);
    EXPECT_EQ(f->stretch, 1.0);
    EXPECT_EQ(f->mapped, 0);
    EXPECT_EQ(f->pen, penTable().penAt(PEN_GREEN)) << "no colour menu: the first colour";
  }
  // Nothing is cleared between the rows, so each of the twelve must have added exactly one figure.
  EXPECT_EQ(figureList().count(), 12);
}

TEST_F(Factory, FreeLineTakesThePlacementPoints) {
  // The end points travel through the application state and not as arguments, so they must be set
  // before the call.
  appState().firstPlacementPoint = Vector(1, 2, 0, 1);
  appState().secondPlacementPoint = Vector(-3, 4, 0, 1);
  ASSERT_EQ(createFigure(CMD_FREE_LINE, Matrix::identity()), 0);
  cSateellinen* line = newest();
  ASSERT_EQ(typeid(*line), typeid(cViiva));
  EXPECT_TRUE(near(line->position, Vector(1, 2, 0, 1)));
  EXPECT_TRUE(near(line->secondPoint, Vector(-3, 4, 0, 1)));
  EXPECT_EQ(line->matrix, Matrix::identity());
}

TEST_F(Factory, AnythingButAFigureToolMakesNothing) {
  for (int tool : {0, 130, 139, 142, -1}) {
    EXPECT_EQ(createFigure(static_cast<std::int16_t>(tool), placement_), 0) << tool;
  }
  EXPECT_EQ(figureList().count(), 0);
  EXPECT_TRUE(host::testing::MessageBoxCalls().empty());
}

TEST_F(Factory, FullListBeepsWarnsAndKeepsItsFigures) {
  fill(98);
  appState().firstPlacementPoint = Vector(1, 1, 0, 1);
  appState().secondPlacementPoint = Vector(2, 2, 0, 1);
  ASSERT_EQ(createFigure(CMD_FREE_LINE, Matrix::identity()), 0) << "the 99th still fits";
  cSateellinen* last = newest();
  ASSERT_EQ(figureList().count(), 99);
  // The counter keeps running between tests, so only the difference is meaningful.
  const int beeps = host::testing::BeepCount();

  // New end points before the refused call show whether it writes into the line already at the end
  // of the list.
  appState().firstPlacementPoint = Vector(5, 5, 0, 1);
  appState().secondPlacementPoint = Vector(6, 6, 0, 1);
  EXPECT_EQ(createFigure(CMD_FREE_LINE, Matrix::identity()), 1);
  EXPECT_EQ(createFigure(CMD_ELLIPSE, placement_), 1);
  EXPECT_EQ(figureList().count(), 99);
  EXPECT_EQ(newest(), last);
  EXPECT_TRUE(near(last->position, Vector(1, 1, 0, 1))) << "the newest line keeps its own end points";
  EXPECT_TRUE(near(last->secondPoint, Vector(2, 2, 0, 1)));
  // Each refused call gives one beep and one message box.
  EXPECT_EQ(host::testing::BeepCount(), beeps + 2);
  const auto& calls = host::testing::MessageBoxCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, "Ei mahdu enää kuvia!!!");
  EXPECT_EQ(calls[0].caption, "Vizorurarudidu");
  EXPECT_EQ(calls[0].type, host::MB_OK);
  EXPECT_EQ(calls[0].owner, appState().mainDialog);
}

// The colour is the checked item of the main dialog's colour menu at the
// moment the figure is made.
TEST_F(Factory, FigureKeepsTheColourCheckedWhenItWasMade) {
  host::testing::StartHeadlessScreen(200, 150);
  host::WNDCLASS wc;
  wc.lpfnWndProc = host::DefWindowProc;
  wc.lpszClassName = "FactoryMain";
  ASSERT_NE(host::RegisterClass(&wc), 0);
  host::HMENU bar = host::CreateMenu();
  host::HMENU colours = host::CreatePopupMenu();
  for (int id = CMD_FIRST_COLOUR; id <= CMD_LAST_COLOUR; ++id) host::AppendMenu(colours, host::MF_STRING, id, "c");
  host::AppendMenu(bar, host::MF_POPUP, colours, "&Väri");
  // Passing bar here attaches it to the window, where the colour lookup finds it through the main
  // dialog. TearDown puts the old handle back.
  appState().mainDialog =
      host::CreateWindowEx(0, "FactoryMain", "main", host::WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, 0, bar, 0, nullptr);
  ASSERT_NE(appState().mainDialog, 0);
  ASSERT_EQ(host::GetMenu(appState().mainDialog), bar);

  host::CheckMenuItem(bar, CMD_COLOUR_RED, host::MF_BYCOMMAND | host::MF_CHECKED);
  ASSERT_EQ(createFigure(CMD_CUBE, placement_), 0);
  cSateellinen* red = newest();
  // Red has to be unchecked, since the first checked item wins: with both marked, index 1 would be
  // found before blue's 4.
  host::CheckMenuItem(bar, CMD_COLOUR_RED, host::MF_BYCOMMAND | host::MF_UNCHECKED);
  host::CheckMenuItem(bar, CMD_COLOUR_BLUE, host::MF_BYCOMMAND | host::MF_CHECKED);
  ASSERT_EQ(createFigure(CMD_CUBE, placement_), 0);
  // The pen was chosen when the figure was made, so the later menu change does not reach it.
  EXPECT_EQ(red->pen, penTable().penAt(1));
  EXPECT_EQ(newest()->pen, penTable().penAt(4));
  host::testing::StopScreen();
}

}  // namespace
