// The framework on the real window system: a headless screen for each
// test, the test program's own resources registered as the program's, and
// the framework emptied around every test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/host.h"
#include "host/testing_screen.h"
#include "mdialog/mdialog.h"

namespace mdtest {

// Resource names and control ids of the test resources.
inline constexpr const char* NOTE_DIALOG = "MUISTIO";      // modeless: an edit field and OK
inline constexpr const char* QUESTION_DIALOG = "KYSYMYS";  // modal: one push button
inline constexpr const char* MAIN_DIALOG = "PAA";          // of the private class MAIN_CLASS, an edit field
inline constexpr const char* MAIN_CLASS = "TestiPaaLuokka";
inline constexpr const char* KEYS_TABLE = "PIKA";     // the character "e" -> E_COMMAND
inline constexpr const char* TILE_BITMAP = "LAATTA";  // 60 x 60, see tilePixel
inline constexpr const char* QUAD_BITMAP = "NELIO";   // 2 x 2: red green / blue yellow
inline constexpr int EDIT_ID = 101;
inline constexpr int DONE_ID = 200;
inline constexpr host::WORD E_COMMAND = 300;
inline constexpr int TILE_SIZE = 60;

// The pixel of the tile bitmap at x, y: every pixel tells where it is.
std::uint32_t tilePixel(int x, int y);

// Down and up of the key of each character (letters, digits, "-"),
// shifted for capitals.
void typeKeys(const std::string& ascii);
std::string itemText(host::HWND dialog, int id);
// The middle of a window, in screen pixels.
host::POINT centreOf(host::HWND window);

class RealHost : public ::testing::Test {
 protected:
  static constexpr int SCREEN_WIDTH = 400;
  static constexpr int SCREEN_HEIGHT = 300;

  void SetUp() override;
  void TearDown() override;

  host::HINSTANCE instance = 0;
  int bitmapsBefore = 0;
};

}  // namespace mdtest
