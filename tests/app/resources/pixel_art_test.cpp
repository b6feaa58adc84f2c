/*
 * Checks parsePixelArt, which reads a picture from text: a header with name, size and optional hot
 * spot, palette entries, a line "---", then rows of palette keys. Two tests compare well-formed
 * pictures with the expected result, and a parameterised suite feeds in one malformed text per
 * case. A failed parse must give both a telling message and no pixels.
 */
#include "app/resources/pixel_art.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/resources.h"

namespace {

// Line ends are mixed on purpose of coverage: "\r\n" and "\n" occur in the header and in the rows,
// and blank lines stand before and after the picture.
TEST(PixelArt, ReadsPaletteRowsHotSpotAndTransparency) {
  const char* text =
      "// a comment before the header\r\n"
      "\n"
      "ARROW 3 2 hotspot 2 1\r\n"
      "k = 0 0 0\n"
      "w = 255 128 1\n"
      "- = none\n"
      "---\n"
      "kw-\r\n"
      "-wk\n"
      "\n";
  PixelArtResult r = parsePixelArt(text);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.art.name, "ARROW");
  EXPECT_EQ(r.art.width, 3);
  EXPECT_EQ(r.art.height, 2);
  EXPECT_TRUE(r.art.hasHotSpot);
  EXPECT_EQ(r.art.hotX, 2);
  EXPECT_EQ(r.art.hotY, 1);
  const std::uint32_t t = host::CURSOR_TRANSPARENT;
  // Pixels run row by row from the top. The entry "255 128 1" packs to 0xFF8001, red in the high
  // byte, and the key with "none" becomes CURSOR_TRANSPARENT, so "kw-" gives black, 0xFF8001,
  // transparent.
  EXPECT_EQ(r.art.pixels, (std::vector<std::uint32_t>{0x000000, 0xFF8001, t, t, 0xFF8001, 0x000000}));
}

TEST(PixelArt, WithoutHotSpotHasNone) {
  PixelArtResult r = parsePixelArt("A 1 1\nx = 1 2 3\n---\nx\n");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_FALSE(r.art.hasHotSpot);
  // Three different small parts show both their order and that each fills a whole byte.
  EXPECT_EQ(r.art.pixels, std::vector<std::uint32_t>{0x010203});
}

struct Malformed {
  const char* what;
  const char* text;
  const char* message;  // part of the expected error
};

// By name: the default print of the bytes holds addresses, which would make
// the discovered test names differ from run to run.
void PrintTo(const Malformed& m, std::ostream* out) { *out << m.what; }

class PixelArtRejects : public ::testing::TestWithParam<Malformed> {};

TEST_P(PixelArtRejects, WithAClearMessage) {
  PixelArtResult r = parsePixelArt(GetParam().text);
  ASSERT_FALSE(r.ok());
  // Only a part of the message has to match, so wording around it may change freely.
  EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
  EXPECT_TRUE(r.art.pixels.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelArtRejects,
    ::testing::Values(
        Malformed{"short row", "A 3 2\nx = 0 0 0\n---\nxxx\nxx\n", "A, line 5: row has 2 pixels, expected 3"},
        Malformed{"long row", "A 2 1\nx = 0 0 0\n---\nxxx\n", "row has 3 pixels, expected 2"},
        Malformed{"unknown key", "A 3 1\nx = 0 0 0\n---\nxqx\n", "line 4: column 2: unknown palette key 'q'"},
        Malformed{"too few rows", "A 1 3\nx = 0 0 0\n---\nx\nx\n", "picture has 2 rows, expected 3"},
        Malformed{"too many rows", "A 1 1\nx = 0 0 0\n---\nx\nx\n", "more rows than the height 1"},
        Malformed{"no separator", "A 1 1\nx = 0 0 0\nx\n", "palette entry must be"},
        Malformed{"palette never ends", "A 1 1\nx = 0 0 0\n", "no line \"---\" before the rows"},
        Malformed{"empty text", "", "no header line"},
        Malformed{"zero width", "A 0 1\n---\n", "width and height must be whole numbers"},
        Malformed{"bad height", "A 1 1x\n---\n", "width and height must be whole numbers"},
        Malformed{"hot spot outside", "A 2 2 hotspot 2 0\n---\n", "hot spot lies outside the picture"},
        Malformed{"colour out of range", "A 1 1\nx = 0 256 0\n---\nx\n", "colour parts must be whole numbers"},
        Malformed{"key twice", "A 1 1\nx = 0 0 0\nx = 1 1 1\n---\nx\n", "palette key 'x' given twice"},
        Malformed{"long key", "A 1 1\nxy = 0 0 0\n---\nx\n", "palette entry must be"}),
    [](const ::testing::TestParamInfo<Malformed>& info) {
      std::string name = info.param.what;
      // Test names may not hold spaces, so "short row" becomes "short_row".
      for (char& c : name) c = (c == ' ') ? '_' : c;
      return name;
    });

}  // namespace
