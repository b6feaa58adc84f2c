/*
 * Measures and draws one line of UTF-8 text in the DC's font. DrawTextRun works out the text's box
 * from MeasureText, fills it in OPAQUE mode, then walks the code points and hands each glyph to
 * DrawGlyph, which blends it into the target through the clip. Positions stay 64-bit until Pinned
 * turns them into rectangles. Measuring and drawing decode and advance alike, so the box fits the
 * run.
 */
#include "host/gdi/text_run.h"

#include <algorithm>

#include "host/detail/utf8.h"
#include "host/gdi/area_fill.h"

namespace host::gdi {
namespace {

// Clamps instead of wrapping, so a box that runs past the int range keeps its edges in order: a
// right edge of 2147483657 becomes 2147483647.
RECT Pinned(long long left, long long top, long long right, long long bottom) {
  auto pin = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
  return {pin(left), pin(top), pin(right), pin(bottom)};
}

std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, unsigned alpha) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d = static_cast<int>((dst >> shift) & 0xFF);
    const int s = static_cast<int>((src >> shift) & 0xFF);
    // The 127 rounds to the nearest step in either direction, so alpha 255 gives exactly s and
    // alpha 0 leaves d. From 200 towards 100 at alpha 128: (-12800 - 127) / 255 is -50, giving
    // 150.
    const int c = d + ((s - d) * static_cast<int>(alpha) + (s > d ? 127 : -127)) / 255;
    out |= static_cast<std::uint32_t>(c) << shift;
  }
  return out;
}

void DrawGlyph(DCObject& dc, const Glyph& g, long long left, long long top, const RECT& box, std::uint32_t colour) {
  const RECT area = detail::IntersectRects(Pinned(left, top, left + g.width, top + g.height), box);
  if (detail::IsEmptyRect(area)) return;
  // UpdateClip keeps these rectangles inside the target, which the row access below relies on.
  // They must not overlap, or a shared pixel would be blended twice.
  for (const RECT& piece : dc.clip.rects()) {
    const RECT r = detail::IntersectRects(piece, area);
    for (int y = r.top; y < r.bottom; ++y) {
      // One coverage byte per pixel, g.width bytes per row: for a glyph 8 wide with top 20, row 22
      // starts at byte 16.
      const std::uint8_t* coverage = g.coverage.data() + (y - top) * g.width;
      std::uint32_t* row = dc.target->row(y);
      for (int x = r.left; x < r.right; ++x) {
        const std::uint8_t a = coverage[x - left];
        if (a != 0) row[x] = Blend(row[x], colour, a);
      }
    }
  }
}

}  // namespace

const FontFace* FaceOf(const DCObject& dc) {
  const FontObject* font = LookupFont(dc.font);
  return font == nullptr ? nullptr : DialogFace(font->bold);
}

int MeasureText(const FontFace& face, std::string_view text) {
  int width = 0;
  // The loop ends only because each decoded character moves at forward by its length.
  for (std::size_t at = 0; at < text.size();) {
    const detail::Utf8Char c = detail::DecodeUtf8(text, at);
    width += face.glyph(c.codePoint).advance;
    at += c.length;
  }
  return width;
}

void DrawTextRun(DCObject& dc, const FontFace& face, long long x, long long y, std::string_view text,
                 const RECT& limit) {
  if (dc.target == nullptr) return;
  const FontMetrics& m = face.metrics();
  // The box is as wide as the sum of the advances, so a glyph's overhang at either end is cut off.
  const RECT box = detail::IntersectRects(Pinned(x, y, x + MeasureText(face, text), y + m.height), limit);
  if (detail::IsEmptyRect(box)) return;
  // Filled before the glyphs, because their soft edges blend with whatever is already there.
  if (dc.bkMode == OPAQUE) {
    const std::uint32_t bk = ToPixel(dc.bkColour);
    ForEachClippedPixel(dc, box, [bk](std::uint32_t& p) { p = bk; });
  }
  const std::uint32_t colour = ToPixel(dc.textColour);
  long long pen = x;
  for (std::size_t at = 0; at < text.size();) {
    const detail::Utf8Char c = detail::DecodeUtf8(text, at);
    at += c.length;
    const Glyph& g = face.glyph(c.codePoint);
    // g.top counts upwards from the baseline at y + ascent: with ascent 12 and top 9, the glyph
    // starts at y + 3.
    DrawGlyph(dc, g, pen + g.left, y + m.ascent - g.top, box, colour);
    pen += g.advance;
  }
}

void DrawUnderline(DCObject& dc, const FontFace& face, long long x, long long y, int width, const RECT& limit) {
  // With y 100 and ascent 12, the line lies in row 113.
  const long long row = y + face.metrics().ascent + 1;
  const RECT line = detail::IntersectRects(Pinned(x, row, x + width, row + 1), limit);
  const std::uint32_t colour = ToPixel(dc.textColour);
  ForEachClippedPixel(dc, line, [colour](std::uint32_t& p) { p = colour; });
}

}  // namespace host::gdi
