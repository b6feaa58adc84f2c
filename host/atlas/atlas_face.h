// A dialog face whose glyphs come from a pre-rendered atlas instead of the
// font files: what builds without FreeType draw text with.
#pragma once

#include <memory>

#include "host/atlas/atlas_data.h"
#include "host/gdi/font_face.h"

namespace host::atlas {

// The face keeps referring to data, which must outlive it.
std::unique_ptr<gdi::FontFace> MakeAtlasFace(const FaceData& data);

}  // namespace host::atlas
