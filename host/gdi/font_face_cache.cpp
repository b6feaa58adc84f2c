// The part of a face that is the same whatever its glyphs come from, so
// that builds without FreeType can leave font_face.cpp out.
#include "host/gdi/font_face.h"

#include <cassert>

namespace host::gdi {

FontFace::FontFace(std::unique_ptr<GlyphSource> source) : source_(std::move(source)) {
  assert(source_ != nullptr && "a face needs a source of glyphs");
  metrics_ = source_->Metrics();
  if (metrics_.aveCharWidth != 0) return;
  // As the host measures a dialog font: the mean advance of the 52 letters,
  // rendered once for the text that shows them too.
  int total = 0;
  for (char32_t c = U'A'; c <= U'Z'; ++c) total += glyph(c).advance + glyph(c - U'A' + U'a').advance;
  metrics_.aveCharWidth = (total + 26) / 52;
}

FontFace::~FontFace() = default;

const Glyph& FontFace::glyph(char32_t codePoint) const {
  auto found = glyphs_.find(codePoint);
  if (found != glyphs_.end()) return found->second;
  return glyphs_.emplace(codePoint, source_->Render(codePoint)).first->second;
}

}  // namespace host::gdi
