// The dialog fonts pre-rendered by vektra-fontatlas from the faces the
// native build draws with, for builds that have no FreeType. The glyphs
// are one-bit, so a face keeps its coverage as packed bits: each glyph
// takes width * height bits, row by row, most significant bit first, with
// no padding between glyphs. The missing-glyph box comes first in the
// bits, then the glyphs in the order of the table.
#pragma once

#include <cstdint>
#include <span>

namespace host::atlas {

struct GlyphRecord {
  char32_t codePoint = 0;  // unused for the missing-glyph box
  std::int16_t left = 0;   // as in gdi::Glyph
  std::int16_t top = 0;
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  std::uint8_t advance = 0;
};

struct FaceData {
  int height = 0;
  int ascent = 0;
  int descent = 0;
  int aveCharWidth = 0;
  // What any code point outside the table gets.
  GlyphRecord missing;
  // Sorted by code point, each at most once; code points whose glyph is
  // the missing-glyph box are left out.
  std::span<const GlyphRecord> glyphs;
  std::span<const std::uint8_t> bits;
};

struct FontAtlas {
  FaceData regular;
  FaceData bold;
};

// Defined by the source vektra-fontatlas writes.
extern const FontAtlas kFontAtlas;

}  // namespace host::atlas
