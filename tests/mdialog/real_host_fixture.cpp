/*
 * Builds three dialogs, an accelerator table and two bitmaps in memory and registers them as
 * resources, so that tests can load them by name. SetUp puts the framework on the host's window
 * system, empties it, starts a screen and registers the resources; TearDown undoes this and
 * compares the bitmap count with the one taken at the start. The helpers at the end stand in for a
 * user: they type keys, read a field and find the point to click.
 */
#include "real_host_fixture.h"

#include <cctype>
#include <vector>

#include "host/gdi.h"
#include "host/messages.h"
#include "host/resources.h"
#include "mdialog/detail.h"
#include "mdialog/platform.h"
#include "mdialog/testing.h"

namespace mdtest {
namespace {

using namespace host;

// The edit field stands before the button, which makes it the first tab stop and so the one that
// gets the focus when the dialog opens.
DialogTemplate noteDialog() {
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
  t.x = 10, t.y = 10, t.cx = 120, t.cy = 50;
  t.caption = "Muistio";
  t.controls = {{CLASS_EDIT, "", EDIT_ID, 5, 5, 110, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
                {CLASS_BUTTON, "OK", IDOK, 40, 28, 40, 14, WS_TABSTOP | BS_DEFPUSHBUTTON}};
  return t;
}

// Unlike the note dialog it has no WS_VISIBLE, so its procedure can end it during WM_INITDIALOG
// before it has appeared.
DialogTemplate questionDialog() {
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  t.x = 20, t.y = 20, t.cx = 100, t.cy = 40;
  t.caption = "Kysymys";
  t.controls = {{CLASS_BUTTON, "&Valmis", DONE_ID, 25, 12, 50, 14, WS_TABSTOP | BS_PUSHBUTTON}};
  return t;
}

// Like the program's main dialog: a private class, shown by the start.
DialogTemplate mainDialog() {
  DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.x = 0, t.y = 0, t.cx = 120, t.cy = 30;
  t.caption = "Paa";
  t.className = MAIN_CLASS;
  t.controls = {{CLASS_EDIT, "", EDIT_ID, 5, 5, 110, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL}};
  return t;
}

// Pixels are appended row by row, so y has to be the outer loop.
BitmapTemplate tileBitmap() {
  BitmapTemplate b{TILE_SIZE, TILE_SIZE, {}};
  for (int y = 0; y < TILE_SIZE; ++y) {
    for (int x = 0; x < TILE_SIZE; ++x) b.pixels.push_back(tilePixel(x, y));
  }
  return b;
}

// The entries point at the templates, so both are static and outlive every test that registers
// them.
const std::vector<ResourceEntry>* testResources() {
  static const DialogTemplate note = noteDialog();
  static const DialogTemplate question = questionDialog();
  static const DialogTemplate main = mainDialog();
  static const AcceleratorTemplate keys{{{0, 'e', E_COMMAND}}};
  static const BitmapTemplate tile = tileBitmap();
  static const BitmapTemplate quad{2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00}};
  static const std::vector<ResourceEntry> entries = {
      {RT_DIALOG, NOTE_DIALOG, &note},     {RT_DIALOG, QUESTION_DIALOG, &question}, {RT_DIALOG, MAIN_DIALOG, &main},
      {RT_ACCELERATOR, KEYS_TABLE, &keys}, {RT_BITMAP, TILE_BITMAP, &tile},         {RT_BITMAP, QUAD_BITMAP, &quad},
  };
  return &entries;
}

}  // namespace

// x goes into the red byte and y into the green: x 59, y 10 gives 0x3B0A40. Coordinates must stay
// below 256 or they would run into the next byte; the tile ends at 59.
std::uint32_t tilePixel(int x, int y) { return static_cast<std::uint32_t>((x << 16) | (y << 8) | 0x40); }

void RealHost::SetUp() {
  mdialog::setPlatform(mdialog::hostPlatform());
  mdialog::testing::reset();
  host::testing::StartHeadlessScreen(SCREEN_WIDTH, SCREEN_HEIGHT);
  instance = RegisterResources(testResources());
  // As the start of the program would: dialogs without an owner come from
  // the program's instance.
  mdialog::detail::rememberInstance(instance);
  // Taken last, so bitmaps that exist once the screen is up don't count as leaks in TearDown.
  bitmapsBefore = GetGdiCounts().bitmaps;
}

void RealHost::TearDown() {
  // Dialogs are closed while the screen still runs, and the bitmaps are counted after everything
  // has been released.
  MDialogCloseAll();
  mdialog::testing::reset();
  host::testing::StopScreen();
  EXPECT_EQ(GetGdiCounts().bitmaps, bitmapsBefore) << "every bitmap given back";
}

void typeKeys(const std::string& ascii) {
  for (char c : ascii) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '-') {
      host::testing::PressKey(VK_OEM_MINUS, U'-');
      continue;
    }
    // The key code is the capital in both cases and the shift state tells them apart: 'E' is key
    // 'E' with MOD_SHIFT, 'e' the same key without it.
    const WORD key = static_cast<WORD>(std::toupper(u));
    host::testing::PressKey(key, static_cast<char32_t>(u), std::isupper(u) ? MOD_SHIFT : 0);
  }
}

std::string itemText(HWND dialog, int id) {
  // Text is cut to 127 characters and the terminating zero.
  char buffer[128] = {};
  GetDlgItemText(dialog, id, buffer, sizeof buffer);
  return buffer;
}

POINT centreOf(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace mdtest
