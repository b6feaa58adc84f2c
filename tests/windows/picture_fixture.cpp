/*
 * Builds a small copy of the program's surroundings for two real picture windows on a headless
 * screen, and takes it down after the test. SetUp saves the shared application state, starts the
 * screen, brings state, pens and figure list to a known condition and then creates the windows.
 * The helpers turn world points into screen positions through the window's own view, put in mouse
 * input or commands, and pump messages so that the paintings are done before a test reads pixels.
 * TearDown goes in an order where users leave before what they use.
 */
#include "picture_fixture.h"

#include <cstdio>

#include "core/command_ids.h"
#include "figures/figure.h"
#include "figures/figure_list.h"
#include "figures/pens.h"
#include "host/gdi.h"
#include "host/messages.h"
#include "host/testing.h"
#include "host/testing_screen.h"
#include "host/user.h"
#include "view/projection.h"
#include "view/window_set.h"
#include "windows/picture_window.h"
#include "windows/preview_screen.h"

namespace {

constexpr int PARENT_WIDTH = 800;
constexpr int PARENT_HEIGHT = 600;

// For a child window the menu argument of CreateWindowEx carries the control id; SetDlgItemText
// and GetDlgItemText find the depth field by it.
host::HWND createChild(const char* className, const char* text, host::HWND parent, int id, int x, int y, int w, int h) {
  return host::CreateWindowEx(0, className, text, host::WS_CHILD | host::WS_VISIBLE, x, y, w, h, parent,
                              static_cast<host::HMENU>(id), 0, nullptr);
}

// Messages go straight to the default procedure, so a window of such a class has a gray background
// and answers no commands.
void registerPlain(const char* name) {
  host::WNDCLASS wc;
  wc.lpfnWndProc = host::DefWindowProc;
  wc.hbrBackground = host::GetStockObject(host::GRAY_BRUSH);
  wc.lpszClassName = name;
  host::RegisterClass(&wc);
}

// The popups belong to the bar once appended, so destroying the bar destroys them too. Lookups by
// command search submenus as well, which lets the tests change the grid mark through the bar.
host::HMENU makeMenu() {
  host::HMENU bar = host::CreateMenu();
  host::HMENU grid = host::CreatePopupMenu();
  host::AppendMenu(grid, host::MF_STRING, CMD_GRID, "&Näkyy");
  host::AppendMenu(bar, host::MF_POPUP, grid, "V&erkko");
  host::HMENU colours = host::CreatePopupMenu();
  for (int id = CMD_FIRST_COLOUR; id <= CMD_LAST_COLOUR; ++id) host::AppendMenu(colours, host::MF_STRING, id, "c");
  // The tests look for clicked cubes in green.
  host::CheckMenuItem(colours, CMD_COLOUR_GREEN, host::MF_BYCOMMAND | host::MF_CHECKED);
  host::AppendMenu(bar, host::MF_POPUP, colours, "&Väri");
  return bar;
}

}  // namespace

void PictureWindows::SetUp() {
  // Comes first, before anything below writes to the state, so that TearDown can put the old
  // values back.
  saved_ = appState();
  host::testing::StartHeadlessScreen(SCREEN_WIDTH, SCREEN_HEIGHT);
  // Answers a message box with OK on the spot; clearing the recorded calls lets a test count from
  // zero.
  host::testing::SetMessageBoxObserver([](const host::testing::MessageBoxCall&) { return host::IDOK; });
  host::testing::ClearMessageBoxCalls();
  penTable().makePens();
  figureList().clearFigures();
  forgetShownPreview();

  ApplicationState& state = appState();
  state.currentDimension = 2;
  // In this mode one click with the cube tool finishes a cube.
  state.placementMode = 1;
  state.currentTool = CMD_CUBE;
  state.pointsTaken = 0;
  state.previewActive = 0;
  state.firstPlacementPoint = UNSET_POINT;
  state.secondPlacementPoint = UNSET_POINT;
  state.previewFigure = nullptr;
  state.abortPaint = 0;
  state.cellRect = host::RECT{0, 0, 40, 20};

  registerPlain("VektraTestMain");
  registerPlain("VektraTestPart");
  menu_ = makeMenu();
  parent_ = host::CreateWindowEx(0, "VektraTestMain", "Vizorurarudidu", host::WS_POPUP | host::WS_VISIBLE, 0, 0,
                                 PARENT_WIDTH, PARENT_HEIGHT, 0, menu_, 0, nullptr);
  // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
  ASSERT_NE(parent_, 0);
  state.mainDialog = parent_;
  toolbar_ = createChild("VektraTestPart", "", parent_, 1, 0, 0, PARENT_WIDTH, 78);
  depthField_ = createChild("VektraTestPart", "1", toolbar_, ID_Z_COORDINATE, 300, 10, 60, 20);
  state.toolbarDialog = toolbar_;
  state.coefficientDialog = 0;

  const host::HINSTANCE instance = host::GetProgramInstance();
  // The first character of a title is the active mark: x for the active window, a space for the
  // other. The image starts active.
  ASSERT_EQ(addPictureWindow(windowSet(), 0, parent_, instance, 0, " Alkukuva", "LinAlkuClass", KUVAWNDPROC), 0);
  ASSERT_EQ(addPictureWindow(windowSet(), 1, parent_, instance, 1, "xKuva", "LinKuvaClass", KUVAWNDPROC), 0);
  // Lets the first paintings finish, so that a test may take a snapshot at once.
  settle();
}

