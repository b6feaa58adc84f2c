// The dialog font as the text code sees it: metrics and cached glyph
// coverage maps. FreeType and fontconfig stay behind this header.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace host::gdi {

struct FontMetrics {
  int height = 0;  // line height: the height of a text box
  int ascent = 0;  // from the top of the box to the baseline
  int descent = 0;
  int aveCharWidth = 0;
};

// An 8-bit coverage map placed relative to the pen position on the baseline.
struct Glyph {
  int left = 0;  // from the pen position to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int height = 0;
  int advance = 0;
  std::vector<std::uint8_t> coverage;  // width * height, row by row
};

// Where a face's glyphs come from: the font files through FreeType, or a
// pre-rendered atlas where FreeType is not to be had.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual FontMetrics Metrics() const = 0;
  // A code point the font lacks gets its missing-glyph box.
  virtual Glyph Render(char32_t codePoint) const = 0;
};

class FontFace {
 public:
  explicit FontFace(std::unique_ptr<GlyphSource> source);
  ~FontFace();
  const FontMetrics& metrics() const { return metrics_; }
  // Rendered once per code point; a code point the font lacks gets its
  // missing-glyph box.
  const Glyph& glyph(char32_t codePoint) const;

 private:
  std::unique_ptr<GlyphSource> source_;
  FontMetrics metrics_;
  mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

// The dialog font (DejaVu Sans at 11 pixels) or its bold variant, loaded on
// first use; nullptr when it cannot be had, and then the reason is written
// to stderr once.
const FontFace* DialogFace(bool bold);

}  // namespace host::gdi
