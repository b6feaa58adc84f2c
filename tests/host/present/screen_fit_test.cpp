// The real window's arithmetic: the zoom and screen a display gives, and
// how the screen's pixels are enlarged to the window's.
#include "host/present/screen_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using host::RECT;
using host::ScreenRequest;
using host::ScreenShape;
using host::detail::Framebuffer;
using host::present::FitScreen;
using host::present::FitZoom;
using host::present::Scaler;

constexpr int kLayoutWidth = 782;
constexpr int kLayoutHeight = 584;

TEST(FitZoom, TheLargestQuarterThatFitsOrTheWholeNumberBelowIt) {
  struct Case {
    int width, height;
    double zoom;
  } cases[] = {
      {1024, 768, 1},                       // 1.25 fits, 1 is 80 % of it
      {1366, 728, 1},                       // the height allows 1.25 only just not
      {1920, 1040, 1.75}, {2560, 1400, 2},  // 2.25 fits, 2 is 89 % of it
      {3840, 2160, 3},                      // 3.5 fits, 3 is 86 % of it
      {1280, 1024, 1.5},                    // 1 would be 67 % of 1.5
      {800, 600, 1},                        // too small for the layout: never below 1
      {20000, 20000, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitZoom(c.width, c.height, kLayoutWidth, kLayoutHeight), c.zoom) << c.width << "x" << c.height;
  }
  // A program that names no layout is fitted as 1024x768.
  EXPECT_EQ(FitZoom(2048, 1536, 0, 0), 2);
}

TEST(FitScreen, WhatIsNotAskedForFollowsTheDisplay) {
  const auto fit = [](int width, int height, double zoom) {
    ScreenRequest r;
    r.width = width;
    r.height = height;
    r.zoom = zoom;
    r.layoutWidth = kLayoutWidth;
    r.layoutHeight = kLayoutHeight;
    return FitScreen(r, 1920, 1040);
  };
  struct Case {
    ScreenShape got, expected;
  } cases[] = {
      {fit(0, 0, 0), {1097, 594, 1.75}},                                      // 1920 / 1.75 = 1097.1
      {fit(0, 0, 2), {960, 520, 2}},                                          // --zoom alone: the display / 2
      {fit(0, 0, 1.5), {1280, 693, 1.5}}, {fit(800, 600, 0), {800, 600, 1}},  // --screen alone: zoom 1
      {fit(800, 600, 3), {800, 600, 3}},                                      // both as given, off the display or not
      {fit(0, 0, 8), {240, 130, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got.width, c.expected.width);
    EXPECT_EQ(c.got.height, c.expected.height);
    EXPECT_EQ(c.got.zoom, c.expected.zoom);
  }
  // No display to measure: the screen of old.
  const ScreenShape unknown = FitScreen(ScreenRequest{}, 0, 0);
  EXPECT_EQ(unknown.width, 1024);
  EXPECT_EQ(unknown.height, 768);
  EXPECT_EQ(unknown.zoom, 1);
  // A tiny display still gets the smallest screen the host allows.
  EXPECT_EQ(FitScreen(ScreenRequest{0, 0, 4, 0, 0}, 100, 100).width, host::present::kMinScreen);
}

// A screen of distinct pixels: every one tells where it came from.
Framebuffer Numbered(int width, int height) {
  Framebuffer f(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) f.row(y)[x] = static_cast<std::uint32_t>((x * 40) << 16 | (y * 40) << 8 | 0x55);
  }
  return f;
}

std::vector<std::uint32_t> Drawn(const Scaler& scaler, const Framebuffer& screen, int width, int height) {
  std::vector<std::uint32_t> out(static_cast<size_t>(width) * height, 0xDEADBEEF);
  scaler.Draw(screen, RECT{0, 0, width, height}, out.data(), width, 0);
  return out;
}

TEST(Scaler, AWholeZoomShowsEveryPixelAsAnExactBlockAndRepeatsTheLastPastTheScreen) {
  const Framebuffer screen = Numbered(5, 4);
  for (int zoom : {1, 2, 3}) {
    // One column and row more than the screen fills.
    const int width = 5 * zoom + 1, height = 4 * zoom + 1;
    Scaler scaler;
    scaler.Reset(5, 4, zoom, width, height);
    const std::vector<std::uint32_t> out = Drawn(scaler, screen, width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int sx = std::min(x / zoom, 4), sy = std::min(y / zoom, 3);
        ASSERT_EQ(out[static_cast<size_t>(y) * width + x], screen.row(sy)[sx]) << zoom << ": " << x << "," << y;
        EXPECT_EQ(scaler.ScreenX(x), sx);
        EXPECT_EQ(scaler.ScreenY(y), sy);
      }
    }
  }
}

