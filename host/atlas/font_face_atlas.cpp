// The dialog faces of a build without FreeType: from the atlas embedded in
// the program, so they are always there.
#include <memory>

#include "host/atlas/atlas_face.h"
#include "host/gdi/font_face.h"

namespace host::gdi {

const FontFace* DialogFace(bool bold) {
  static const std::unique_ptr<FontFace> regular = atlas::MakeAtlasFace(atlas::kFontAtlas.regular);
  static const std::unique_ptr<FontFace> boldFace = atlas::MakeAtlasFace(atlas::kFontAtlas.bold);
  return bold ? boldFace.get() : regular.get();
}

}  // namespace host::gdi
