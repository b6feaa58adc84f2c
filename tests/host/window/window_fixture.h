// A headless screen for each test, one window class whose procedure logs
// every message and hands it to the test's handler (or DefWindowProc).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/host.h"
#include "host/platform.h"
#include "host/testing_screen.h"
#include "support/message_log.h"
#include "support/screen_colours.h"

namespace windowtest {

namespace screen = host::testing;

using namespace testsupport::colours;

using testsupport::LoggedMessage;

using Handler = std::function<host::LRESULT(host::HWND, host::UINT, host::WPARAM, host::LPARAM)>;

class WindowTest : public ::testing::Test {
 public:
  static Handler handler;
  static std::vector<LoggedMessage> log;

 protected:
  static constexpr int kScreenWidth = 320;
  static constexpr int kScreenHeight = 240;

  void SetUp() override;
  void TearDown() override;

  // A window of the logging class ("TestWindow", white background) or of
  // the second one ("GreyWindow", grey background, same procedure).
  host::HWND Make(host::DWORD style, host::RECT r, host::HWND parent = 0, int id = 0,
                  const char* className = "TestWindow");
  // The messages of one kind the procedure got, oldest first.
  std::vector<LoggedMessage> Got(host::UINT message, host::HWND hwnd = 0) const;
  int Count(host::UINT message, host::HWND hwnd = 0) const { return static_cast<int>(Got(message, hwnd).size()); }

  host::UserCounts userBefore;
  host::GdiCounts gdiBefore;
};

host::LRESULT LoggingProc(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);

}  // namespace windowtest
