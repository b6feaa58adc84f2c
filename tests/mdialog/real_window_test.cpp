// Plain windows made by the framework on the real window system: their
// procedure is a message map, and they paint with the framework's bitmap
// helpers into the DC the paint entry got. Pixels are read back from the
// screen.
#include <gtest/gtest.h>

#include "host/gdi.h"
#include "host/messages.h"
#include "mdialog/mdialog.h"
#include "real_host_fixture.h"

namespace {

using namespace host;
using mdtest::RealHost;

constexpr int CLIENT_WIDTH = 130;
constexpr int CLIENT_HEIGHT = 70;

HBITMAP tile = 0;
int paints = 0;

std::int32_t paintTiles(MDialogContext* c) {
  ++paints;
  return MDialogTile(c->hwnd, c->hdc, tile);
}

const MDialogEntry tileMap[] = {
    {WM_PAINT, MD_ANY, MD_ANY, paintTiles, 1, 0, 0, 0, nullptr},
    {},
};

LRESULT tileProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return MDialogWindowProc(tileMap, hwnd, message, wParam, lParam);
}

// The ready-made background map, searched where it stands in the map.
const MDialogEntry backgroundMap[] = {
    {MD_SUBMAP, 0, 0, MDialogBackgroundMap, 0, 0, 0, 0, nullptr},
    {},
};

LRESULT backgroundProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return MDialogWindowProc(backgroundMap, hwnd, message, wParam, lParam);
}

void blackBackground(WNDCLASS* wc) { wc->hbrBackground = GetStockObject(BLACK_BRUSH); }

class RealWindows : public RealHost {
 protected:
  void SetUp() override {
    RealHost::SetUp();
    paints = 0;
  }
  // A window of the framework whose client area is CLIENT_WIDTH x
  // CLIENT_HEIGHT pixels at 20, 30 of the screen.
  HWND makeWindow(const char* className, WNDPROC proc) {
    HWND w = MDialogCreateWindow(instance, className, nullptr, 0, "Kuva", proc, WS_POPUP | WS_CAPTION, SW_SHOW,
                                 blackBackground);
    if (w == 0) return 0;
    RECT outer, inner;
    GetWindowRect(w, &outer);
    GetClientRect(w, &inner);
    MoveWindow(w, 20, 30, CLIENT_WIDTH + (outer.right - outer.left) - inner.right,
               CLIENT_HEIGHT + (outer.bottom - outer.top) - inner.bottom, TRUE);
    host::testing::PumpUntilIdle();
    return w;
  }
  // The screen pixel at x, y of the window's client area.
  static std::uint32_t clientPixel(HWND w, int x, int y) {
    POINT p{x, y};
    ClientToScreen(w, &p);
    return host::testing::ScreenPixel(p.x, p.y);
  }
};

TEST_F(RealWindows, PaintEntryTilesThroughTheBeginPaintDCAndStopsAtTheClientEdge) {
  tile = LoadBitmap(instance, mdtest::TILE_BITMAP);
  ASSERT_NE(tile, 0);
  const int dcs = GetGdiCounts().dcs;
  HWND w = makeWindow("TiiliLuokka", tileProc);
  ASSERT_NE(w, 0);
  RECT client;
  GetClientRect(w, &client);
  ASSERT_EQ(client.right, CLIENT_WIDTH);
  ASSERT_EQ(client.bottom, CLIENT_HEIGHT);
  EXPECT_GE(paints, 1);
  // Tiles at x = 0, 60, 120 and y = 0, 60, the last ones cut.
  for (int y = 0; y < CLIENT_HEIGHT; ++y) {
    for (int x = 0; x < CLIENT_WIDTH; ++x) {
      ASSERT_EQ(clientPixel(w, x, y), mdtest::tilePixel(x % mdtest::TILE_SIZE, y % mdtest::TILE_SIZE))
          << "at " << x << "," << y;
    }
  }
  // Just outside the client area is the frame, not a tile.
  for (POINT p : {POINT{CLIENT_WIDTH, 0}, POINT{0, CLIENT_HEIGHT}, POINT{CLIENT_WIDTH, CLIENT_HEIGHT}}) {
    EXPECT_NE(clientPixel(w, p.x, p.y), mdtest::tilePixel(p.x % mdtest::TILE_SIZE, p.y % mdtest::TILE_SIZE));
  }
  EXPECT_EQ(GetGdiCounts().dcs, dcs) << "the paint DC and the painter's memory DC given back";

  // Painting again goes through the same entry.
  const int before = paints;
  InvalidateRect(w, nullptr, TRUE);
  host::testing::PumpUntilIdle();
  EXPECT_EQ(paints, before + 1);
  DestroyWindow(w);
  DeleteObject(tile);
  tile = 0;
}

TEST_F(RealWindows, BackgroundMapErasesWithTheWindowsBitmapAndForgetsItOnDestroy) {
  HWND w = makeWindow("TaustaLuokka", backgroundProc);
  ASSERT_NE(w, 0);
  ASSERT_EQ(MDialogSetBackground(instance, w, mdtest::QUAD_BITMAP, MD_BG_STRETCH), 0);
  InvalidateRect(w, nullptr, TRUE);
  host::testing::PumpUntilIdle();
  // The 2 x 2 bitmap stretched over the client area: one colour a quarter.
  EXPECT_EQ(clientPixel(w, 10, 10), 0xFF0000u);
  EXPECT_EQ(clientPixel(w, 120, 10), 0x00FF00u);
  EXPECT_EQ(clientPixel(w, 10, 60), 0x0000FFu);
  EXPECT_EQ(clientPixel(w, 120, 60), 0xFFFF00u);

  const int bitmaps = GetGdiCounts().bitmaps;
  DestroyWindow(w);
  EXPECT_EQ(GetGdiCounts().bitmaps, bitmaps - 1);  // its background went with it
  EXPECT_EQ(MDialogRemoveBackground(w), 1);
}

}  // namespace
