// Text pixel art: the bitmaps, cursors and the icon are kept as text files a
// person can read, edit and review, and are turned into pixels here.
//
//   // optional comment lines
//   NAME WIDTH HEIGHT [hotspot X Y]
//   . = 192 192 192      a palette entry: one printable character -> R G B
//   - = none             a transparent pixel (cursors and icons)
//   ---
//   HEIGHT rows of exactly WIDTH palette characters
//
// Blank lines may stand anywhere before the rows and after them; a carriage
// return at the end of a line is ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PixelArt {
  std::string name;
  int width = 0;
  int height = 0;
  bool hasHotSpot = false;
  int hotX = 0;
  int hotY = 0;
  // 0x00RRGGBB row by row from the top; host::CURSOR_TRANSPARENT for "none".
  std::vector<std::uint32_t> pixels;
};

struct PixelArtResult {
  PixelArt art;
  std::string error;  // empty when the text was read; otherwise says where and why
  bool ok() const { return error.empty(); }
};

PixelArtResult parsePixelArt(std::string_view text);
