/*
 * Serves glyphs from a FaceData: its records are searched by code point, and the one-bit pixels
 * found are spread out to one coverage byte per pixel. The records carry no position in the bit
 * stream, so the constructor adds up their sizes once, and Render then needs only a binary search
 * and an unpack.
 */
#include "host/atlas/atlas_face.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace host::atlas {
namespace {

std::size_t BitCount(const GlyphRecord& r) { return static_cast<std::size_t>(r.width) * r.height; }

class AtlasSource : public gdi::GlyphSource {
 public:
  // The missing glyph leads the stream and glyphs are not padded to bytes. With a missing box of 5
  // by 7 and a first glyph of 6 by 8, the glyphs start at bits 35 and 83.
  explicit AtlasSource(const FaceData& data) : data_(data) {
    // The bits of a glyph start where those of the one before it end.
    std::size_t at = BitCount(data.missing);
    firstBits_.reserve(data.glyphs.size());
    for (const GlyphRecord& r : data.glyphs) {
      firstBits_.push_back(at);
      at += BitCount(r);
    }
    assert(at <= data.bits.size() * 8 && "the atlas has the bits of every glyph");
  }

  gdi::FontMetrics Metrics() const override { return {data_.height, data_.ascent, data_.descent, data_.aveCharWidth}; }

  gdi::Glyph Render(char32_t codePoint) const override {
    const auto& glyphs = data_.glyphs;
    // The binary search needs the records in ascending order of code point.
    const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), codePoint,
                                        [](const GlyphRecord& r, char32_t c) { return r.codePoint < c; });
    if (found == glyphs.end() || found->codePoint != codePoint) return Unpack(data_.missing, 0);
    return Unpack(*found, firstBits_[static_cast<std::size_t>(found - glyphs.begin())]);
  }

 private:
  gdi::Glyph Unpack(const GlyphRecord& r, std::size_t firstBit) const {
    gdi::Glyph g;
    g.left = r.left;
    g.top = r.top;
    g.width = r.width;
    g.height = r.height;
    g.advance = r.advance;
    g.coverage.resize(BitCount(r));
    for (std::size_t i = 0; i < g.coverage.size(); ++i) {
      const std::size_t bit = firstBit + i;
      // The highest bit of a byte is its first pixel: bit 35 is in byte 4 under the mask 0x10.
      const bool set = (data_.bits[bit >> 3] & (0x80 >> (bit & 7))) != 0;
      g.coverage[i] = set ? 255 : 0;
    }
    return g;
  }

  const FaceData& data_;
  std::vector<std::size_t> firstBits_;
};

}  // namespace

std::unique_ptr<gdi::FontFace> MakeAtlasFace(const FaceData& data) {
  return std::make_unique<gdi::FontFace>(std::make_unique<AtlasSource>(data));
}

}  // namespace host::atlas