TEST(Scaler, AFractionalZoomBlendsOnlyWhereTwoProgramPixelsMeet) {
  // Alternating black and white columns at 1.5: each window column is
  // either one program pixel's colour or a mix at a boundary, never a mix
  // of pixels that do not touch, and the pointer's pixel is the one whose
  // area holds the window pixel's centre.
  Framebuffer screen(8, 1);
  for (int x = 0; x < 8; ++x) screen.row(0)[x] = x % 2 == 0 ? 0x000000 : 0xFFFFFF;
  const double zoom = 1.5;
  Scaler scaler;
  scaler.Reset(8, 1, zoom, 12, 1);
  const std::vector<std::uint32_t> out = Drawn(scaler, screen, 12, 1);
  int pure = 0;
  for (int x = 0; x < 12; ++x) {
    const int under = static_cast<int>(std::floor((x + 0.5) / zoom));
    EXPECT_EQ(scaler.ScreenX(x), under) << x;
    const std::uint32_t own = screen.row(0)[under];
    if (out[x] == own) ++pure;
    // Grey only where this pixel meets a neighbour of the other colour.
    EXPECT_TRUE(out[x] == own || ((out[x] & 0xFF) == ((out[x] >> 8) & 0xFF) && (out[x] >> 16) == (out[x] & 0xFF))) << x;
  }
  // Sharp: most window pixels show one program pixel unmixed.
  EXPECT_GE(pure, 8);
}

TEST(Scaler, TheWindowAreaOfAScreenRectangleHoldsEveryPixelThatReadsIt) {
  const Framebuffer before = Numbered(40, 30);
  for (double zoom : {1.0, 2.0, 1.25, 1.75, 2.5}) {
    const int width = static_cast<int>(40 * zoom), height = static_cast<int>(30 * zoom);
    Scaler scaler;
    scaler.Reset(40, 30, zoom, width, height);
    std::vector<std::uint32_t> shown = Drawn(scaler, before, width, height);
    // Change a rectangle, redraw only its window area: the result is what
    // drawing everything anew gives.
    Framebuffer after = before;
    const RECT changed{7, 5, 19, 13};
    for (int y = changed.top; y < changed.bottom; ++y) {
      for (int x = changed.left; x < changed.right; ++x) after.row(y)[x] = 0x123456;
    }
    const RECT area = scaler.WindowArea(changed);
    EXPECT_LT(area.right - area.left, width) << zoom;
    scaler.Draw(after, area, shown.data(), width, 0);
    EXPECT_EQ(shown, Drawn(scaler, after, width, height)) << zoom;
  }
}

TEST(ChangedParts, OnlyTheRowsThatDifferAndNoWiderThanTheirChanges) {
  Framebuffer shown(50, 40, 0x111111);
  Framebuffer screen = shown;
  // A box's outline drawn in a window marked whole, and a pixel outside
  // the drawn rectangle that must be left for another present.
  for (int x = 10; x < 20; ++x) screen.row(5)[x] = screen.row(12)[x] = 0xFFFFFF;
  for (int y = 5; y <= 12; ++y) screen.row(y)[10] = screen.row(y)[19] = 0xFFFFFF;
  screen.row(30)[40] = 0x00FF00;
  screen.row(20)[3] = 0x123456;
  std::vector<RECT> parts;
  host::present::ChangedParts(screen, &shown, RECT{0, 0, 35, 35}, &parts);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0], (RECT{10, 5, 20, 13}));
  EXPECT_EQ(parts[1], (RECT{3, 20, 4, 21}));
  // The shown copy took over what was found, and nothing else.
  EXPECT_EQ(shown.row(12)[15], 0xFFFFFFu);
  EXPECT_EQ(shown.row(20)[3], 0x123456u);
  EXPECT_EQ(shown.row(30)[40], 0x111111u);
  parts.clear();
  host::present::ChangedParts(screen, &shown, RECT{0, 0, 35, 35}, &parts);
  EXPECT_TRUE(parts.empty());
}

}  // namespace
