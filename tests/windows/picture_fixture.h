// The two picture windows on a headless screen, inside a stand-in for the
// main dialog: a top-level window with a menu holding the grid item, and a
// stand-in toolbar whose child 157 holds the depth text. The application
// state starts as the main dialog sets it; input goes in as real clicks
// and moves, and pictures are read back from the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/linear.h"
#include "host/types.h"
#include "support/screen_colours.h"
#include "view/view_state.h"

using namespace testsupport::colours;

class PictureWindows : public testing::Test {
 protected:
  static constexpr int SCREEN_WIDTH = 900;
  static constexpr int SCREEN_HEIGHT = 640;

  void SetUp() override;
  void TearDown() override;

  static host::HWND source();
  static host::HWND image();
  static cMuunnettuIkkuna& viewOf(host::HWND window);

  // The screen position of a world point in a picture window (through its
  // whole view: device, rotation and mapping matrices).
  static host::POINT screenOf(host::HWND window, const Vector& world);
  static void clickAt(host::HWND window, double x, double y);
  static void moveTo(host::HWND window, double x, double y);
  static void settle();

  // The window's client area as it is on the screen now, row by row.
  static std::vector<std::uint32_t> snapshot(host::HWND window);
  // Repaints the whole window from scratch and takes its snapshot.
  static std::vector<std::uint32_t> freshPicture(host::HWND window);
  // The colour of the screen under a world point of the window.
  static std::uint32_t pixelAt(host::HWND window, const Vector& world);

  static void setDepthText(const char* text);
  static std::string depthText();
  static void command(host::HWND window, int id);

  host::HWND parent_ = 0;
  host::HWND toolbar_ = 0;
  host::HWND depthField_ = 0;
  host::HMENU menu_ = 0;
  ApplicationState saved_;
};

// Where two pictures of the same window differ, for failure messages.
std::string differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, host::HWND window);
