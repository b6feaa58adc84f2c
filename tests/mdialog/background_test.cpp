// Background bitmaps and the three painters, on real memory DCs; the
// client rectangles come from the stub window system.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "host/gdi.h"
#include "host/messages.h"
#include "mdialog/mdialog.h"
#include "mdialog/testing.h"
#include "support/pixel_art.h"

namespace {

using mdtest::fake;
using namespace host;
using testsupport::MemoryCanvas;

constexpr HWND WINDOW = 0x21;
constexpr HWND OTHER = 0x22;

class Backgrounds : public ::testing::Test {
 protected:
  void SetUp() override { bitmapsBefore = GetGdiCounts().bitmaps; }
  // The reset comes first because backgrounds still set own their bitmaps. The fake platform is a
  // member and so lives until after this, which lets the library call it while cleaning up.
  void TearDown() override {
    mdialog::testing::reset();
    EXPECT_EQ(GetGdiCounts().bitmaps, bitmapsBefore) << "every bitmap given back";
  }
  // Puts a drawing where the fake LoadBitmap finds it by name. A name that was not put here makes
  // the load fail.
  static void picture(const char* name, const testsupport::Art& art) {
    detail::Framebuffer f = testsupport::FramebufferFromArt(art);
    fake().bitmaps[name] = {f.width, f.height, f.pixels};
  }
  static void client(HWND window, int width, int height) { fake().clientRects[window] = RECT{0, 0, width, height}; }

  mdtest::FakeScope scope;
  int bitmapsBefore = 0;
};

// A bitmap whose every pixel tells where it came from.
HBITMAP gradient(int width, int height) {
  // Red holds the column and green the row, so a bitmap may be at most 256 pixels each way before
  // the colours repeat.
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(static_cast<std::uint32_t>((x << 16) | (y << 8) | 0x40));
  }
  return CreateBitmapFromPixels(width, height, pixels.data());
}
// The same colour in the other byte order: RGB puts red lowest, while the pixels above have it
// highest. Column 1, row 2 is 0x010240 as a pixel and 0x400201 here.
COLORREF gradientAt(int x, int y) { return RGB(x, y, 0x40); }

TEST_F(Backgrounds, TilesFromTheCornerAndCutsAtTheClientEdge) {
  // Neither side is a multiple of the 60-pixel tile: 130 is two tiles and 10 columns, 70 is one
  // tile and 10 rows. The canvas is larger still, so paint past the client edge would show.
  client(WINDOW, 130, 70);
  MemoryCanvas canvas(150, 80, RGB(255, 255, 255));
  HBITMAP tile = gradient(60, 60);
  EXPECT_EQ(MDialogTile(WINDOW, canvas.dc(), tile), 0);
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      // At 125,65 the pixel must come from column 5, row 5 of the tile. At 130,65 it must still be
      // white.
      COLORREF expected = x < 130 && y < 70 ? gradientAt(x % 60, y % 60) : RGB(255, 255, 255);
      ASSERT_EQ(canvas.At(x, y), expected) << "at " << x << "," << y;
    }
  }
  DeleteObject(tile);
}

TEST_F(Backgrounds, StretchesTheWholeBitmapOverTheClientArea) {
  // Twice as wide as the bitmap but equally high, so each column doubles and the rows stay. The
  // spare column and row of the canvas must remain black.
  client(WINDOW, 4, 2);
  MemoryCanvas canvas(5, 3);
  HBITMAP quad = testsupport::BitmapFromArt({"rg", "by"});
  MDialogStretch(WINDOW, canvas.dc(), quad);
  EXPECT_TRUE(canvas.Matches({"rrgg.", "bbyy.", "....."}));
  DeleteObject(quad);
}

// No window is passed, so there is no client area to cut at: the bitmap goes to the given corner
// in its own size.
TEST_F(Backgrounds, BlitCopiesAtNaturalSize) {
  MemoryCanvas canvas(5, 4);
  HBITMAP quad = testsupport::BitmapFromArt({"rg", "by"});
  EXPECT_EQ(MDialogBlit(canvas.dc(), quad, 2, 1), 0);
  EXPECT_TRUE(canvas.Matches({".....", "..rg.", "..by.", "....."}));
  DeleteObject(quad);
}

