// The whole program in the test's process: it runs on a headless screen
// under its own message loop, and its input comes from a replay script
// whose every line is one step of the test. A step runs when the program
// waits for input with nothing left to do or paint; it may check what the
// program shows and queue input as a user gives it, which the program then
// takes through its accelerators, dialog keys and dispatch.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/linear.h"
#include "host/replay.h"
#include "host/testing.h"
#include "host/types.h"
#include "support/screen_colours.h"

// Input of one step, in the order given.
class Input {
 public:
  explicit Input(host::replay::Context& context) : context_(context) {}

  void move(int x, int y);
  void click(int x, int y);
  void click(host::POINT screen) { click(screen.x, screen.y); }
  // The left button pressed at one point and released at the other, with
  // moves between.
  void drag(int x1, int y1, int x2, int y2);
  // Names as the replay's `key`: "Enter", "Tab", "Shift+X", "e", "Down".
  void key(const std::string& name);
  // Characters that come with no key press, as the replay's `type`.
  void type(const std::string& text);
  // The centre of a control of a dialog.
  void clickControl(host::HWND dialog, int id);
  // Chooses a command from the main dialog's menu bar with the keyboard.
  void menu(int command);

 private:
  host::replay::Context& context_;
};

using Step = std::function<void(Input&)>;

class AppSession : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the program through the steps, then lets it end; the status the
  // program ended with. Without a closing step the input simply ends.
  int run(const std::vector<Step>& steps);
};

// What the program shows, for use inside steps.
namespace session {

// The message boxes asked for so far; each is answered with OK.
const std::vector<host::testing::MessageBoxCall>& messageBoxes();

host::HWND mainDialog();
host::HWND coefficients();
host::HWND toolbar();
host::HWND source();
host::HWND image();
std::string text(host::HWND window);
std::string cellText(int row, int column);
void setCellText(int row, int column, const char* text);
// All sixteen cells, row by row.
std::vector<std::string> cellTexts();
Matrix imageMapping();
// Where a world point lies on the screen in a picture window, as its axes
// are drawn: through the window's view, without its mapping.
host::POINT screenOf(host::HWND window, const Vector& world);
std::uint32_t pixelAt(host::HWND window, const Vector& world);
bool menuChecked(int item);
// The origin of the newest figure, in the world.
Vector newestFigureOrigin();
int figureCount();

// The cells' texts of a matrix as showMatrix writes them.
std::vector<std::string> cellTextsOf(const Matrix& m);
// The window of a modal dialog that is open now.
host::HWND activeDialog();
// The colour of a control's pixel at an offset from its top-left corner.
std::uint32_t controlPixel(host::HWND dialog, int id, int dx, int dy);

}  // namespace session

// The colours the program's tests read back.
using testsupport::colours::kBlack;
using testsupport::colours::kGreen;
using testsupport::colours::kInvertedBlack;
