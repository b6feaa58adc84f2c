// The part of a face that is the same whatever its glyphs come from, so
// that builds without FreeType can leave font_face.cpp out.
#include "host/gdi/font_face.h"

#include <cassert>

namespace host::gdi {

FontFace::FontFace(std::unique_ptr<GlyphSource> source) : source_(std::move(source)) {
  assert(source_ != nullptr && "a face needs a source of glyphs");
  metrics_ = source_->Metrics();
}

FontFace::~FontFace() = default;

const Glyph& FontFace::glyph(char32_t codePoint) const {
  auto found = glyphs_.find(codePoint);
  if (found != glyphs_.end()) return found->second;
  return glyphs_.emplace(codePoint, source_->Render(codePoint)).first->second;
}

}  // namespace host::gdi