TEST_F(Backgrounds, PaintersLeaveNoDeviceContextBehind) {
  client(WINDOW, 4, 4);
  MemoryCanvas canvas(4, 4);
  HBITMAP quad = testsupport::BitmapFromArt({"rg", "by"});
  // Counted after the canvas exists, since that holds a device context of its own.
  int dcs = GetGdiCounts().dcs;
  MDialogTile(WINDOW, canvas.dc(), quad);
  MDialogStretch(WINDOW, canvas.dc(), quad);
  MDialogBlit(canvas.dc(), quad, 0, 0);
  EXPECT_EQ(GetGdiCounts().dcs, dcs);
  // The bitmap is free again: it can be deleted.
  EXPECT_TRUE(DeleteObject(quad));
}

TEST_F(Backgrounds, PaintsByTheModeOfTheWindowsRecord) {
  picture("KUVA", {"rg", "by"});
  client(WINDOW, 4, 2);
  struct Case {
    std::int16_t mode;
    testsupport::Art expected;
  };
  // Mode 7 is none of the named ones and paints like MD_BG_AT_ORIGIN, once in the corner.
  for (const Case& c :
       {Case{MD_BG_TILE, {"rgrg.", "byby.", ".....", "....."}},
        Case{MD_BG_STRETCH, {"rrgg.", "bbyy.", ".....", "....."}},
        Case{MD_BG_AT_ORIGIN, {"rg...", "by...", ".....", "....."}}, Case{7, {"rg...", "by...", ".....", "....."}}}) {
    MemoryCanvas canvas(5, 4);
    // The same window is set anew each round, so every mode after the first also replaces an
    // earlier record.
    ASSERT_EQ(MDialogSetBackground(0x77, WINDOW, "KUVA", c.mode), 0);
    EXPECT_EQ(MDialogPaintBackground(WINDOW, canvas.dc()), 0);
    EXPECT_TRUE(canvas.Matches(c.expected)) << "mode " << c.mode;
  }
}

TEST_F(Backgrounds, DefaultRecordServesWindowsWithoutTheirOwn) {
  picture("OMA", {"r"});
  picture("YLEINEN", {"g"});
  client(WINDOW, 2, 1);
  client(OTHER, 2, 1);
  MemoryCanvas canvas(2, 1);
  // A result of 1 means that nothing was painted, and 0 that a background was.
  EXPECT_EQ(MDialogPaintBackground(OTHER, canvas.dc()), 1);  // nothing to paint yet
  EXPECT_TRUE(canvas.Matches({".."}));

  // Window 0 stands for the default record. It serves any window without a record of its own,
  // whichever of the two was set first.
  ASSERT_EQ(MDialogSetBackground(0x77, 0, "YLEINEN", MD_BG_TILE), 0);
  ASSERT_EQ(MDialogSetBackground(0x77, WINDOW, "OMA", MD_BG_TILE), 0);
  EXPECT_EQ(MDialogPaintBackground(OTHER, canvas.dc()), 0);
  EXPECT_TRUE(canvas.Matches({"gg"}));
  EXPECT_EQ(MDialogPaintBackground(WINDOW, canvas.dc()), 0);
  EXPECT_TRUE(canvas.Matches({"rr"}));

  // Removing is for a window's own record only.
  EXPECT_EQ(MDialogRemoveBackground(OTHER), 1);
  EXPECT_EQ(MDialogRemoveBackground(WINDOW), 0);
  EXPECT_EQ(MDialogRemoveBackground(WINDOW), 1);
  // Wiped first, or the red from before could hide that nothing was painted. The green afterwards
  // shows that the window has fallen back to the default.
  canvas.Fill(RGB(0, 0, 0));
  EXPECT_EQ(MDialogPaintBackground(WINDOW, canvas.dc()), 0);
  EXPECT_TRUE(canvas.Matches({"gg"}));
}

TEST_F(Backgrounds, SecondBackgroundReplacesTheFirstAndDeletesItsBitmap) {
  picture("A", {"r"});
  picture("B", {"g"});
  // Fills all slots but one, and WINDOW takes the last. Its handle, 33, lies outside the small
  // numbers used here, so it does not meet one of them.
  for (HWND w = 1; w <= MD_MAX_BACKGROUNDS - 1; ++w) ASSERT_EQ(MDialogSetBackground(0x77, w, "A", MD_BG_TILE), 0);
  ASSERT_EQ(MDialogSetBackground(0x77, WINDOW, "A", MD_BG_TILE), 0);
  client(WINDOW, 1, 1);
  MemoryCanvas canvas(1, 1);
  int bitmaps = GetGdiCounts().bitmaps;
  // The table is full, but the same window takes its own slot again.
  EXPECT_EQ(MDialogSetBackground(0x77, WINDOW, "B", MD_BG_TILE), 0);
  // One bitmap was loaded and one deleted. A higher count would mean that the replaced one was
  // kept.
  EXPECT_EQ(GetGdiCounts().bitmaps, bitmaps);
  MDialogPaintBackground(WINDOW, canvas.dc());
  EXPECT_TRUE(canvas.Matches({"g"}));
  // An eleventh window is refused, and the bitmap loaded for it is not kept.
  EXPECT_EQ(MDialogSetBackground(0x77, OTHER, "B", MD_BG_TILE), 1);
  EXPECT_EQ(GetGdiCounts().bitmaps, bitmaps);
}