void PictureWindows::TearDown() {
  ApplicationState& state = appState();
  // A placement left half done still has its preview; deleting null does nothing.
  delete state.previewFigure;
  state.previewFigure = nullptr;
  // The screen stops while the views still exist. Figures are cleared before the pens they were
  // made with, and the saved state comes back last, after the writes to it here.
  host::testing::StopScreen();
  if (menu_ != 0) host::DestroyMenu(menu_);
  clearWindowSet(windowSet());
  figureList().clearFigures();
  forgetShownPreview();
  penTable().deletePens();
  host::testing::SetMessageBoxObserver(nullptr);
  appState() = saved_;
}

host::HWND PictureWindows::source() { return windowOfIndex(windowSet(), SOURCE_WINDOW_SLOT); }
host::HWND PictureWindows::image() { return windowOfIndex(windowSet(), IMAGE_WINDOW_SLOT); }

// Expects one of the two picture windows. The reference is to the live view, so a test can change
// its matrices and scale in place.
cMuunnettuIkkuna& PictureWindows::viewOf(host::HWND window) {
  cMuunnettuIkkuna* view = findView(windowSet(), window);
  EXPECT_NE(view, nullptr);
  return *view;
}

// projectPoint gives client pixels and ClientToScreen adds where the window lies now, so the
// result is stale once the window moves or its view changes.
host::POINT PictureWindows::screenOf(host::HWND window, const Vector& world) {
  const Pixel p = projectPoint(viewOf(window), world);
  host::POINT screen{p.x, p.y};
  host::ClientToScreen(window, &screen);
  return screen;
}

void PictureWindows::clickAt(host::HWND window, double x, double y) {
  const host::POINT p = screenOf(window, Vector(x, y, 0, 1));
  host::testing::Click(p.x, p.y);
  settle();
}

void PictureWindows::moveTo(host::HWND window, double x, double y) {
  const host::POINT p = screenOf(window, Vector(x, y, 0, 1));
  host::testing::MoveMouse(p.x, p.y);
  settle();
}

void PictureWindows::settle() { host::testing::PumpUntilIdle(); }

// Reads the screen itself, so anything covering the window is in the picture. Pixel (x, y) lands
// at index y * width + x, which differences relies on.
std::vector<std::uint32_t> PictureWindows::snapshot(host::HWND window) {
  host::RECT client;
  host::GetClientRect(window, &client);
  host::POINT origin{0, 0};
  host::ClientToScreen(window, &origin);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) pixels.push_back(host::testing::ScreenPixel(origin.x + x, origin.y + y));
  }
  return pixels;
}

std::vector<std::uint32_t> PictureWindows::freshPicture(host::HWND window) {
  host::InvalidateRect(window, nullptr, host::TRUE);
  settle();
  return snapshot(window);
}

std::uint32_t PictureWindows::pixelAt(host::HWND window, const Vector& world) {
  const host::POINT p = screenOf(window, world);
  return host::testing::ScreenPixel(p.x, p.y);
}

void PictureWindows::setDepthText(const char* text) {
  host::SetDlgItemText(appState().toolbarDialog, ID_Z_COORDINATE, text);
}

std::string PictureWindows::depthText() {
  // Text past 63 characters is cut off.
  char text[64] = {};
  host::GetDlgItemText(appState().toolbarDialog, ID_Z_COORDINATE, text, sizeof text);
  return text;
}

void PictureWindows::command(host::HWND window, int id) {
  // Sent, not posted, so the window has handled the command before settle lets the result be
  // painted.
  host::SendMessage(window, host::WM_COMMAND, static_cast<host::WPARAM>(id), 0);
  settle();
}

// Turns an index back into client coordinates: with a width of 200, index 405 is (5, 2). The
// window must still have the size it had when the pictures were taken.
std::string differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, host::HWND window) {
  if (a.size() != b.size()) return "the pictures differ in size";
  host::RECT client;
  host::GetClientRect(window, &client);
  std::string text;
  int shown = 0;
  int count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    ++count;
    // Differences past the eighth are counted but not listed.
    if (shown++ >= 8) continue;
    char line[80];
    std::snprintf(line, sizeof line, " (%d, %d): %06X vs %06X", static_cast<int>(i % client.right),
                  static_cast<int>(i / client.right), a[i], b[i]);
    text += line;
  }
  return std::to_string(count) + " pixels differ:" + text;
}
