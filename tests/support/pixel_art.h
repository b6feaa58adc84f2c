// Pixel tests on tiny pictures: the expected picture is ASCII art, one
// character per pixel, with a legend from characters to colours.
//
//   testsupport::MemoryCanvas canvas(4, 3);
//   ... draw on canvas.dc() ...
//   EXPECT_TRUE(canvas.Matches({"#...",
//                               ".#..",
//                               "...."}));
//
// Every pixel of the picture (or of the given area) is compared. On a
// mismatch the failure message shows the expected and the actual picture
// side by side ('?' for a colour the legend does not know) and the first
// differing pixels with their RGB; the actual picture is also written as a
// PNG file to $VEKTRA_BINARY_DIR/test-failures/ when that variable is set.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/detail/framebuffer.h"
#include "host/gdi.h"
#include "host/types.h"

namespace testsupport {

using Art = std::vector<std::string>;
using Legend = std::map<char, host::COLORREF>;

// '.' black, '#' white, 'g' green (0,255,0), 'r' red, 'b' blue,
// 'y' yellow, 'm' magenta (255,0,255), 'c' cyan, 't' (0,255,128),
// 'd' dark grey (64), 'G' grey (128), 'l' light grey (192),
// ':' grid grey (80,80,80).
const Legend& DefaultLegend();

// Compares every pixel of the framebuffer, or of area within it.
::testing::AssertionResult MatchesArt(const host::detail::Framebuffer& picture, const Art& expected,
                                      const Legend& legend = DefaultLegend());
::testing::AssertionResult MatchesArt(const host::detail::Framebuffer& picture, const host::RECT& area,
                                      const Art& expected, const Legend& legend = DefaultLegend());
::testing::AssertionResult MatchesArt(host::HBITMAP bitmap, const Art& expected,
                                      const Legend& legend = DefaultLegend());
::testing::AssertionResult MatchesArt(host::HBITMAP bitmap, const host::RECT& area, const Art& expected,
                                      const Legend& legend = DefaultLegend());

// The picture as art; colours the legend does not know become '?'.
Art ToArt(const host::detail::Framebuffer& picture, const host::RECT& area, const Legend& legend = DefaultLegend());
// A picture drawn from art (every character must be in the legend).
host::detail::Framebuffer FramebufferFromArt(const Art& art, const Legend& legend = DefaultLegend());
host::HBITMAP BitmapFromArt(const Art& art, const Legend& legend = DefaultLegend());

// Framebuffer pixels are 0x00RRGGBB; COLORREF is 0x00BBGGRR.
std::uint32_t ToPixel(host::COLORREF colour);
host::COLORREF ToColour(std::uint32_t pixel);

// A memory DC with a fresh bitmap of width x height filled with one
// colour. The destructor deselects and deletes both, so a test that uses
// only canvases leaves the GDI counts as it found them.
class MemoryCanvas {
 public:
  MemoryCanvas(int width, int height, host::COLORREF fill = host::RGB(0, 0, 0));
  ~MemoryCanvas();
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;

  host::HDC dc() const { return dc_; }
  host::HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The colour of one pixel, read from the bitmap itself.
  host::COLORREF At(int x, int y) const;
  const host::detail::Framebuffer& pixels() const;
  host::detail::Framebuffer& pixels();
  // Fills the whole bitmap, whatever the DC's clipping.
  void Fill(host::COLORREF colour);
  ::testing::AssertionResult Matches(const Art& expected, const Legend& legend = DefaultLegend()) const;

 private:
  int width_;
  int height_;
  host::HDC dc_ = 0;
  host::HBITMAP bitmap_ = 0;
  host::HGDIOBJ previous_ = 0;
};

}  // namespace testsupport
