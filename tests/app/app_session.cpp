/*
 * Runs a list of test steps inside the program by way of its replay input. AppSession::run writes
 * a script with one numbered step command a line, points running at the steps and starts the host;
 * for such a line runStep looks the step up by number and hands it an Input that queues events on
 * the replay context. The session functions read what the program then shows from its shared state
 * and windows. SetUp and TearDown clear that state around a session.
 */
#include "app_session.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/cell_number.h"
#include "app/program.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/figure.h"
#include "figures/figure_list.h"
#include "host/messages.h"
#include "host/platform.h"
#include "host/testing_screen.h"
#include "host/user.h"
#include "mdialog/testing.h"
#include "view/projection.h"
#include "view/window_set.h"
#include "windows/preview_screen.h"

namespace {

// Points at run's local copy, and only during RunHost; when null, runStep reports an error.
std::vector<Step>* running = nullptr;

bool runStep(const std::vector<std::string>& words, const std::string&, host::replay::Context& context,
             std::string* error) {
  std::size_t index = 0;
  if (running == nullptr || words.size() != 2 || std::sscanf(words[1].c_str(), "%zu", &index) != 1 ||
      index >= running->size()) {
    *error = "no such step";
    return false;
  }
  Input input(context);
  (*running)[index](input);
  // A failed ASSERT leaves only the step itself, so the command still succeeds and the test
  // framework keeps the failure.
  return true;
}

}  // namespace

void Input::move(int x, int y) { context_.Input(host::MouseEvent(host::InputEvent::Type::MouseMove, x, y)); }

void Input::click(int x, int y) {
  move(x, y);
  context_.Input(host::MouseEvent(host::InputEvent::Type::MouseDown, x, y));
  context_.Input(host::MouseEvent(host::InputEvent::Type::MouseUp, x, y));
}

