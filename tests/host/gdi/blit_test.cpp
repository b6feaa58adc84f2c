/*
 * Checks BitBlt and StretchBlt pixel by pixel: small pictures written as rows of letters, one
 * letter per pixel, are copied between DCs and the result is compared with the expected rows.
 * Blits onto one canvas build on each other, so an expected picture also holds what earlier calls
 * left there.
 */
#include <gtest/gtest.h>

#include "host/detail/surface_dc.h"
#include "host/gdi.h"
#include "support/pixel_art.h"

namespace {

using namespace host;
using testsupport::MemoryCanvas;

// A memory DC holding a bitmap drawn from art, as the bitmap painters make one.
class ArtSource {
 public:
  explicit ArtSource(const testsupport::Art& art)
      : dc_(CreateCompatibleDC(0)), bitmap_(testsupport::BitmapFromArt(art)), old_(SelectObject(dc_, bitmap_)) {}
  ~ArtSource() {
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  HDC dc() const { return dc_; }

 private:
  // Initialised in this order: old_ needs both the DC and the bitmap to exist.
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

TEST(Blit, CopiesClippedToTheDestinationAndSkipsPixelsOutsideTheSource) {
  ArtSource source({"rgb", "ymc"});
  MemoryCanvas canvas(5, 4, RGB(64, 64, 64));
  EXPECT_TRUE(BitBlt(canvas.dc(), 3, 2, 3, 2, source.dc(), 0, 0, SRCCOPY));    // runs off the right edge
  EXPECT_TRUE(BitBlt(canvas.dc(), -1, 0, 4, 3, source.dc(), 0, -1, SRCCOPY));  // source rows -1 and 2 do not exist
  // In the second copy x = -1 is clipped, so x = 0 and 1 take source columns 1 and 2 (g, b in row
  // 1), while x = 2 would need column 3 and stays d.
  EXPECT_TRUE(canvas.Matches({"ddddd", "gbddd", "mcdrg", "dddym"}));
  IntersectClipRect(canvas.dc(), 0, 0, 2, 4);
  EXPECT_TRUE(BitBlt(canvas.dc(), 0, 2, 3, 2, source.dc(), 0, 0, SRCCOPY));
  EXPECT_TRUE(canvas.Matches({"ddddd", "gbddd", "rgdrg", "ymdym"}));
}

TEST(Blit, CopiesRowRunsFromPastTheSourcesLeftEdge) {
  ArtSource source({"rgb", "ymc"});
  MemoryCanvas canvas(5, 2, RGB(64, 64, 64));
  // Source column -1 does not exist: destination column 0 keeps its pixel.
  EXPECT_TRUE(BitBlt(canvas.dc(), 0, 0, 5, 2, source.dc(), -1, 0, SRCCOPY));
  EXPECT_TRUE(canvas.Matches({"drgbd", "dymcd"}));
  IntersectClipRect(canvas.dc(), 2, 0, 5, 2);
  // The clip drops x = 1, but x = 2 still pairs with source column 1: g XOR g gives black.
  EXPECT_TRUE(BitBlt(canvas.dc(), 1, 0, 3, 2, source.dc(), 0, 0, SRCINVERT));
  EXPECT_TRUE(canvas.Matches({"dr..d", "dy..d"})) << "each pixel inverted by its own colour";
}

TEST(Blit, SourceInvertAndSourcelessOperations) {
  ArtSource source({"#r"});
  MemoryCanvas canvas(4, 1, RGB(0, 0, 255));
  // White XOR blue is yellow, and red XOR blue is magenta.
  EXPECT_TRUE(BitBlt(canvas.dc(), 0, 0, 2, 1, source.dc(), 0, 0, SRCINVERT));
  EXPECT_TRUE(BitBlt(canvas.dc(), 2, 0, 1, 1, 0, 0, 0, WHITENESS)) << "no source needed";
  EXPECT_FALSE(BitBlt(canvas.dc(), 3, 0, 1, 1, 0, 0, 0, SRCCOPY)) << "a source is needed";
  EXPECT_TRUE(canvas.Matches({"ym#b"}));
}

TEST(Blit, OverlappingCopyWithinOneBitmapActsAtOnce) {
  MemoryCanvas canvas(5, 1);
  const char* colours = "rgbym";
  for (int x = 0; x < 5; ++x) {
    SetPixel(canvas.dc(), x, 0, testsupport::DefaultLegend().at(colours[x]));
  }
  // Copying in place from left to right would reread pixels just written and give rrrrr.
  EXPECT_TRUE(BitBlt(canvas.dc(), 1, 0, 4, 1, canvas.dc(), 0, 0, SRCCOPY));
  EXPECT_TRUE(canvas.Matches({"rrgby"}));
}

TEST(Blit, StretchSamplesTheNearestSourcePixel) {
  ArtSource source({"rg", "by"});
  MemoryCanvas canvas(5, 4);
  EXPECT_TRUE(StretchBlt(canvas.dc(), 0, 0, 4, 4, source.dc(), 0, 0, 2, 2, SRCCOPY));
  EXPECT_TRUE(canvas.Matches({"rrgg.", "rrgg.", "bbyy.", "bbyy."}));
  ArtSource wide({"rgbymc"});
  // Halving the width samples columns 1, 3 and 5, hence g, y, c.
  EXPECT_TRUE(StretchBlt(canvas.dc(), 0, 0, 3, 1, wide.dc(), 0, 0, 6, 1, SRCCOPY));
  EXPECT_TRUE(StretchBlt(canvas.dc(), 4, 0, 1, 4, wide.dc(), 0, 0, 1, 1, SRCCOPY));
  EXPECT_FALSE(StretchBlt(canvas.dc(), 0, 0, -2, 2, source.dc(), 0, 0, 2, 2, SRCCOPY)) << "no mirroring";
  EXPECT_TRUE(canvas.Matches({"gycgr", "rrggr", "bbyyr", "bbyyr"}));
}

TEST(Blit, CopiesBetweenSurfaceAndMemoryUseEachDCsOrigin) {
  detail::Framebuffer screen = testsupport::FramebufferFromArt({"......", ".rg...", ".by...", "......"});
  HDC window = detail::CreateSurfaceDC(&screen, POINT{1, 1}, detail::Region(RECT{1, 1, 6, 4}));
  MemoryCanvas canvas(2, 2);
  EXPECT_TRUE(BitBlt(canvas.dc(), 0, 0, 2, 2, window, 0, 0, SRCCOPY));
  EXPECT_TRUE(canvas.Matches({"rg", "by"}));
  // With the origin at (1,1), this lands on screen columns 4 and 5, rows 0 and 1; only the
  // canvas's second row, b y, shows.
  EXPECT_TRUE(BitBlt(window, 3, -1, 2, 2, canvas.dc(), 0, 0, SRCCOPY));  // the top row is outside the window
  EXPECT_TRUE(testsupport::MatchesArt(screen, {"......", ".rg.by", ".by...", "......"}));
  DeleteDC(window);
}

}  // namespace
