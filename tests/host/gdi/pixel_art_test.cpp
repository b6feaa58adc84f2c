// The pixel checker itself: a mismatch must say where and show both pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/pixel_art.h"

namespace {

using namespace host;
using ::testing::HasSubstr;

TEST(PixelArt, MismatchShowsBothPicturesTheDifferencesAndWritesAPng) {
  const auto dir = std::filesystem::temp_directory_path() / "vektra-pixel-art-test";
  // Leftovers of an earlier run would let the check for the PNG pass without anything being
  // written.
  std::filesystem::remove_all(dir);
  const char* saved = std::getenv("VEKTRA_BINARY_DIR");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv
  // changes the same variable.
  const std::string savedValue = saved ? saved : "";
  setenv("VEKTRA_BINARY_DIR", dir.c_str(), 1);

  testsupport::MemoryCanvas canvas(3, 2);
  // White has its own character, so row 0 must print as .#. while (1,2,3) has none and row 1
  // prints as ..? instead. That makes two differing pixels.
  SetPixel(canvas.dc(), 1, 0, RGB(255, 255, 255));
  SetPixel(canvas.dc(), 2, 1, RGB(1, 2, 3));
  const auto result = canvas.Matches({"...", "..."});

  // The environment is restored before the first fatal assertion, which would leave the function
  // and carry the changed variable into later tests.
  if (saved)
    setenv("VEKTRA_BINARY_DIR", savedValue.c_str(), 1);
  else
    unsetenv("VEKTRA_BINARY_DIR");
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_THAT(message, HasSubstr("2 pixel(s) differ"));
  EXPECT_THAT(message, HasSubstr(".#."));
  EXPECT_THAT(message, HasSubstr("..?")) << "an unknown colour";
  EXPECT_THAT(message, HasSubstr("(2,1): expected '.' (0,0,0), got (1,2,3)"));
  // The file name is built from the suite and test names plus a number, so renaming this test
  // means changing the string too.
  const auto png = dir / "test-failures" / "PixelArt.MismatchShowsBothPicturesTheDifferencesAndWritesAPng-1.png";
  EXPECT_TRUE(std::filesystem::exists(png)) << message;
  std::filesystem::remove_all(dir);
}

TEST(PixelArt, ComparesAnAreaAndRejectsMisshapenArt) {
  testsupport::MemoryCanvas canvas(4, 3, RGB(0, 255, 0));
  // The right and bottom edges are exclusive, so {1,1,3,3} is 2x2 and needs two rows of two
  // characters. Three characters per row do not fit, and a right edge of 5 lies beyond the width
  // of 4.
  EXPECT_TRUE(testsupport::MatchesArt(canvas.bitmap(), RECT{1, 1, 3, 3}, {"gg", "gg"}));
  EXPECT_FALSE(testsupport::MatchesArt(canvas.bitmap(), RECT{1, 1, 3, 3}, {"ggg", "ggg"}));
  EXPECT_FALSE(testsupport::MatchesArt(canvas.bitmap(), RECT{3, 0, 5, 1}, {"gg"})) << "area outside";
  EXPECT_FALSE(canvas.Matches({"gggg", "gggg", "ggg%"})) << "a character without a colour";
  EXPECT_FALSE(testsupport::MatchesArt(HBITMAP(0), {"g"}));
}

}  // namespace
