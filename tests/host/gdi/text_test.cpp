/*
 * Checks text measuring and drawing on small memory canvases. Many tests avoid stored reference
 * images: they draw the same thing in two ways, usually DrawText against TextOut at a computed
 * place, and require equal or different pixels. Expected positions come from measured extents, so
 * glyph widths are not fixed here, while the line height of 13 and the ascent of 11 are. Tests
 * that compare pictures depend on identical canvas size and colours, which one helper provides.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/gdi.h"
#include "support/pixel_art.h"

namespace {

using namespace host;
using testsupport::MemoryCanvas;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

SIZE Extent(HDC dc, const std::string& text) {
  // Starts at -1 so that a size left unwritten is not mistaken for the zero width of empty text.
  SIZE s{-1, -1};
  EXPECT_TRUE(GetTextExtentPoint(dc, text.c_str(), static_cast<int>(text.size()), &s));
  return s;
}

// The picture a drawing makes on a fresh red canvas, white text on black.
std::vector<std::uint32_t> Picture(const std::function<void(HDC)>& draw, int w = 80, int h = 30) {
  MemoryCanvas canvas(w, h, kRed);
  // The red canvas differs from both text colours, so a pixel that text did not touch can be told
  // from one filled with background.
  SetTextColor(canvas.dc(), kWhite);
  SetBkColor(canvas.dc(), RGB(0, 0, 0));
  draw(canvas.dc());
  return canvas.pixels().pixels;
}

// Pixels at least half covered by white text on black.
int CountInked(const MemoryCanvas& canvas) {
  int n = 0;
  // The lowest byte is blue. White on black has equal channels, so blue alone gives the coverage,
  // and the red canvas counts as no ink because its blue is 0.
  for (std::uint32_t p : canvas.pixels().pixels) n += (p & 0xFF) >= 128;
  return n;
}

bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

TEST(Text, TheDialogFontHasItsCellAndStableExtents) {
  MemoryCanvas canvas(1, 1);
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(canvas.dc(), &tm));
  // Line height is pinned on its own: lines advance by 13, not by ascent plus descent, which make
  // 14.
  EXPECT_EQ(tm.tmHeight, 13);
  EXPECT_EQ(tm.tmAscent, 11);
  EXPECT_EQ(tm.tmDescent, 3);
  EXPECT_GT(tm.tmAveCharWidth, 4);
  const SIZE word = Extent(canvas.dc(), "Kuvaa");
  EXPECT_EQ(word.cy, 13);
  EXPECT_GT(word.cx, 20);
  EXPECT_EQ(Extent(canvas.dc(), "Kuvaa").cx, word.cx) << "the same every time";
  // Splitting a word must not change its width. This rules out kerning between the letters and
  // rounding of the total.
  EXPECT_EQ(Extent(canvas.dc(), "Kuv").cx + Extent(canvas.dc(), "aa").cx, word.cx) << "advances add up";
  EXPECT_EQ(Extent(canvas.dc(), "").cx, 0);
  SIZE part;
  ASSERT_TRUE(GetTextExtentPoint(canvas.dc(), "Kuvaa", 3, &part));
  EXPECT_EQ(part.cx, Extent(canvas.dc(), "Kuv").cx) << "the length counts bytes";
  SelectObject(canvas.dc(), GetDialogBoldFont());
  EXPECT_GT(Extent(canvas.dc(), "KERTOIMET").cx, 0);
  SelectObject(canvas.dc(), GetDialogFont());
}

TEST(Text, OpaqueTextFillsExactlyItsBoxAndDrawsGlyphsInTheTextColour) {
  MemoryCanvas canvas(60, 20, kRed);
  SetTextColor(canvas.dc(), kWhite);
  SetBkColor(canvas.dc(), RGB(0, 0, 0));
  ASSERT_TRUE(TextOut(canvas.dc(), 3, 4, "Hgå", -1));
  const SIZE size = Extent(canvas.dc(), "Hgå");
  // The exclusive right and bottom edges come from the measured extent, which ties
  // GetTextExtentPoint to what TextOut really fills.
  const RECT box{3, 4, 3 + size.cx, 4 + size.cy};
  int white = 0, inked = 0, black = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 60; ++x) {
      const COLORREF c = canvas.At(x, y);
      if (!Inside(box, x, y)) {
        ASSERT_EQ(c, kRed) << "outside the box at " << x << "," << y;
        continue;
      }
      // Holds for any blend of white and black; coloured fringes or red showing through would
      // break it.
      ASSERT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c)) << "grey levels only";
      white += c == kWhite;
      inked += GetRValue(c) >= 128;
      black += c == 0;
    }
  }
  EXPECT_GT(white, 3) << "the stems of H are fully covered";
  EXPECT_GT(inked, 20);
  // Most of the box must be pure background, which shows that the opaque mode filled it and not
  // just the glyphs.
  EXPECT_GT(black, size.cx * size.cy / 2);
}

TEST(Text, TransparentTextBlendsOverTheDestination) {
  MemoryCanvas canvas(40, 20, RGB(0, 255, 0));
  SetBkMode(canvas.dc(), TRANSPARENT);
  SetTextColor(canvas.dc(), RGB(0, 0, 255));
  ASSERT_TRUE(TextOut(canvas.dc(), 2, 2, "Vo", 2));
  int green = 0, blue = 0;
  for (std::uint32_t p : canvas.pixels().pixels) {
    // Canvas pixels are packed as 0x00RRGGBB, the reverse of COLORREF, where red is the lowest
    // byte.
    const int g = (p >> 8) & 0xFF, b = p & 0xFF;
    ASSERT_EQ(p & 0xFF0000, 0u) << "only green and blue are mixed";
    // Coverage moves weight from green to blue, so the two add up to 255, give or take 1 for
    // rounding.
    ASSERT_NEAR(g + b, 255, 1) << "a blend of the two";
    green += p == 0x00FF00;
    blue += b >= 128;
  }
  EXPECT_GT(blue, 10);
  // More than 680 of the 800 pixels must keep their exact green.
  EXPECT_GT(green, 40 * 20 - 120) << "the box itself is not filled";
}

TEST(Text, FinnishLettersRenderTheirOwnGlyphs) {
  const std::pair<const char*, const char*> letters[] = {{"Ä", "A"}, {"Ö", "O"}, {"Å", "A"},
                                                         {"ä", "a"}, {"ö", "o"}, {"å", "a"}};
  for (const auto& letter : letters) {
    const char* accented = letter.first;
    const char* plain = letter.second;
    SCOPED_TRACE(accented);
    MemoryCanvas canvas(20, 15);
    SetTextColor(canvas.dc(), kWhite);
    SetBkColor(canvas.dc(), RGB(0, 0, 0));
    TextOut(canvas.dc(), 2, 1, accented, -1);
    EXPECT_GT(CountInked(canvas), 5);
    const auto plainPicture = Picture([&](HDC dc) { TextOut(dc, 2, 1, plain, -1); }, 20, 15);
    const auto accentedPicture = Picture([&](HDC dc) { TextOut(dc, 2, 1, accented, -1); }, 20, 15);
    // Ink alone would also appear if the accent were dropped and the plain letter drawn, so the
    // two pictures must differ.
    EXPECT_NE(plainPicture, accentedPicture);
  }
  MemoryCanvas canvas(60, 15);
  EXPECT_TRUE(TextOut(canvas.dc(), 0, 0, "ÄÖÅäöå", -1));
  // Three kinds of damage: 0xFF, which cannot occur in UTF-8, a lead byte followed by a space, and
  // a three-byte sequence cut off by the end of the string.
  EXPECT_TRUE(TextOut(canvas.dc(), 0, 0, "\xFF\xC3 x\xE2\x82", -1)) << "malformed UTF-8 is drawn, not trusted";
}

TEST(Text, BoldDiffersAndClippingHolds) {
  const auto regular = Picture([](HDC dc) { TextOut(dc, 0, 0, "Kuva", -1); });
  const auto bold = Picture([](HDC dc) {
    SelectObject(dc, GetDialogBoldFont());
    TextOut(dc, 0, 0, "Kuva", -1);
    SelectObject(dc, GetDialogFont());
  });
  EXPECT_NE(regular, bold);

  MemoryCanvas canvas(30, 16, kRed);
  // The text starts above and to the left of the clip box and is taller than it, so the glyphs
  // have to be cut.
  IntersectClipRect(canvas.dc(), 5, 2, 12, 9);
  TextOut(canvas.dc(), 0, 0, "WWWWW", -1);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 30; ++x) {
      if (!Inside({5, 2, 12, 9}, x, y)) {
        ASSERT_EQ(canvas.At(x, y), kRed) << x << "," << y;
      }
    }
  }
}

TEST(DrawText, AlignsASingleLineLikeTextOutAtTheComputedPlace) {
  const std::string text = "Lopeta";
  const RECT rect{4, 2, 74, 28};
  const struct {
    UINT format;
    int x, y;  // where TextOut must draw for the same picture, given the extent
    std::function<int(int)> left;
    std::function<int(int)> top;
  } cases[] = {
      {DT_SINGLELINE | DT_LEFT, 0, 0, [](int) { return 4; }, [](int) { return 2; }},
      {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 0, 0, [](int cx) { return 4 + (70 - cx) / 2; },
       [](int cy) { return 2 + (26 - cy) / 2; }},
      {DT_SINGLELINE | DT_RIGHT, 0, 0, [](int cx) { return 74 - cx; }, [](int) { return 2; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    SIZE size{};
    // This picture must be made first: its callback fills size, which the expected picture needs
    // for its position.
    const auto drawn = Picture([&](HDC dc) {
      RECT r = rect;
      // The result is the height of the line, 13, for vertically centred text too.
      EXPECT_EQ(DrawText(dc, text.c_str(), -1, &r, c.format), 13);
      size = Extent(dc, text);
    });
    const auto expected = Picture([&](HDC dc) { TextOut(dc, c.left(size.cx), c.top(size.cy), text.c_str(), -1); });
    EXPECT_EQ(drawn, expected);
  }
}

TEST(DrawText, PrefixesUnderlineOneLetterAndDoubleAmpersandIsLiteral) {
  int kWidth = 0;
  const auto underlined = Picture([&](HDC dc) {
    RECT r{2, 2, 80, 30};
    DrawText(dc, "&Kuvaa", -1, &r, DT_LEFT);
    // Measured without the ampersand, which takes no room, so this is the width of the underline.
    kWidth = Extent(dc, "K").cx;
  });
  const auto plain = Picture([](HDC dc) { TextOut(dc, 2, 2, "Kuvaa", -1); });
  // The only difference: white pixels in row 2 + ascent + 1 under the K.
  for (int i = 0; i < 80 * 30; ++i) {
    // Turns the index into coordinates using the default picture width of 80: 1122 is x = 2, y =
    // 14, the first underlined pixel.
    const int x = i % 80, y = i / 80;
    if (y == 2 + 11 + 1 && x >= 2 && x < 2 + kWidth) {
      EXPECT_EQ(underlined[i], 0xFFFFFFu) << x;
      continue;
    }
    ASSERT_EQ(underlined[i], plain[i]) << x << "," << y;
  }
  const auto literal = Picture([](HDC dc) {
    RECT r{2, 2, 80, 30};
    DrawText(dc, "A&&B", -1, &r, DT_LEFT);
  });
  EXPECT_EQ(literal, Picture([](HDC dc) { TextOut(dc, 2, 2, "A&B", -1); }));
  // With DT_NOPREFIX the ampersand is an ordinary character and must be drawn as it stands.
  const auto unprefixed = Picture([](HDC dc) {
    RECT r{2, 2, 80, 30};
    DrawText(dc, "&K", -1, &r, DT_LEFT | DT_NOPREFIX);
  });
  EXPECT_EQ(unprefixed, Picture([](HDC dc) { TextOut(dc, 2, 2, "&K", -1); }));
}

TEST(DrawText, WordBreakFillsLinesGreedilyAndIsClippedToTheRectangle) {
  MemoryCanvas canvas(1, 1);
  // The rectangle is exactly as wide as two words. They must still share a line, and only the
  // third word wraps.
  const int two = Extent(canvas.dc(), "aa bb").cx;
  RECT measure{0, 0, two, 0};
  // DT_CALCRECT measures without drawing and moves the bottom edge from 0 to 26, two lines of 13.
  EXPECT_EQ(DrawText(canvas.dc(), "aa bb cc", -1, &measure, DT_WORDBREAK | DT_CALCRECT), 26);
  EXPECT_EQ(measure.bottom, 26);
  RECT single{0, 0, 0, 0};
  DrawText(canvas.dc(), "aa bb cc", -1, &single, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(single.right, Extent(canvas.dc(), "aa bb cc").cx);

  const auto wrapped = Picture([&](HDC dc) {
    RECT r{1, 1, 1 + two, 29};
    EXPECT_EQ(DrawText(dc, "aa bb cc", -1, &r, DT_WORDBREAK), 26);
  });
  const auto lines = Picture([](HDC dc) {
    TextOut(dc, 1, 1, "aa bb", -1);
    // The second line starts one line height below the first: 1 + 13 = 14.
    TextOut(dc, 1, 14, "cc", -1);
  });
  EXPECT_EQ(wrapped, lines);
  // A newline breaks the line even without DT_WORDBREAK, and the wide rectangle rules out wrapping
  // as the cause.
  const auto newline = Picture([](HDC dc) {
    RECT r{1, 1, 80, 29};
    EXPECT_EQ(DrawText(dc, "aa bb\ncc", -1, &r, DT_LEFT), 26);
  });
  EXPECT_EQ(newline, lines);

  MemoryCanvas clipped(40, 20, kRed);
  // Only 7 rows high, less than one line of text, so the glyphs must be cut at the bottom although
  // no clip region was set.
  RECT r{3, 3, 15, 10};
  DrawText(clipped.dc(), "WWWWWW", -1, &r, DT_LEFT);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (!Inside(r, x, y)) {
        ASSERT_EQ(clipped.At(x, y), kRed) << x << "," << y;
      }
    }
  }
}

}  // namespace
