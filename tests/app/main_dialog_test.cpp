// The main dialog: what the program shows at start, the menu commands it
// carries out itself, and the orderly close.
#include <string>
#include <vector>

#include "app/program.h"
#include "app/resources/about.h"
#include "app/toolbar.h"
#include "app_session.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"

using namespace session;

namespace {

host::RECT windowRect(host::HWND window) {
  host::RECT r;
  host::GetWindowRect(window, &r);
  return r;
}

TEST_F(AppSession, StartShowsEveryWindowInItsPlace) {
  EXPECT_EQ(run({[](Input& in) {
              EXPECT_EQ(text(mainDialog()), "Vizorurarudidu");
              char className[32] = {};
              host::GetClassName(mainDialog(), className, sizeof className);
              EXPECT_STREQ(className, "cVecClass");
              host::WNDCLASS wc;
              ASSERT_TRUE(host::GetClassInfo(host::GetProgramInstance(), "cVecClass", &wc));
              EXPECT_NE(wc.hIcon, 0);
              EXPECT_EQ(text(source()), " Alkukuva");
              EXPECT_EQ(text(image()), "xKuva");

              // 400 x 300 dialog units of client area at 10, 30.
              const host::RECT main = windowRect(mainDialog());
              host::RECT client;
              host::GetClientRect(mainDialog(), &client);
              EXPECT_EQ(client.right, 600);
              EXPECT_EQ(client.bottom, 488);
              EXPECT_EQ(main.left, 15);
              EXPECT_EQ(main.top, 49);
              // The toolbar spans the top of the client area, the picture
              // windows share the rest, the coefficient dialog floats right.
              host::POINT origin{0, 0};
              host::ClientToScreen(mainDialog(), &origin);
              const host::RECT bar = windowRect(toolbar());
              EXPECT_EQ(bar.left, origin.x);
              EXPECT_EQ(bar.top, origin.y);
              EXPECT_EQ(bar.right - bar.left, client.right);
              EXPECT_EQ(bar.bottom - bar.top, 78);
              const host::RECT left = windowRect(source());
              const host::RECT right = windowRect(image());
              EXPECT_EQ(left.top, origin.y + 78);
              EXPECT_EQ(left.right - left.left, client.right / 2);
              EXPECT_EQ(right.left, origin.x + client.right / 2);
              EXPECT_EQ(left.bottom, origin.y + client.bottom);
              EXPECT_EQ(windowRect(coefficients()).left, client.right + 30);
              EXPECT_GE(windowRect(coefficients()).left, main.right);

              const ApplicationState& state = appState();
              EXPECT_EQ(state.currentDimension, 2);
              EXPECT_EQ(state.placementMode, 1);
              EXPECT_EQ(state.currentTool, CMD_CUBE);
              EXPECT_EQ(state.firstPlacementPoint, UNSET_POINT);
              // Every kind but the free line has a cursor, the spirals one between them.
              const auto cursorOf = [&](int tool) { return state.figureCursors[tool - CMD_FIRST_TOOL]; };
              for (int tool = CMD_FIRST_TOOL; tool < CMD_FREE_LINE; ++tool) EXPECT_NE(cursorOf(tool), 0) << tool;
              EXPECT_EQ(cursorOf(CMD_Y_SPIRAL), cursorOf(CMD_Z_SPIRAL));
              EXPECT_EQ(cursorOf(CMD_FREE_LINE), 0);
              EXPECT_TRUE(menuChecked(CMD_COLOUR_GREEN));
              EXPECT_FALSE(menuChecked(CMD_GRID));
              in.key("l");
            }}),
            0);
}

// The size a real window is zoomed to fit is the one the program shows.
TEST_F(AppSession, TheStartLayoutIsTheMainDialogWithTheLargestCoefficientDialog) {
  EXPECT_EQ(run({[](Input& in) { in.menu(CMD_DIMENSION_4); },
                 [](Input&) {
                   const host::RECT main = windowRect(mainDialog());
                   const host::RECT cells = windowRect(coefficients());
                   EXPECT_EQ(std::max(main.right, cells.right), START_LAYOUT_WIDTH);
                   EXPECT_EQ(std::max(main.bottom, cells.bottom), START_LAYOUT_HEIGHT);
                 }}),
            0);
}

TEST_F(AppSession, TranslationIsRefusedInThePlaneOnly) {
  EXPECT_EQ(run({
                [](Input& in) { in.menu(CMD_TRANSLATION_DIALOG); },
                [](Input& in) {
                  ASSERT_EQ(messageBoxes().size(), 1u);
                  EXPECT_EQ(messageBoxes()[0].text, "Tasossa ei voi siirtää!");
                  EXPECT_EQ(messageBoxes()[0].caption, "Vizorurarudidu");
                  EXPECT_EQ(messageBoxes()[0].owner, mainDialog());
                  EXPECT_EQ(host::GetActiveWindow(), mainDialog()) << "no dialog opened";
                  in.menu(CMD_DIMENSION_3);
                  in.menu(CMD_TRANSLATION_DIALOG);
                },
                [](Input& in) {
                  EXPECT_EQ(text(activeDialog()), "Siirto");
                  EXPECT_EQ(messageBoxes().size(), 1u);
                  in.key("Esc");
                },
                [](Input& in) {
                  EXPECT_EQ(host::GetActiveWindow(), mainDialog());
                  in.key("l");
                },
            }),
            0);
}

// One check mark among the colours; the toolbar's colour button shows it.
TEST_F(AppSession, ColourMenuMovesTheSingleCheckMark) {
  auto onlyChecked = [](int item) {
    for (int id = CMD_FIRST_COLOUR; id <= CMD_LAST_COLOUR; ++id) EXPECT_EQ(menuChecked(id), id == item) << id;
  };
  EXPECT_EQ(run({
                [](Input& in) { in.menu(CMD_COLOUR_BLUE); },
                [&](Input& in) {
                  onlyChecked(CMD_COLOUR_BLUE);
                  in.menu(CMD_COLOUR_BLUE);
                },
                [&](Input& in) {
                  onlyChecked(CMD_COLOUR_BLUE);
                  // A figure made now is blue; the one before keeps its colour.
                  in.click(screenOf(source(), Vector(2, 1.5, 0, 1)));
                },
                [&](Input& in) {
                  const Vector origin = newestFigureOrigin();
                  EXPECT_EQ(pixelAt(source(), Vector(origin.x() + 0.5, origin.y(), 0, 1)), 0x0000FFu);
                  in.key("l");
                },
            }),
            0);
}

// The grid is the check mark of "Näkyy"; both windows follow it.
TEST_F(AppSession, GridSwitchesOnAndOffInBothWindows) {
  const Vector onGridLine(1, 0.5, 0, 1);
  constexpr std::uint32_t GRID = 0x505050;
  EXPECT_EQ(run({
                [&](Input& in) {
                  EXPECT_EQ(pixelAt(source(), onGridLine), kBlack);
                  EXPECT_EQ(pixelAt(image(), onGridLine), kBlack);
                  in.menu(CMD_GRID);
                },
                [&](Input& in) {
                  EXPECT_TRUE(menuChecked(CMD_GRID));
                  EXPECT_EQ(pixelAt(source(), onGridLine), GRID);
                  EXPECT_EQ(pixelAt(image(), onGridLine), GRID);
                  in.menu(CMD_GRID);
                },
                [&](Input& in) {
                  EXPECT_FALSE(menuChecked(CMD_GRID));
                  EXPECT_EQ(pixelAt(source(), onGridLine), kBlack);
                  EXPECT_EQ(pixelAt(image(), onGridLine), kBlack);
                  in.key("l");
                },
            }),
            0);
}

TEST_F(AppSession, AboutTellsWhatTheProgramIs) {
  EXPECT_EQ(run({
                [](Input& in) { in.menu(CMD_ABOUT); },
                [](Input& in) {
                  ASSERT_EQ(messageBoxes().size(), 1u);
                  EXPECT_EQ(messageBoxes()[0].text, ABOUT_TEXT);
                  EXPECT_EQ(messageBoxes()[0].caption, "Vizorurarudidu");
                  EXPECT_EQ(messageBoxes()[0].type, host::MB_OK);
                  in.key("l");
                },
            }),
            0);
}

// Closing in the middle of a placement deletes the half-placed figure and
// every resource of the main dialog, and ends the loop: the steps after
// the close never run.
TEST_F(AppSession, CloseWithAFigureHalfPlaced) {
  bool ranAfterClose = false;
  EXPECT_EQ(run({
                [](Input& in) {
                  in.clickControl(toolbar(), CMD_TWO_POINTS);
                  in.click(screenOf(source(), Vector(-3, -3, 0, 1)));
                },
                [](Input& in) {
                  EXPECT_NE(appState().previewFigure, nullptr);
                  in.key("l");
                },
                [&](Input&) { ranAfterClose = true; },
            }),
            0);
  EXPECT_FALSE(ranAfterClose);
  EXPECT_EQ(appState().previewFigure, nullptr);
  for (int i = 0; i < BUTTON_RECORDS; ++i) EXPECT_EQ(buttonBitmaps()[i].up, 0) << i;
  for (int i = 0; i < COLOUR_RECORDS; ++i) EXPECT_EQ(colourBitmaps()[i].bitmap, 0) << i;
  for (host::HCURSOR cursor : appState().figureCursors) EXPECT_EQ(cursor, 0);
}

// The menu's "Lopeta" and the system menu's Sulje (chosen by the mouse, by
// Alt+Space and its letter, or by a double-click on its box) end the
// program the same way as the key.
TEST_F(AppSession, CloseFromTheMenuAndTheSystemMenu) {
  const auto systemBox = [] {
    const host::RECT frame = windowRect(mainDialog());
    return host::POINT{frame.left + 12, frame.top + 13};
  };
  const std::vector<std::pair<const char*, Step>> ways = {
      {"menu", [](Input& in) { in.menu(CMD_QUIT); }},
      {"system menu by the mouse",
       [=](Input& in) {
         in.click(systemBox());
         // Sulje, the last item, under the box.
         const host::POINT box = systemBox();
         in.click(box.x + 10, box.y + 7 + 5 * 18 + 6 + 9);
       }},
      {"system menu by the keyboard",
       [](Input& in) {
         in.key("Alt+Space");
         in.key("L");
       }},
      {"double-click on the box",
       [=](Input& in) {
         in.click(systemBox());
         in.click(systemBox());
       }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    bool ranAfterClose = false;
    EXPECT_EQ(run({close, [&](Input&) { ranAfterClose = true; }}), 0);
    EXPECT_FALSE(ranAfterClose);
  }
}

}  // namespace
