// A headless screen for each test, one window class whose procedure logs
// every message and hands it to the test's handler (or DefWindowProc).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/host.h"
#include "host/platform.h"
#include "host/testing_screen.h"

namespace windowtest {

namespace screen = host::testing;

struct Logged {
  host::HWND hwnd = 0;
  host::UINT message = 0;
  host::WPARAM wParam = 0;
  host::LPARAM lParam = 0;
};

using Handler = std::function<host::LRESULT(host::HWND, host::UINT, host::WPARAM, host::LPARAM)>;

// Pixels of the screen (0x00RRGGBB).
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kGrey = 0x808080;
inline constexpr std::uint32_t kLight = 0xC0C0C0;
inline constexpr std::uint32_t kDesktop = 0x008080;
inline constexpr std::uint32_t kNavy = 0x000080;

class WindowTest : public ::testing::Test {
 public:
  static Handler handler;
  static std::vector<Logged> log;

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
  std::vector<Logged> Got(host::UINT message, host::HWND hwnd = 0) const;
  int Count(host::UINT message, host::HWND hwnd = 0) const { return static_cast<int>(Got(message, hwnd).size()); }

  host::UserCounts userBefore;
  host::GdiCounts gdiBefore;
};

host::LRESULT LoggingProc(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);

}  // namespace windowtest
