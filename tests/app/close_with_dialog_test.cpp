// Ending the program while one of its dialogs is open. A modal dialog or
// message box keeps the main dialog disabled: its system menu and menu do
// nothing then, while Alt+F4 and closing the whole screen close the dialog
// first. Once it is gone the same way ends the program, in order; and the
// program also ends cleanly when its input simply stops.
#include <string>
#include <vector>

#include "app/toolbar.h"
#include "app_session.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/presenter.h"
#include "host/testing.h"
#include "host/testing_screen.h"
#include "host/user.h"

using namespace session;

namespace {

host::RECT mainFrame() {
  host::RECT frame;
  host::GetWindowRect(mainDialog(), &frame);
  return frame;
}

// A double-click on the system-menu box closes as its menu's Sulje does.
void doubleClickSystemBox(Input& in) {
  in.click(mainFrame().left + 12, mainFrame().top + 13);
  in.click(mainFrame().left + 12, mainFrame().top + 13);
}

// "Tiedosto", the menu that holds "Lopeta".
void clickFileMenu(Input& in) { in.click(mainFrame().left + 31, mainFrame().top + 33); }

// As the window of the screen's close box asks: the injected event is taken
// with the input of the step, which needs some of its own to run.
void closeScreen(Input& in) {
  host::testing::Inject(host::CloseScreenEvent());
  in.move(0, 0);
}

struct Opening {
  const char* name;
  Step open;
};

struct Way {
  const char* name;
  Step tryWithDialogOpen;
  bool closesTheDialog;
  Step endProgram;
};

const std::vector<Opening>& modalOpenings() {
  static const std::vector<Opening> openings = {
      {"rotation", [](Input& in) { in.menu(CMD_ROTATION_DIALOG); }},
      {"translation",
       [](Input& in) {
         in.menu(CMD_DIMENSION_3);
         in.menu(CMD_TRANSLATION_DIALOG);
       }},
      {"shear", [](Input& in) { in.menu(CMD_SHEAR_DIALOG); }},
      {"About", [](Input& in) { in.menu(CMD_ABOUT); }},
      {"refusal", [](Input& in) { in.menu(CMD_TRANSLATION_DIALOG); }},
  };
  return openings;
}

const std::vector<Way>& ways() {
  static const std::vector<Way> all = {
      {"system-menu box", doubleClickSystemBox, false, doubleClickSystemBox},
      {"menu", clickFileMenu, false, [](Input& in) { in.menu(CMD_QUIT); }},
      {"Alt+F4", [](Input& in) { in.key("Alt+F4"); }, true, [](Input& in) { in.key("Alt+F4"); }},
      {"screen", closeScreen, true, closeScreen},
  };
  return all;
}

// What the main dialog's close releases.
void expectReleased() {
  EXPECT_EQ(appState().previewFigure, nullptr);
  for (int i = 0; i < BUTTON_RECORDS; ++i) EXPECT_EQ(buttonBitmaps()[i].up, 0) << i;
  for (host::HCURSOR cursor : appState().figureCursors) EXPECT_EQ(cursor, 0);
}

class CloseWithDialog : public AppSession {
 protected:
  // Real message boxes, which hold the program in their own loop.
  void SetUp() override {
    AppSession::SetUp();
    host::testing::SetMessageBoxObserver(nullptr);
  }
};

TEST_F(CloseWithDialog, ModalDialogFirstThenTheProgram) {
  for (const Opening& opening : modalOpenings()) {
    for (const Way& way : ways()) {
      SCOPED_TRACE(std::string(opening.name) + " / " + way.name);
      host::HWND dialog = 0;
      bool ranAfterEnd = false;
      const int status = run({
          [&](Input& in) {
            // A figure half placed, whose preview the close must delete.
            in.clickControl(toolbar(), CMD_TWO_POINTS);
            in.click(screenOf(source(), Vector(-3, -3, 0, 1)));
          },
          opening.open,
          [&](Input& in) {
            dialog = activeDialog();
            ASSERT_NE(dialog, mainDialog()) << "the dialog is open";
            EXPECT_FALSE(host::IsWindowEnabled(mainDialog()));
            way.tryWithDialogOpen(in);
          },
          [&](Input& in) {
            EXPECT_EQ(host::IsWindow(dialog) == 0, way.closesTheDialog);
            EXPECT_NE(appState().previewFigure, nullptr) << "the program still runs";
            if (!way.closesTheDialog) in.key("Esc");
          },
          [&](Input& in) {
            EXPECT_EQ(activeDialog(), mainDialog());
            way.endProgram(in);
          },
          [&](Input&) { ranAfterEnd = true; },
      });
      EXPECT_EQ(status, 0);
      EXPECT_FALSE(ranAfterEnd);
      expectReleased();
      TearDown();
      SetUp();
    }
  }
}

// The help viewer is no modal dialog: every way reaches the main dialog at
// once, and its close takes the viewer with it.
TEST_F(CloseWithDialog, HelpViewerGoesWithTheProgram) {
  const std::vector<std::pair<const char*, Step>> endings = {
      {"system-menu box", doubleClickSystemBox},
      {"menu", [](Input& in) { in.menu(CMD_QUIT); }},
      {"screen", closeScreen},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    bool ranAfterEnd = false;
    EXPECT_EQ(run({
                  [](Input& in) { in.menu(CMD_HELP); },
                  [&](Input& in) {
                    EXPECT_NE(activeDialog(), mainDialog()) << "the viewer is open";
                    in.click(mainFrame().left + 200, mainFrame().top + 10);
                    end(in);
                  },
                  [&](Input&) { ranAfterEnd = true; },
              }),
              0);
    EXPECT_FALSE(ranAfterEnd);
    expectReleased();
    TearDown();
    SetUp();
  }
}

// The input stops with a dialog still open: every loop the program runs is
// told to end, the dialog's and the main one's.
TEST_F(CloseWithDialog, InputEndsWithTheDialogOpen) {
  std::vector<Opening> openings = modalOpenings();
  openings.push_back({"help", [](Input& in) { in.menu(CMD_HELP); }});
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.name);
    EXPECT_EQ(run({opening.open, [](Input&) { EXPECT_NE(activeDialog(), mainDialog()); }}), 0);
    TearDown();
    SetUp();
  }
}

}  // namespace