void Input::drag(int x1, int y1, int x2, int y2) {
  move(x1, y1);
  context_.Input(host::MouseEvent(host::InputEvent::Type::MouseDown, x1, y1));
  constexpr int steps = 4;
  // Multiplying before dividing makes the last move land exactly on the end point: x from 10 to 20
  // gives 12, 15, 17, 20.
  for (int i = 1; i <= steps; ++i) move(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
  context_.Input(host::MouseEvent(host::InputEvent::Type::MouseUp, x2, y2));
}

void Input::key(const std::string& name) {
  std::vector<host::InputEvent> events;
  // An unknown name fails here and leaves this method, so no event is queued.
  ASSERT_TRUE(host::replay::KeyEvents(name, &events)) << name;
  for (const host::InputEvent& e : events) context_.Input(e);
}

void Input::type(const std::string& text) { context_.Input(host::TextEvent(text)); }

void Input::clickControl(host::HWND dialog, int id) {
  host::RECT r;
  ASSERT_TRUE(host::GetWindowRect(host::GetDlgItem(dialog, id), &r)) << "control " << id;
  click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Through the menu bar with the keyboard: Alt with the first popup's
// letter opens it, Right goes on to the popup that holds the item, Down to
// the item, and Enter chooses it.
void Input::menu(int command) {
  // The item's position in the live menu decides the key presses: the third item of the second
  // popup takes Alt+T, Right, Down, Down, Enter.
  const host::HMENU bar = host::GetMenu(session::mainDialog());
  for (int popup = 0; popup < host::GetMenuItemCount(bar); ++popup) {
    const host::HMENU items = host::GetSubMenu(bar, popup);
    for (int item = 0; item < host::GetMenuItemCount(items); ++item) {
      if (host::GetMenuItemID(items, item) != static_cast<host::UINT>(command)) continue;
      key("Alt+T");
      for (int i = 0; i < popup; ++i) key("Right");
      for (int i = 0; i < item; ++i) key("Down");
      key("Enter");
      return;
    }
  }
  ADD_FAILURE() << "no menu item " << command;
}

void AppSession::SetUp() {
  // SetUp runs again for each test, and some tests call it themselves, but the static makes the
  // command register once a process.
  static const bool registered = [] {
    host::replay::RegisterCommand("step", runStep);
    return true;
  }();
  (void)registered;
  mdialog::testing::reset();
  forgetShownPreview();
  host::testing::ClearMessageBoxCalls();
  // Answered at once, so no box waits for a user; a null observer brings back real boxes.
  host::testing::SetMessageBoxObserver([](const host::testing::MessageBoxCall&) { return host::IDOK; });
}

void AppSession::TearDown() {
  host::testing::SetMessageBoxObserver(nullptr);
  mdialog::testing::reset();
  ApplicationState& state = appState();
  // A session whose input ended with a figure half placed never closed.
  delete state.previewFigure;
  // Comes after the delete, since it overwrites the pointer to the preview.
  state = ApplicationState{};
}

int AppSession::run(const std::vector<Step>& steps) {
  // Tests of this program may run side by side, each in its own process.
  const std::string path = testing::TempDir() + "vektra_session_" + std::to_string(getpid()) + ".replay";
  {
    // The block closes the stream, so the script is written out before the host reads it.
    std::ofstream script(path);
    for (std::size_t i = 0; i < steps.size(); ++i) script << "step " << i << "\n";
  }
  std::vector<Step> copy = steps;
  running = &copy;
  host::HostOptions options;
  options.headless = true;
  options.replay = path;
  const int status = host::RunHost(options, vektraProgram);
  // Cleared before copy goes out of scope, so no later command can reach freed steps.
  running = nullptr;
  std::remove(path.c_str());
  return status;
}

namespace session {

const std::vector<host::testing::MessageBoxCall>& messageBoxes() { return host::testing::MessageBoxCalls(); }

host::HWND mainDialog() { return appState().mainDialog; }
host::HWND coefficients() { return appState().coefficientDialog; }
host::HWND toolbar() { return appState().toolbarDialog; }
host::HWND source() { return windowOfIndex(windowSet(), SOURCE_WINDOW_SLOT); }
host::HWND image() { return windowOfIndex(windowSet(), IMAGE_WINDOW_SLOT); }

std::string text(host::HWND window) {
  char buffer[256] = {};
  host::GetWindowText(window, buffer, sizeof buffer);
  return buffer;
}

std::string cellText(int row, int column) {
  char buffer[64] = {};
  host::GetDlgItemText(coefficients(), cellId(row, column), buffer, sizeof buffer);
  return buffer;
}

void setCellText(int row, int column, const char* text) {
  host::SetDlgItemText(coefficients(), cellId(row, column), text);
}

// Same order as cellTextsOf, so the two lists can be compared directly.
std::vector<std::string> cellTexts() {
  std::vector<std::string> texts;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) texts.push_back(cellText(row, column));
  }
  return texts;
}

Matrix imageMapping() {
  const cMuunnettuIkkuna* view = findView(windowSet(), image());
  // EXPECT rather than ASSERT, whose bare return does not compile in a function with a result; a
  // missing view gives the identity.
  EXPECT_NE(view, nullptr);
  return view != nullptr ? view->mappingMatrix : Matrix::identity();
}

host::POINT screenOf(host::HWND window, const Vector& world) {
  const cMuunnettuIkkuna* found = findView(windowSet(), window);
  EXPECT_NE(found, nullptr);
  if (found == nullptr) return {};
  // Works on a copy, so that dropping the mapping leaves the window's own view as it was.
  cMuunnettuIkkuna view = *found;
  view.mappingMatrix.setIdentity();
  const Pixel p = projectPoint(view, world);
  host::POINT screen{p.x, p.y};
  host::ClientToScreen(window, &screen);
  return screen;
}

std::uint32_t pixelAt(host::HWND window, const Vector& world) {
  const host::POINT p = screenOf(window, world);
  return host::testing::ScreenPixel(p.x, p.y);
}

// Compares the whole state, so other flags beside the check mark give false.
bool menuChecked(int item) {
  return host::GetMenuState(host::GetMenu(mainDialog()), item, host::MF_BYCOMMAND) == host::MF_CHECKED;
}

Vector newestFigureOrigin() {
  const cPiirrettava_objekti* f = figureList().lastFigure();
  EXPECT_NE(f, nullptr);
  return f != nullptr ? f->matrix.column(3) : Vector();
}

int figureCount() { return figureList().count(); }

// Rounds through formatNumber as the cells do, so 0.123456789 becomes "0.123457".
std::vector<std::string> cellTextsOf(const Matrix& m) {
  std::vector<std::string> texts;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) texts.push_back(formatNumber(m[row][column]));
  }
  return texts;
}

host::HWND activeDialog() { return host::GetActiveWindow(); }

std::uint32_t controlPixel(host::HWND dialog, int id, int dx, int dy) {
  host::RECT r;
  host::GetWindowRect(host::GetDlgItem(dialog, id), &r);
  return host::testing::ScreenPixel(r.left + dx, r.top + dy);
}

}  // namespace session