TEST_F(Backgrounds, FailedLoadKeepsARecordThatPaintsNothing) {
  picture("A", {"r"});
  ASSERT_EQ(MDialogSetBackground(0x77, WINDOW, "A", MD_BG_TILE), 0);
  int bitmaps = GetGdiCounts().bitmaps;
  // The old bitmap goes even though the new one cannot be loaded. The window is left with an empty
  // record, not with its former background.
  EXPECT_EQ(MDialogSetBackground(0x77, WINDOW, "PUUTTUU", MD_BG_TILE), 1);
  EXPECT_EQ(MDialogSetBackground(0x77, OTHER, nullptr, MD_BG_TILE), 1);
  EXPECT_EQ(GetGdiCounts().bitmaps, bitmaps - 1);  // the earlier one is gone
  client(WINDOW, 1, 1);
  MemoryCanvas canvas(1, 1);
  // The record has no bitmap, so the result is 1 as if there were none, yet removing it below
  // still succeeds.
  EXPECT_EQ(MDialogPaintBackground(WINDOW, canvas.dc()), 1);
  EXPECT_TRUE(canvas.Matches({"."}));
  EXPECT_EQ(MDialogRemoveBackground(WINDOW), 0);  // the record was there
  // The two loads are "A" and "PUUTTUU". A null name is refused before any load is tried.
  EXPECT_EQ(mdtest::callsOf("LoadBitmap").size(), 2u);
}

// An instance given by the caller wins and is remembered. With 0, the remembered one is used, and
// the window is asked only if there is none.
TEST_F(Backgrounds, InstanceComesFromTheCallerTheMemoryOrTheWindow) {
  picture("A", {"r"});
  fake().instance = 0;
  EXPECT_EQ(MDialogSetBackground(0, WINDOW, "A", MD_BG_TILE), 1);  // no instance anywhere
  EXPECT_TRUE(mdtest::callsOf("LoadBitmap").empty());
  fake().instance = 0x55;
  EXPECT_EQ(MDialogSetBackground(0, WINDOW, "A", MD_BG_TILE), 0);     // the window's
  EXPECT_EQ(MDialogSetBackground(0x66, WINDOW, "A", MD_BG_TILE), 0);  // the caller's, remembered
  fake().log.clear();
  EXPECT_EQ(MDialogSetBackground(0, OTHER, "A", MD_BG_TILE), 0);
  // 102 is the 0x66 remembered from the call before. Comparing the whole log, emptied just above,
  // also shows that no window was asked for its instance.
  EXPECT_EQ(fake().log, std::vector<std::string>{"LoadBitmap 102 A"});  // no window asked
}

TEST_F(Backgrounds, ReadyMadeMapPaintsAndForgets) {
  picture("A", {"r"});
  client(WINDOW, 2, 1);
  ASSERT_EQ(MDialogSetBackground(0x77, WINDOW, "A", MD_BG_TILE), 0);
  MemoryCanvas canvas(2, 1);
  // The map hands the device context in wParam to the painter and returns the painter's result, 0
  // for painted.
  EXPECT_EQ(MDialogWindowProc(MDialogBackgroundMap, WINDOW, WM_ERASEBKGND, canvas.dc(), 0), 0);
  EXPECT_TRUE(canvas.Matches({"rr"}));
  // WM_DESTROY removes the record and still reaches the default.
  EXPECT_EQ(MDialogWindowProc(MDialogBackgroundMap, WINDOW, WM_DESTROY, 0, 0), 0);
  // 33 is the window's handle 0x21 and 2 is WM_DESTROY.
  EXPECT_EQ(mdtest::callsOf("DefWindowProc"), std::vector<std::string>{"DefWindowProc 33 2"});
  EXPECT_EQ(MDialogRemoveBackground(WINDOW), 1);
  // With the record gone and no default set, there is nothing to paint and the result is 1.
  EXPECT_EQ(MDialogWindowProc(MDialogBackgroundMap, WINDOW, WM_ERASEBKGND, canvas.dc(), 0), 1);
}

}  // namespace
