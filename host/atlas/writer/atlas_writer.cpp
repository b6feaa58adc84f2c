#include "host/atlas/writer/atlas_writer.h"

#include <cstdint>
#include <cstdio>

#include "host/atlas/atlas_data.h"

namespace fontatlas {
namespace {

using host::atlas::GlyphRecord;
using host::gdi::FontFace;
using host::gdi::Glyph;

// Code points no font maps: what they get is the missing-glyph box.
constexpr char32_t kUnmapped = 0x10FFFF;
constexpr char32_t kAlsoUnmapped = 0x10FFFE;

constexpr int kRecordsPerLine = 5;
constexpr int kBytesPerLine = 16;

bool SameGlyph(const Glyph& a, const Glyph& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height && a.advance == b.advance &&
         a.coverage == b.coverage;
}

struct PackedFace {
  host::gdi::FontMetrics metrics;
  GlyphRecord missing;
  std::vector<GlyphRecord> glyphs;
  std::vector<std::uint8_t> bits;
  std::size_t bitCount = 0;

  void AddBits(const Glyph& g) {
    for (std::uint8_t c : g.coverage) {
      if (bitCount % 8 == 0) bits.push_back(0);
      if (c != 0) bits.back() |= static_cast<std::uint8_t>(0x80 >> (bitCount % 8));
      ++bitCount;
    }
  }
};

std::string Hex(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(c));
  return text;
}

std::optional<GlyphRecord> Record(char32_t codePoint, const Glyph& g, std::string& error) {
  const auto fitsSigned = [](int v) { return v >= INT16_MIN && v <= INT16_MAX; };
  const auto fitsUnsigned = [](int v) { return v >= 0 && v <= 255; };
  if (!fitsSigned(g.left) || !fitsSigned(g.top) || !fitsUnsigned(g.width) || !fitsUnsigned(g.height) ||
      !fitsUnsigned(g.advance)) {
    error = "the glyph of " + Hex(codePoint) + " is too large for the atlas";
    return std::nullopt;
  }
  for (std::uint8_t c : g.coverage) {
    if (c == 0 || c == 255) continue;
    error = "the glyph of " + Hex(codePoint) + " is not one-bit";
    return std::nullopt;
  }
  return GlyphRecord{codePoint,
                     static_cast<std::int16_t>(g.left),
                     static_cast<std::int16_t>(g.top),
                     static_cast<std::uint8_t>(g.width),
                     static_cast<std::uint8_t>(g.height),
                     static_cast<std::uint8_t>(g.advance)};
}

std::optional<PackedFace> Pack(const FontFace& face, const std::vector<char32_t>& codePoints, std::string& error) {
  const Glyph& missing = face.glyph(kUnmapped);
  if (!SameGlyph(missing, face.glyph(kAlsoUnmapped))) {
    error = "the font maps " + Hex(kUnmapped) + " or " + Hex(kAlsoUnmapped) + ", so its missing-glyph box is unknown";
    return std::nullopt;
  }
  PackedFace out;
  out.metrics = face.metrics();
  auto record = Record(0, missing, error);
  if (!record) return std::nullopt;
  out.missing = *record;
  out.AddBits(missing);
  for (char32_t c : codePoints) {
    const Glyph& g = face.glyph(c);
    if (SameGlyph(g, missing)) continue;
    record = Record(c, g, error);
    if (!record) return std::nullopt;
    out.glyphs.push_back(*record);
    out.AddBits(g);
  }
  if (out.glyphs.empty()) {
    error = "the font has none of the atlas's code points";
    return std::nullopt;
  }
  // An array cannot be empty, even when every glyph is blank.
  if (out.bits.empty()) out.bits.push_back(0);
  return out;
}

std::string RecordText(const GlyphRecord& r) {
  return "{" + Hex(r.codePoint) + ", " + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.width) + ", " + std::to_string(r.height) + ", " + std::to_string(r.advance) + "}";
}

std::string Tables(const std::string& name, const PackedFace& face) {
  std::string out = "constexpr GlyphRecord k" + name + "Glyphs[] = {";
  for (std::size_t i = 0; i < face.glyphs.size(); ++i) {
    out += i % kRecordsPerLine == 0 ? "\n    " : " ";
    out += RecordText(face.glyphs[i]) + ",";
  }
  out += "\n};\n\nconstexpr std::uint8_t k" + name + "Bits[] = {";
  for (std::size_t i = 0; i < face.bits.size(); ++i) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X,", face.bits[i]);
    out += i % kBytesPerLine == 0 ? "\n    " : " ";
    out += byte;
  }
  return out + "\n};\n\n";
}

std::string FaceText(const std::string& name, const PackedFace& face) {
  const host::gdi::FontMetrics& m = face.metrics;
  return "    {" + std::to_string(m.height) + ", " + std::to_string(m.ascent) + ", " + std::to_string(m.descent) +
         ", " + std::to_string(m.aveCharWidth) + ", " + RecordText(face.missing) + ", k" + name + "Glyphs, k" + name +
         "Bits},\n";
}

std::size_t Bytes(const PackedFace& face) { return face.glyphs.size() * sizeof(GlyphRecord) + face.bits.size(); }

}  // namespace

std::optional<AtlasSource> WriteAtlas(const FontFace& regular, const FontFace& bold,
                                      const std::vector<char32_t>& codePoints, std::string& error) {
  const auto r = Pack(regular, codePoints, error);
  if (!r) return std::nullopt;
  const auto b = Pack(bold, codePoints, error);
  if (!b) return std::nullopt;
  AtlasSource out;
  out.text =
      "// The dialog fonts as the native build draws them, for builds without\n"
      "// FreeType. Written by vektra-fontatlas; do not edit.\n"
      "// clang-format off\n"
      "#include \"host/atlas/atlas_data.h\"\n\n"
      "namespace host::atlas {\n"
      "namespace {\n\n";
  out.text += Tables("Regular", *r) + Tables("Bold", *b);
  out.text += "}  // namespace\n\nconst FontAtlas kFontAtlas = {\n";
  out.text += FaceText("Regular", *r) + FaceText("Bold", *b);
  out.text += "};\n\n}  // namespace host::atlas\n";
  out.summary = {static_cast<int>(r->glyphs.size()), static_cast<int>(b->glyphs.size()), Bytes(*r) + Bytes(*b)};
  return out;
}

}  // namespace fontatlas
