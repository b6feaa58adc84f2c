// The atlas against the faces it was made from: every glyph, the metrics
// and whole drawn texts must be what FreeType gives in this build.
#include "host/atlas/atlas_face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

#include "host/atlas/writer/code_points.h"
#include "host/detail/utf8.h"
#include "host/gdi/objects.h"
#include "host/gdi/text_run.h"
#include "support/pixel_art.h"

namespace {

using host::atlas::FaceData;
using host::gdi::FontFace;
using host::gdi::Glyph;

// The FreeType face is only borrowed and may be null, so tests check it before use. The atlas face
// is owned here, and data refers to the table that face was made from.
struct Faces {
  const FontFace* freeType;
  std::unique_ptr<FontFace> atlas;
  const FaceData& data;
};

Faces Load(bool bold) {
  const FaceData& data = bold ? host::atlas::kFontAtlas.bold : host::atlas::kFontAtlas.regular;
  return {host::gdi::DialogFace(bold), host::atlas::MakeAtlasFace(data), data};
}

std::string Hex(char32_t c) {
  std::ostringstream out;
  // The cast makes the stream print a number in hex and not a character: ä comes out as U+E4,
  // without padding.
  out << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
  return out.str();
}

::testing::AssertionResult SameGlyph(const FontFace& expected, const FontFace& actual, char32_t c) {
  const Glyph& e = expected.glyph(c);
  const Glyph& a = actual.glyph(c);
  // Placement and size are compared before coverage, so a shifted or resized glyph is reported
  // with its numbers and not just as different pixels.
  if (e.left != a.left || e.top != a.top || e.width != a.width || e.height != a.height || e.advance != a.advance) {
    return ::testing::AssertionFailure() << Hex(c) << ": placement " << a.left << "," << a.top << " size " << a.width
                                         << "x" << a.height << " advance " << a.advance << ", FreeType has " << e.left
                                         << "," << e.top << " " << e.width << "x" << e.height << " " << e.advance;
  }
  if (e.coverage != a.coverage) return ::testing::AssertionFailure() << Hex(c) << ": other coverage";
  return ::testing::AssertionSuccess();
}

bool InTable(const FaceData& data, char32_t c) {
  // The search needs the table in ascending order, which a test below checks. The comparison reads
  // only codePoint, so the other fields of the probe record do not matter.
  return std::binary_search(data.glyphs.begin(), data.glyphs.end(), host::atlas::GlyphRecord{c},
                            [](const auto& a, const auto& b) { return a.codePoint < b.codePoint; });
}

// The parameter is the bold flag, so each TEST_P runs once for the regular face and once for the
// bold one.
class AtlasFace : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Faces, AtlasFace, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Bold" : "Regular"; });

TEST_P(AtlasFace, EveryGlyphAndTheMetricsAreWhatFreeTypeGives) {
  const Faces f = Load(GetParam());
  ASSERT_NE(f.freeType, nullptr);
  const host::gdi::FontMetrics& e = f.freeType->metrics();
  const host::gdi::FontMetrics& a = f.atlas->metrics();
  EXPECT_EQ(a.height, e.height);
  EXPECT_EQ(a.ascent, e.ascent);
  EXPECT_EQ(a.descent, e.descent);
  EXPECT_EQ(a.aveCharWidth, e.aveCharWidth);

  for (const auto& r : f.data.glyphs) EXPECT_TRUE(SameGlyph(*f.freeType, *f.atlas, r.codePoint));
  // What the generator asked for and left out of the table, because the
  // font draws the missing-glyph box for it, must still come out as that box.
  for (char32_t c : fontatlas::AtlasCodePoints()) EXPECT_TRUE(SameGlyph(*f.freeType, *f.atlas, c));
  // Past the atlas: code points the font lacks, around and beyond the table.
  for (char32_t c : {0x3042u, 0x4E00u, 0xAC00u, 0xE0041u, 0x10FFFFu}) {
    // Being absent from the table is part of the case: it makes the glyph comparison cover the
    // atlas face's answer for a code point it has no record of.
    EXPECT_FALSE(InTable(f.data, c)) << Hex(c);
    EXPECT_TRUE(SameGlyph(*f.freeType, *f.atlas, c));
  }
}

TEST_P(AtlasFace, TheTableHoldsTheLettersAndSignsOfEuropeanText) {
  const Faces f = Load(GetParam());
  // With >= as the test, the search stops at the first pair that falls or repeats, so reaching the
  // end proves strictly ascending order. Two records for U+41 in a row would be found.
  const auto outOfOrder = std::adjacent_find(f.data.glyphs.begin(), f.data.glyphs.end(),
                                             [](const auto& a, const auto& b) { return a.codePoint >= b.codePoint; });
  EXPECT_TRUE(outOfOrder == f.data.glyphs.end()) << "ascending and each once, for the binary search";
  // A UTF-32 literal gives one whole code point per element, where a plain string would give the
  // bytes of each letter.
  for (char32_t c : std::u32string_view(U"AZaz09äöåÄÖÅüßéèçñłščžőűœ€–—“”„…‰«»←→↑↓\uFFFD")) {
    EXPECT_TRUE(InTable(f.data, c)) << Hex(c);
  }
}

// The pixels a text makes on a fresh canvas, drawn with one face.
std::vector<std::uint32_t> Drawn(const FontFace& face, const std::string& text) {
  // Canvas, text and text background have three different colours, so a pixel left alone, one
  // filled behind the text and one of a glyph cannot be mistaken for each other.
  testsupport::MemoryCanvas canvas(160, 16, host::RGB(255, 0, 0));
  host::SetTextColor(canvas.dc(), host::RGB(255, 255, 255));
  host::SetBkColor(canvas.dc(), host::RGB(0, 0, 80));
  host::gdi::DrawTextRun(*host::gdi::LookupDC(canvas.dc()), face, 2, 1, text, {0, 0, 160, 16});
  return canvas.pixels().pixels;
}

TEST_P(AtlasFace, TextIsDrawnPixelForPixelAsWithFreeType) {
  const Faces f = Load(GetParam());
  ASSERT_NE(f.freeType, nullptr);
  for (const std::string text : {"Vääntö Kierto åäö", "KERTOIMET", "Ei mahdu enää kuvia!!!"}) {
    const std::vector<std::uint32_t> expected = Drawn(*f.freeType, text);
    // Two blank canvases would compare equal, so some pixels must first have the full text colour.
    EXPECT_GT(std::count(expected.begin(), expected.end(), 0xFFFFFFu), 10) << text << ": the text is drawn at all";
    EXPECT_TRUE(Drawn(*f.atlas, text) == expected) << text;
  }
}

// Every character in the program's string literals and help text.
std::map<char32_t, std::string> ProgramCharacters() {
  const char* root = std::getenv("VEKTRA_SOURCE_DIR");
  // Without the variable the map stays empty, and the caller skips the test instead of failing it.
  if (root == nullptr) return {};
  // Matches a quote, then plain characters or a backslash with the character after it, up to the
  // closing quote. An escaped quote therefore does not end the literal: "a\"b" is one match.
  const std::regex literal(R"("(?:[^"\\\n]|\\.)*")");
  std::map<char32_t, std::string> found;
  const auto take = [&found](std::string_view text, const std::string& where) {
    for (std::size_t at = 0; at < text.size();) {
      const host::detail::Utf8Char c = host::detail::DecodeUtf8(text, at);
      // ASCII is passed over. emplace keeps the first entry, so a character is reported with the
      // first place it was found in.
      if (c.codePoint >= 0x80) found.emplace(c.codePoint, where);
      // Advances by the whole encoded character, two bytes for ä, so the next decode starts on a
      // boundary.
      at += c.length;
    }
  };
  for (const char* folder : {"app", "host", "windows", "mdialog", "view", "figures"}) {
    // This iterator throws if the folder does not exist, so a root that lacks one of these folders
    // fails the test and does not skip it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h" && ext != ".hlp") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // A help file is taken whole, since its text is not in quotes; source files give only their
      // literals.
      if (ext == ".hlp") {
        take(text, entry.path().string());
        continue;
      }
      for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
        take(m->str(), entry.path().string());
      }
    }
  }
  return found;
}

TEST(AtlasFaceTexts, EveryCharacterOfTheProgramsTextsIsInTheAtlas) {
  const auto found = ProgramCharacters();
  if (found.empty()) GTEST_SKIP() << "VEKTRA_SOURCE_DIR names no source tree";
  EXPECT_TRUE(found.contains(U'ä')) << "the scan finds the program's Finnish";
  for (const auto& [c, where] : found) {
    // Both faces are checked, as a text may be drawn in either and each has its own table.
    EXPECT_TRUE(InTable(host::atlas::kFontAtlas.regular, c)) << Hex(c) << " in " << where;
    EXPECT_TRUE(InTable(host::atlas::kFontAtlas.bold, c)) << Hex(c) << " in " << where;
  }
}

}  // namespace
