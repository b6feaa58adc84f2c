// A headless screen for each test, a dialog procedure that records what it
// gets and hands it to the test's handler, and the loop a program runs
// around a dialog (accelerators, then IsDialogMessage, then dispatch).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/platform.h"
#include "host/testing.h"
#include "host/testing_screen.h"
#include "support/message_log.h"
#include "support/screen_colours.h"

namespace dialogtest {

namespace screen = host::testing;

using namespace testsupport::colours;

using testsupport::LoggedMessage;

using DialogHandler = std::function<host::BOOL(host::HWND, host::UINT, host::WPARAM, host::LPARAM)>;

class DialogScreenTest : public ::testing::Test {
 public:
  static std::vector<LoggedMessage> seen;  // every message TestDialogProc got
  static DialogHandler handler;            // decides what TestDialogProc answers (FALSE without one)

 protected:
  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 480;

  void SetUp() override;
  void TearDown() override;

  // A modeless dialog of TestDialogProc, pumped until it is shown.
  host::HWND Open(const host::DialogTemplate& tmpl, host::HWND parent = 0, host::LPARAM init = 0);
  // Runs the program's loop on what is queued: the table's accelerators for
  // dialog, then IsDialogMessage(dialog), then translate and dispatch.
  // True when it met WM_QUIT.
  static bool Pump(host::HWND dialog = 0, host::HACCEL table = 0);

  std::vector<LoggedMessage> Got(host::UINT message) const;
  // The WM_COMMAND identifiers the dialog got, in order: clicks, keys and
  // menus, not the edit fields' notifications.
  std::vector<int> Commands() const;

  static host::POINT At(host::HWND hwnd, int x, int y);  // a client point on the screen
  static void ClickOn(host::HWND hwnd, int x, int y);
  static std::uint32_t Pixel(host::HWND hwnd, int x, int y);  // the screen pixel at a client point
  static bool AnyPixel(host::HWND hwnd, const host::RECT& area, std::uint32_t colour);
  static bool AnyDark(host::HWND hwnd, const host::RECT& area);
  static std::string TextOf(host::HWND hwnd);
  // A key going down or up alone, as a modifier held around other input.
  static void HoldKey(host::WORD key, bool down);

  host::UserCounts userBefore;
  host::GdiCounts gdiBefore;
};

host::BOOL TestDialogProc(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);

// The rectangle of a control inside its dialog's client area.
host::RECT ControlRect(host::HWND control);

}  // namespace dialogtest
