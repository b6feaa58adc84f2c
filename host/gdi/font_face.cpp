// The only file that speaks FreeType and fontconfig.
#include "host/gdi/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace host::gdi {
namespace {

// 8-point text on the host's 96 dots per inch screen.
constexpr int kPixelSize = 11;

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) return static_cast<FT_Library>(nullptr);
    return l;
  }();
  return library;
}

// Where the distribution puts the faces fontconfig finds for the patterns
// asked below. Looking there first saves the start of every run the
// reading of fontconfig's whole configuration, most of its start-up.
std::optional<std::string> KnownFontFile(const char* pattern) {
  static const std::pair<const char*, const char*> known[] = {
      {"DejaVu Sans Condensed", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"},
      {"DejaVu Sans:bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
      {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
  };
  for (const auto& [name, file] : known) {
    if (std::strcmp(name, pattern) == 0 && access(file, R_OK) == 0) return std::string(file);
  }
  return std::nullopt;
}

std::optional<std::string> FindFontFile(const char* pattern) {
  if (auto known = KnownFontFile(pattern)) return known;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (wanted == nullptr) return std::nullopt;
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (match == nullptr) return std::nullopt;
  std::optional<std::string> path;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char*>(file);
  FcPatternDestroy(match);
  return path;
}

void SayOnce(const std::string& why) {
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr, "host: text is not drawn: %s\n", why.c_str());
}

Glyph RenderGlyph(FT_Face face, char32_t codePoint) {
  Glyph g;
  const FT_UInt index = FT_Get_Char_Index(face, codePoint);
  // Hinted one-bit glyphs: crisp stems at dialog sizes, as a 16-bit desktop
  // showed its text, and the same pixels on every machine.
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) return g;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) return g;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  g.left = face->glyph->bitmap_left;
  g.top = face->glyph->bitmap_top;
  g.width = static_cast<int>(bitmap.width);
  g.height = static_cast<int>(bitmap.rows);
  g.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
  g.coverage.resize(static_cast<size_t>(g.width) * g.height);
  for (int y = 0; y < g.height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < g.width; ++x) {
      const bool set = (row[x >> 3] & (0x80 >> (x & 7))) != 0;
      g.coverage[static_cast<size_t>(y) * g.width + x] = set ? 255 : 0;
    }
  }
  return g;
}

class FreeTypeSource : public GlyphSource {
 public:
  explicit FreeTypeSource(FT_Face face) : face_(face) {}
  ~FreeTypeSource() override { FT_Done_Face(face_); }
  FreeTypeSource(const FreeTypeSource&) = delete;
  FreeTypeSource& operator=(const FreeTypeSource&) = delete;

  FontMetrics Metrics() const override {
    const FT_Size_Metrics& m = face_->size->metrics;
    FontMetrics metrics;
    metrics.ascent = static_cast<int>((m.ascender + 63) >> 6);
    metrics.descent = static_cast<int>((-m.descender + 63) >> 6);
    metrics.height = static_cast<int>((m.height + 32) >> 6);
    // As the host measures a dialog font: the mean advance of the 52 letters.
    int total = 0;
    for (char32_t c = U'A'; c <= U'Z'; ++c) total += Render(c).advance + Render(c - U'A' + U'a').advance;
    metrics.aveCharWidth = (total + 26) / 52;
    return metrics;
  }

  Glyph Render(char32_t codePoint) const override { return RenderGlyph(face_, codePoint); }

 private:
  FT_Face face_;
};

}  // namespace

const FontFace* DialogFace(bool bold) {
  static std::unique_ptr<FontFace> faces[2];
  static bool tried[2] = {false, false};
  const int i = bold ? 1 : 0;
  if (tried[i]) return faces[i].get();
  tried[i] = true;
  if (Library() == nullptr) {
    SayOnce("FreeType could not be started");
    return nullptr;
  }
  // The condensed face fits the dialog templates' control widths, which
  // were laid out for a narrower dialog font; captions have room for the
  // bold face at its normal width, which stays legible in one-bit glyphs.
  auto path = FindFontFile(bold ? "DejaVu Sans:bold" : "DejaVu Sans Condensed");
  if (!path) path = FindFontFile(bold ? "DejaVu Sans:bold" : "DejaVu Sans");
  if (!path) {
    SayOnce("fontconfig finds no font for \"DejaVu Sans\" (install fonts-dejavu-core)");
    return nullptr;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(Library(), path->c_str(), 0, &face) != 0) {
    SayOnce("FreeType cannot load " + *path);
    return nullptr;
  }
  auto source = std::make_unique<FreeTypeSource>(face);
  if (FT_Set_Pixel_Sizes(face, 0, kPixelSize) != 0) {
    SayOnce("FreeType cannot load " + *path);
    return nullptr;
  }
  faces[i] = std::make_unique<FontFace>(std::move(source));
  return faces[i].get();
}

}  // namespace host::gdi
