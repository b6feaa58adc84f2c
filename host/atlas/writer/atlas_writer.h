// Packs two faces into the C++ source of an atlas (host/atlas/atlas_data.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/gdi/font_face.h"

namespace fontatlas {

struct AtlasSummary {
  int regularGlyphs = 0;
  int boldGlyphs = 0;
  std::size_t bytes = 0;  // of the tables and bits, as the program holds them
};

struct AtlasSource {
  std::string text;
  AtlasSummary summary;
};

// The source for the given code points, or nullopt with the reason in
// error when a glyph does not fit the atlas (not one-bit, or too large).
std::optional<AtlasSource> WriteAtlas(const host::gdi::FontFace& regular, const host::gdi::FontFace& bold,
                                      const std::vector<char32_t>& codePoints, std::string& error);

}  // namespace fontatlas
